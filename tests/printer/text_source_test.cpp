// Reading the printed text one code point at a time: the decoding done in
// line for the common forms must agree with the general decoder everywhere.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include "charsets/utf8.h"
#include "printer/text_source.h"

namespace quarv {
namespace {

TEST(NextCodePoint, AgreesWithTheGeneralDecoderOnEveryLeadAndContinuation) {
  const unsigned char kThirds[] = {0x00, 0x41, 0x80, 0x9F, 0xA0, 0xBF, 0xC0, 0xFF};
  for (uint32_t lead = 0; lead < 0x100; ++lead) {
    for (uint32_t second = 0; second < 0x100; ++second) {
      for (unsigned char third : kThirds) {
        const char bytes[] = {char(lead), char(second), char(third), char(0x80), 'z', 0};
        // The text may end before the sequence does, as a node's text can.
        for (std::size_t length : {1, 2, 3, 5}) {
          const char* end = bytes + length;
          uint32_t expected;
          const char* expectedNext = std::min(bytes + 1 + getUtf8(bytes, &expected), end);
          const char* p = bytes;
          const uint32_t c = nextCodePoint(p, end);
          ASSERT_EQ(c, expected) << std::hex << lead << " " << second << " " << int(third)
                                 << " length " << length;
          ASSERT_EQ(p, expectedNext)
              << std::hex << lead << " " << second << " " << int(third) << " length " << length;
        }
      }
    }
  }
}

}  // namespace
}  // namespace quarv
