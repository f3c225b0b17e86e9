// Random input through every encoding: whatever the bytes, reading ends, the
// position stays consistent with the characters delivered, a character given
// back is read again unchanged, and what the output side can carry comes back
// in again as the same characters.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "charsets/kept_bytes.h"
#include "document_fixture.h"
#include "stream_test_support.h"

namespace quarv {
namespace {

constexpr int kSeeds = 24;
constexpr std::size_t kMaxBytes = 1500;

// Bytes skewed towards the ones with special meaning in some encoding.
std::string randomBytes(std::mt19937& random) {
  static constexpr uint8_t kInteresting[] = {'\r', '\n', '\t', 27,   '$',  '(',  0,    0x80,
                                             0x93, 0x81, 0x9F, 0xA4, 0xC3, 0xD8, 0xDC, 0xDF,
                                             0xE2, 0xED, 0xEF, 0xF0, 0xF4, 0xFE, 0xFF, 'a'};
  std::string bytes(random() % kMaxBytes, '\0');
  for (char& byte : bytes)
    byte = random() % 3 == 0 ? char(kInteresting[random() % std::size(kInteresting)])
                             : char(random() % 256);
  return bytes;
}

bool repairsC1(Encoding encoding) {
  switch (encoding) {
    case Encoding::Raw:
    case Encoding::Iso2022:
    case Encoding::Utf8:
    case Encoding::Big5:
    case Encoding::ShiftJis:
      return false;
    default:
      return true;
  }
}

class StreamFuzzTest : public test::DocumentFixture {};

TEST_F(StreamFuzzTest, RandomBytesReadConsistentlyInEveryEncoding) {
  const uint32_t kTabSizes[] = {0, 1, 4, 8};
  for (int encoding = 0; encoding < int(Encoding::Count); ++encoding) {
    for (int seed = 1; seed <= kSeeds; ++seed) {
      std::mt19937 random(seed * 131 + encoding);
      const std::string bytes = randomBytes(random);
      const uint32_t tabSize = kTabSizes[seed % std::size(kTabSizes)];
      setOptionInt(doc, OptionId::TabSize, tabSize);
      reports().clear();

      TextBuffer text;
      initTextBuffer(&text, bytes.data(), uint32_t(bytes.size()));
      // Without a document the default tab size, 8, applies.
      Document* owner = seed % 2 ? doc : nullptr;
      const std::unique_ptr<InputStream, void (*)(InputStream*)> stream(
          newBufferInputStream(streamSetupFor(owner), &text, Encoding(encoding)), closeInputStream);
      InputStream* in = stream.get();
      SCOPED_TRACE(std::string(encodingName(Encoding(encoding))) + " seed " + std::to_string(seed));

      std::size_t delivered = 0;
      const std::size_t bound = bytes.size() * std::max<uint32_t>(owner ? tabSize : 8, 1) + 1;
      uint32_t newlines = 0;
      for (;;) {
        const uint32_t line = in->line, column = in->column;
        const int32_t c = readChar(in);
        if (c == -1) break;
        ASSERT_LT(++delivered, bound);
        ASSERT_GE(c, 0);
        ASSERT_NE(c, '\r');
        ASSERT_TRUE(c >= 32 || c == '\n' || c == 27) << c;
        if (repairsC1(Encoding(encoding))) {
          ASSERT_FALSE(c >= 128 && c <= 159) << c;
        }
        if (encoding == int(Encoding::Utf8)) {
          ASSERT_LE(c, 0x10FFFF);
        }

        if (c == '\n') {
          ++newlines;
          ASSERT_EQ(in->line, line + 1);
          ASSERT_EQ(in->column, 1u);
        } else {
          ASSERT_EQ(in->line, line);
          ASSERT_EQ(in->column, c == 27 ? column : column + 1);
        }
        ASSERT_EQ(in->line, 1 + newlines);

        if (random() % 4 == 0) {
          const uint32_t lineAfter = in->line, columnAfter = in->column;
          ungetChar(c, in);
          ASSERT_EQ(readChar(in), c);
          ASSERT_EQ(in->line, lineAfter);
          ASSERT_EQ(in->column, columnAfter);
        }
      }
      EXPECT_TRUE(isEndOfInput(in));
      EXPECT_EQ(readChar(in), -1);
    }
  }
}

// Characters of every kind, raw double-byte values included.
uint32_t randomChar(std::mt19937& random) {
  switch (random() % 8) {
    case 0:
      return random() % 128;
    case 1:
      return 128 + random() % 128;
    case 2:
      return random() % 0x800;
    case 3:
      return random() % 0x10000;
    case 4:
      return 0x10000 + random() % 0x100000;
    case 5:
      return 0x8000 + random() % 0x8000;
    case 6:
      return '\n';
    default:
      return uint32_t(random());
  }
}

// What the input side delivers unchanged for the bytes of c: no control other
// than the newline, no C1 byte it would repair, no surrogate.
bool readsBackAsItself(uint32_t c, Encoding encoding) {
  if (c < 32) return c == '\n';
  if (c >= 128 && c <= 159 && repairsC1(encoding)) return false;
  // A kept byte is written as the byte, which reads back as a character.
  if (isKeptByte(c) && encoding != Encoding::Big5 && encoding != Encoding::ShiftJis) return false;
  // Surrogates read in UTF-8 or UTF-16 become U+FFFD.
  const bool unicode = encoding == Encoding::Utf8 || encoding == Encoding::Utf16le ||
                       encoding == Encoding::Utf16be || encoding == Encoding::Utf16;
  return !(unicode && c >= 0xD800 && c <= 0xDFFF);
}

TEST(StreamFuzz, RandomCharactersThatCanBeWrittenReadBackTheSame) {
  for (int encoding = 0; encoding < int(Encoding::Count); ++encoding) {
    for (int seed = 1; seed <= kSeeds; ++seed) {
      std::mt19937 random(seed * 7919 + encoding);
      std::vector<uint32_t> chars(random() % 600);
      for (uint32_t& c : chars) c = randomChar(random);
      const auto newline = Newline(random() % 3);
      SCOPED_TRACE(std::string(encodingName(Encoding(encoding))) + " seed " + std::to_string(seed));

      // Everything goes through putChar without harm and within bounds.
      const std::string all = test::encodeChars(chars, Encoding(encoding), newline);
      EXPECT_LE(all.size(), chars.size() * 8);

      // ISO-2022 bytes mean what the escape sequences before them say, so
      // only the other encodings can carry arbitrary characters back.
      if (encoding == int(Encoding::Iso2022)) continue;
      std::vector<uint32_t> carried;
      for (uint32_t c : chars)
        if (canEncodeChar(c, Encoding(encoding)) && readsBackAsItself(c, Encoding(encoding)))
          carried.push_back(c);
      const std::vector<int32_t> back = test::decodeBytes(
          test::encodeChars(carried, Encoding(encoding), newline), Encoding(encoding));
      EXPECT_EQ(std::vector<uint32_t>(back.begin(), back.end()), carried);
    }
  }
}

}  // namespace
}  // namespace quarv
