// What the input side delivers, the output side must write back as the same
// bytes: that is how raw and code-page text survives a run unchanged.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "charsets/kept_bytes.h"
#include "stream_test_support.h"

namespace quarv {
namespace {

using test::decodeBytes;
using test::encodeChars;

// The bytes that reach the tree as a character of their own rather than being
// folded, expanded or dropped, or repaired as Windows-1252 on the way in.
bool survivesInput(uint8_t byte, Encoding encoding) {
  if (byte < 32) return false;
  const bool repairedC1 =
      byte >= 128 && byte <= 159 &&
      (encoding == Encoding::Ascii || encoding == Encoding::Latin1 || encoding == Encoding::Latin0);
  return !repairedC1;
}

TEST(StreamRoundTrip, EverySingleByteCharacterIsWrittenBackAsItsByte) {
  const Encoding kEncodings[] = {Encoding::Raw,    Encoding::Ascii, Encoding::Latin0,
                                 Encoding::Latin1, Encoding::Mac,   Encoding::Win1252,
                                 Encoding::Ibm858};
  for (Encoding encoding : kEncodings) {
    for (int byte = 0; byte < 256; ++byte) {
      if (!survivesInput(uint8_t(byte), encoding)) continue;
      const std::string in(1, char(byte));
      const std::vector<int32_t> chars = decodeBytes(in, encoding);
      if (chars.empty()) continue;  // undefined in Windows-1252
      ASSERT_EQ(chars.size(), 1u);
      EXPECT_EQ(encodeChars({uint32_t(chars[0])}, encoding), in)
          << encodingName(encoding) << " byte " << byte;
    }
  }
}

// Text in an encoding that cannot be decoded: each byte from 0x80 up is kept
// as a value no reference can produce, and the byte-oriented outputs write it
// back (the double-byte and UTF-16 ones have values of their own there).
TEST(StreamRoundTrip, KeptBytesComeOutAsTheSameBytesInEveryEncoding) {
  std::string in;
  for (int byte = 0x80; byte < 256; ++byte) in += char(byte);
  TextBuffer text;
  initTextBuffer(&text, in.data(), uint32_t(in.size()));
  InputStream* stream = newBufferInputStream(StreamSetup{}, &text, Encoding::Raw);
  stream->keepsBytes = true;
  std::vector<uint32_t> chars;
  for (int32_t c = readChar(stream); c != -1; c = readChar(stream)) {
    EXPECT_TRUE(isKeptByte(uint32_t(c))) << c;
    chars.push_back(uint32_t(c));
  }
  closeInputStream(stream);
  ASSERT_EQ(chars.size(), in.size());
  const Encoding kEncodings[] = {Encoding::Raw,    Encoding::Ascii, Encoding::Latin0,
                                 Encoding::Latin1, Encoding::Mac,   Encoding::Win1252,
                                 Encoding::Ibm858, Encoding::Utf8};
  for (Encoding encoding : kEncodings)
    EXPECT_EQ(encodeChars(chars, encoding), in) << encodingName(encoding);
}

TEST(StreamRoundTrip, DoubleByteTextComesOutAsTheSameBytes) {
  for (Encoding encoding : {Encoding::Big5, Encoding::ShiftJis}) {
    std::string in;
    for (int lead = 0x81; lead <= 0xFE; ++lead) {
      if (encoding == Encoding::ShiftJis && lead >= 0xA1 && lead <= 0xDF) {
        in += char(lead);  // half-width katakana stand alone
        continue;
      }
      for (int trail : {0x40, 0x7E, 0xA1, 0xFE}) {
        in += char(lead);
        in += char(trail);
      }
    }
    in += "<p>";
    const std::vector<int32_t> chars = decodeBytes(in, encoding);
    const std::vector<uint32_t> values(chars.begin(), chars.end());
    EXPECT_EQ(encodeChars(values, encoding), in) << encodingName(encoding);
  }
}

TEST(StreamRoundTrip, Iso2022EscapesAndPassagesComeOutUnchanged) {
  const std::string in = "a\x1B$B\x30\x21\x24\x22\x1B(Bb\x1B$@\x4A\x21\x1B(J";
  const std::vector<int32_t> chars = decodeBytes(in, Encoding::Iso2022);
  EXPECT_EQ(encodeChars(std::vector<uint32_t>(chars.begin(), chars.end()), Encoding::Iso2022), in);
}

TEST(StreamRoundTrip, UnicodeTextSurvivesEveryUnicodeEncodingAndNewlineStyle) {
  const std::vector<uint32_t> text = {'a', 0xE9, '\n', 0x20AC, 0x4E00, 0xFFFD, 0x1F600, 0x10FFFD};
  for (Encoding encoding :
       {Encoding::Utf8, Encoding::Utf16le, Encoding::Utf16be, Encoding::Utf16}) {
    for (Newline newline : {Newline::Lf, Newline::Crlf, Newline::Cr}) {
      const std::vector<int32_t> chars =
          decodeBytes(encodeChars(text, encoding, newline), encoding);
      EXPECT_EQ(std::vector<uint32_t>(chars.begin(), chars.end()), text)
          << encodingName(encoding) << " newline " << int(newline);
    }
  }
}

}  // namespace
}  // namespace quarv
