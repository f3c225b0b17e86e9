/*
 * Checks the UTF-8 and surrogate helpers, mostly against tables of values at the edges of each
 * range. One decode table drives both the string and the byte-source decoder, so the two must
 * agree on value, length and error. The encode table compares what lands in the caller's buffer
 * with what reaches the sink, which differ on errors. A sweep over the code points then feeds the
 * encoder's output to the decoder, and the last tests cover the replacing helpers and the
 * splitting and joining of pairs.
 */
#include "charsets/utf8.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "base/text_buffer.h"
#include "charsets/byte_sink.h"
#include "charsets/byte_source.h"
#include "charsets/surrogates.h"

namespace quarv {
namespace {

// The length counts the bytes consumed, lead included, so it also tells where decoding resumes.
// For E2 82 41 the lead gives 2 and the next byte 2, making (2 << 6) | 2 = 0x82 before 41 breaks
// the sequence, hence length 2.
struct DecodeCase {
  std::string_view bytes;
  int32_t value;
  uint32_t length;
  bool error;
};

// Values on error are what was decoded before the fault was found.
constexpr DecodeCase kDecodeCases[] = {
    {"A", 'A', 1, false},
    {"\xC3\xA9", 0xE9, 2, false},
    {"\xE2\x82\xAC", 0x20AC, 3, false},
    {"\xF0\x9F\x98\x80", 0x1F600, 4, false},
    {"\xF4\x8F\xBF\xBF", 0x10FFFF, 4, false},
    {"\xED\xA0\x80", 0xD800, 3, false},  // surrogate code points are let through
    {"\xEF\xBF\xBD", 0xFFFD, 3, false},
    {"\xC0\x80", 0, 2, true},               // overlong U+0000
    {"\xC1\xBF", 0x7F, 2, true},            // overlong U+007F
    {"\xE0\x9F\xBF", 0x7FF, 3, true},       // overlong three-byte form
    {"\xF0\x8F\xBF\xBF", 0xFFFF, 4, true},  // overlong four-byte form
    {"\xF4\x90\x80\x80", 0x110000, 4, true},
    {"\xF5\x80\x80\x80", 0x140000, 4, true},
    {"\xEF\xBF\xBE", 0xFFFE, 3, true},
    {"\xEF\xBF\xBF", 0xFFFF, 3, true},
    {"\xC3\x28", 0x03, 1, true},  // the breaking byte is not consumed
    {"\xE2\x82\x41", 0x82, 2, true},
    {"\x80", 0x80, 1, true},  // a continuation byte in lead position
    {"\xFE", 0xFE, 1, true},
    {"\xFF", 0xFF, 1, true},
    {"\xF8\x88\x80\x80\x80", 0x200000, 5, true},  // five-byte forms are never characters
    {"\xFC\x84\x80\x80\x80\x80", 0x4000000, 6, true},
    {"\xE2\x82", 0x82, 2, true},  // cut off by the end
};

TEST(DecodeUtf8, FromAStringFollowsTheAcceptedRanges) {
  for (const DecodeCase& c : kDecodeCases) {
    // The copy guarantees a terminating zero, which a string_view does not promise. The cut-off
    // case E2 82 relies on it: the zero is no continuation byte, so decoding ends there.
    const std::string bytes(c.bytes);
    // Without the cast, a signed char would turn FF into -1, which stands for the end of input.
    const Utf8Decoded decoded = decodeUtf8(static_cast<unsigned char>(bytes[0]), bytes.c_str() + 1);
    EXPECT_EQ(decoded.value, c.value) << bytes;
    EXPECT_EQ(decoded.length, c.length) << bytes;
    EXPECT_EQ(decoded.error, c.error) << bytes;
  }
}

TEST(DecodeUtf8, FromASourceGivesTheBreakingByteBack) {
  for (const DecodeCase& c : kDecodeCases) {
    TextBuffer text;
    initTextBuffer(&text, c.bytes.data(), uint32_t(c.bytes.size()));
    ByteSource source;
    initBufferSource(&source, &text);
    const Utf8Decoded decoded = decodeUtf8(source.getByte(), &source);
    EXPECT_EQ(decoded.value, c.value) << c.bytes;
    EXPECT_EQ(decoded.length, c.length) << c.bytes;
    EXPECT_EQ(decoded.error, c.error) << c.bytes;
    // The buffer position must match the reported length: after C3 28 it is 1, so 28 is still
    // there to be read.
    EXPECT_EQ(text.next, c.length) << c.bytes;
  }
}

TEST(DecodeUtf8, FromAFileSourceReadsTheBreakingByteAgain) {
  std::FILE* file = std::tmpfile();
  ASSERT_NE(file, nullptr);
  std::fputs("\xC3(", file);
  // C requires a repositioning call between writing to a stream and reading from it, and reading
  // has to start at the first byte.
  std::rewind(file);
  ByteSource source;
  initFileSource(&source, file);
  const Utf8Decoded decoded = decodeUtf8(source.getByte(), &source);
  EXPECT_TRUE(decoded.error);
  EXPECT_EQ(source.getByte(), '(');
  EXPECT_EQ(source.getByte(), -1);
  EXPECT_TRUE(source.isEnd());
  closeByteSource(&source, true);
}

// The end marker passes through as the value with length 1 and no error, so a caller has to test
// the value to notice the end.
TEST(DecodeUtf8, EndOfInputAsLeadIsNotAnError) {
  const Utf8Decoded decoded = decodeUtf8(-1, "");
  EXPECT_EQ(decoded.value, -1);
  EXPECT_EQ(decoded.length, 1u);
  EXPECT_FALSE(decoded.error);
}

struct EncodeCase {
  uint32_t c;
  std::string_view bytes;
  bool error;
};

// The values sit at the edges of the forms: 0x7FF is the last of two bytes, 0x800 the first of
// three, 0x1FFFFF the last of four and 0x7FFFFFFF the last of six. 0x80000000 needs a 32nd bit,
// fits no form and yields no bytes.
constexpr EncodeCase kEncodeCases[] = {
    {0x41, "A", false},
    {0x7FF, "\xDF\xBF", false},
    {0x800, "\xE0\xA0\x80", false},
    {0xD800, "\xED\xA0\x80", false},
    {0xFFFE, "\xEF\xBF\xBE", true},
    {0x10FFFF, "\xF4\x8F\xBF\xBF", false},
    {0x110000, "\xF4\x90\x80\x80", true},
    {0x1FFFFF, "\xF7\xBF\xBF\xBF", true},
    {0x200000, "\xF8\x88\x80\x80\x80", true},
    {0x7FFFFFFF, "\xFD\xBF\xBF\xBF\xBF\xBF", true},
    {0x80000000, "", true},
};

TEST(EncodeUtf8, BuildsEveryFormButSendsOnlyValidOnesToTheSink) {
  for (const EncodeCase& c : kEncodeCases) {
    char* written = nullptr;
    std::size_t writtenSize = 0;
    std::FILE* file = open_memstream(&written, &writtenSize);
    ByteSink sink{file};
    char buffer[6] = {};
    const Utf8Encoded encoded = encodeUtf8(c.c, buffer, &sink);
    // The memory stream's pointer and size are dependable only after a flush or close, so this
    // comes before the comparisons. The memory itself is freed separately.
    std::fclose(file);

    EXPECT_EQ(std::string_view(buffer, encoded.length), c.bytes) << std::hex << c.c;
    EXPECT_EQ(encoded.error, c.error) << std::hex << c.c;
    EXPECT_EQ(std::string_view(written, writtenSize), c.error ? "" : c.bytes) << std::hex << c.c;
    std::free(written);
  }
}

TEST(EncodeUtf8, RoundTripsThroughTheDecoderForEveryScalarValue) {
  for (uint32_t c = 0; c <= 0x10FFFF; ++c) {
    // These two are errors for both directions. Surrogates and higher noncharacters such as
    // 0x1FFFE stay in the sweep.
    if (c == 0xFFFE || c == 0xFFFF) continue;
    // No form in this range exceeds four bytes, so zeros remain behind it to end the string for
    // the decoder.
    char buffer[8] = {};
    const Utf8Encoded encoded = encodeUtf8(c, buffer, nullptr);
    ASSERT_FALSE(encoded.error) << c;
    const Utf8Decoded decoded = decodeUtf8(static_cast<unsigned char>(buffer[0]), buffer + 1);
    ASSERT_FALSE(decoded.error) << c;
    ASSERT_EQ(decoded.value, int32_t(c));
    ASSERT_EQ(decoded.length, encoded.length);
  }
}

// The result is one less than the bytes consumed, which suits a loop that advances by one itself.
// E2 82 41 consumes two bytes, so it returns 1 and the caller goes on at index 2.
TEST(GetUtf8, ReturnsTheBytesBeyondTheFirstAndReplacesErrors) {
  uint32_t c = 0;
  const char text[] = "\xE2\x82\x41";
  EXPECT_EQ(getUtf8(text, &c), 1u);
  EXPECT_EQ(c, 0xFFFDu);
  EXPECT_EQ(text[1 + 1], 'A');  // where the caller resumes

  EXPECT_EQ(getUtf8("\xF0\x9F\x98\x80", &c), 3u);
  EXPECT_EQ(c, 0x1F600u);
  EXPECT_EQ(getUtf8("z", &c), 0u);
  EXPECT_EQ(c, uint32_t('z'));
}

TEST(PutUtf8, WritesTheReplacementCharacterForWhatHasNoForm) {
  struct Case {
    uint32_t c;
    std::string_view bytes;
  };
  constexpr Case kCases[] = {
      {0xE9, "\xC3\xA9"},         {0x1F600, "\xF0\x9F\x98\x80"}, {0xFFFF, "\xEF\xBF\xBD"},
      {0x110000, "\xEF\xBF\xBD"}, {0x80000000, "\xEF\xBF\xBD"},
  };
  for (const Case& c : kCases) {
    char buffer[8] = {};
    const char* end = putUtf8(buffer, c.c);
    EXPECT_EQ(std::string_view(buffer, std::size_t(end - buffer)), c.bytes) << std::hex << c.c;
  }
}

TEST(Surrogates, CombineAndSplitAreInverses) {
  // The low half comes first in the arguments: 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
  EXPECT_EQ(combineSurrogatePair(0xDE00, 0xD83D), 0x1F600u);
  // The odd step samples about two thousand values and keeps changing the low half; a step of
  // 0x400 would repeat the same one.
  for (uint32_t c = 0x10000; c <= 0x10FFFF; c += 0x1FF) {
    uint32_t high = 0, low = 0;
    if (!isValidCombined(c)) continue;
    ASSERT_TRUE(splitSurrogatePair(c, &high, &low));
    ASSERT_TRUE(isHighSurrogate(high));
    ASSERT_TRUE(isLowSurrogate(low));
    ASSERT_EQ(combineSurrogatePair(low, high), c);
  }
}

TEST(Surrogates, SplitRefusesBmpCharactersAndNoncharactersLeavingOutputsAlone) {
  for (uint32_t c : {0x41u, 0xFFFFu, 0x1FFFEu, 0x10FFFFu}) {
    // 7 is no surrogate, so any write by a refused split would show.
    uint32_t high = 7, low = 7;
    EXPECT_FALSE(splitSurrogatePair(c, &high, &low)) << std::hex << c;
    EXPECT_EQ(high, 7u);
    EXPECT_EQ(low, 7u);
  }
  EXPECT_TRUE(needsSurrogates(0x10000));
  EXPECT_FALSE(needsSurrogates(0xFFFF));
  EXPECT_TRUE(isValidUnicode(0x10FFFF));
  EXPECT_FALSE(isValidUnicode(0x110000));
}

}  // namespace
}  // namespace quarv
