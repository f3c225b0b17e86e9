// The line form the line buffer holds its characters in, and writing it out:
// every value must come back as itself, and a line written from its form
// must give the bytes that writing its characters one at a time gives, in
// every encoding and newline style, buffered or not.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "charsets/encoding_names.h"
#include "charsets/kept_bytes.h"
#include "charsets/output_stream.h"
#include "printer/line_form.h"
#include "printer/line_output.h"

namespace quarv {
namespace {

// Values of every kind the form tells apart: each length of standard form at
// both of its ends, surrogates that are and are not kept bytes, the
// noncharacters, and values past Unicode and past 2^31.
constexpr uint32_t kWideValues[] = {0x80,     0x7FF,    0x800,      0xA0,       0xD7FF,
                                    0xD800,   0xDC7F,   0xDC80,     0xDCFF,     0xDD00,
                                    0xFFFD,   0xFFFE,   0xFFFF,     0x10000,    0x1FFFE,
                                    0x10FFFF, 0x110000, 0x7FFFFFFF, 0x80000000, 0xFFFFFFFF};

// The bytes a stream writes for the characters, one putChar each, or from
// their line form in pieces of the given sizes (on character boundaries).
std::string written(const std::vector<uint32_t>& chars, Encoding encoding, Newline newline,
                    bool fromForm, bool buffered) {
  char* data = nullptr;
  std::size_t size = 0;
  std::FILE* file = open_memstream(&data, &size);
  OutputStream* out = newOutputStream(file, encoding, int(newline));
  if (buffered) startBuffering(out);
  if (fromForm) {
    std::string form;
    std::vector<std::size_t> boundaries = {0};
    for (uint32_t c : chars) {
      char bytes[kLineFormMost];
      if (c < 0x80)
        form += char(c);
      else
        form.append(bytes, encodeLineForm(c, bytes));
      boundaries.push_back(form.size());
    }
    form.append(15, '\0');  // the padding the line buffer keeps
    // Uneven pieces, so that runs start and end everywhere.
    std::size_t at = 0;
    for (std::size_t piece = 1; at + 1 < boundaries.size(); piece = piece * 7 % 101 + 1) {
      const std::size_t next = std::min(at + piece, boundaries.size() - 1);
      writeLineForm(form.data() + boundaries[at], boundaries[next] - boundaries[at], out);
      at = next;
    }
  } else {
    for (uint32_t c : chars) putChar(c, out);
  }
  stopBuffering(out);
  freeOutputStream(out);
  std::fclose(file);
  std::string bytes(data, size);
  std::free(data);
  return bytes;
}

TEST(LineForm, EveryValueDecodesToItselfAndOnlyEscapesLeaveTheStandardForm) {
  for (uint32_t c : kWideValues) {
    char bytes[kLineFormMost + 1] = {};
    const uint32_t length = encodeLineForm(c, bytes);
    const char* p = bytes;
    EXPECT_EQ(decodeLineForm(p), c) << std::hex << c;
    EXPECT_EQ(p, bytes + length) << std::hex << c;
    // No byte of a form is ASCII, so spaces and newlines in a line are
    // characters of their own.
    for (uint32_t i = 0; i < length; ++i)
      EXPECT_GE(static_cast<unsigned char>(bytes[i]), 0x80u) << std::hex << c << " byte " << i;
    const std::string utf8 = written({c}, Encoding::Utf8, Newline::Lf, false, false);
    if (hasStandardForm(c))
      EXPECT_EQ(std::string(bytes, length), utf8) << std::hex << c;
    else
      EXPECT_EQ(static_cast<unsigned char>(bytes[0]), kLineEscape) << std::hex << c;
  }
  EXPECT_FALSE(hasStandardForm(keptByteChar(0x80)));
  EXPECT_TRUE(hasStandardForm(0xDC7F));
}

TEST(LineForm, WrittenLinesEqualCharactersWrittenOneAtATime) {
  // Runs of ASCII around the sixteen-byte blocks and the steps into the
  // buffer, broken by every wide value, newlines, controls and an ISO-2022
  // switch to double bytes and back.
  std::vector<uint32_t> chars;
  const uint32_t kBreaks[] = {'\n', '\t', 0x7F, 27, '$', 'B', 0xB0, 0xA1, 27, '(', 'B'};
  std::vector<uint32_t> breaks(std::begin(kBreaks), std::end(kBreaks));
  breaks.insert(breaks.end(), std::begin(kWideValues), std::end(kWideValues));
  const std::size_t kRuns[] = {0, 1, 15, 16, 17, 31, 4095, 4097, 70000};
  std::size_t next = 0;
  for (uint32_t c : breaks) {
    for (std::size_t i = 0; i < kRuns[next % std::size(kRuns)]; ++i)
      chars.push_back(uint32_t(' ' + i % 95));
    ++next;
    chars.push_back(c);
  }
  for (int encoding = 0; encoding < int(Encoding::Count); ++encoding) {
    for (Newline newline : {Newline::Lf, Newline::Crlf, Newline::Cr}) {
      const std::string expected = written(chars, Encoding(encoding), newline, false, false);
      ASSERT_FALSE(expected.empty());
      for (bool buffered : {false, true})
        EXPECT_EQ(written(chars, Encoding(encoding), newline, true, buffered), expected)
            << encodingName(Encoding(encoding)) << " newline " << int(newline)
            << (buffered ? " buffered" : "");
    }
  }
}

}  // namespace
}  // namespace quarv
