/*
 * Checks which bytes an OutputStream writes for given characters, and who owns the stream and its
 * file. Most cases go through encodeChars, which returns the bytes written for a list of
 * characters in one encoding and newline style. A character that the encoding lacks is expected to
 * write nothing, and canEncodeChar has to predict this for each encoding. The last tests cover the
 * shared error stream, which survives being released, and a file that stays open after its stream
 * is gone.
 */
#include "charsets/output_stream.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "stream_test_support.h"

namespace quarv {
namespace {

using namespace std::string_literals;
using test::encodeChars;

// Where the expected bytes are empty, each character listed in the row must be dropped.
struct EncodeCase {
  const char* what;
  Encoding encoding;
  Newline newline;
  std::vector<uint32_t> chars;
  std::string bytes;
};

// U+1F600 less 0x10000 is 0xF600; its upper ten bits are 0x3D and its lower ten 0x200, which gives
// the pair D83D DE00. Plain Utf16 writes big-endian. Values such as 0xDCC1 carry a kept byte in
// their low eight bits and are written as that byte, even in UTF-8. Inside an ISO-2022 passage B0
// A1 becomes 30 21, the reverse of what the input stream does. Big5 and Shift_JIS take raw
// double-byte values, not Unicode characters.
const EncodeCase kEncodeCases[] = {
    {"LF newline", Encoding::Latin1, Newline::Lf, {'a', '\n'}, "a\n"},
    {"CRLF newline", Encoding::Ascii, Newline::Crlf, {'\n'}, "\r\n"},
    {"CR newline", Encoding::Latin1, Newline::Cr, {'\n'}, "\r"},
    {"CRLF newline in UTF-16", Encoding::Utf16le, Newline::Crlf, {'\n'}, "\r\0\n\0"s},
    {"UTF-16 big-endian pair", Encoding::Utf16be, Newline::Lf, {0x1F600}, "\xD8\x3D\xDE\x00"s},
    {"UTF-16 little-endian pair", Encoding::Utf16le, Newline::Lf, {0x1F600}, "\x3D\xD8\x00\xDE"s},
    {"UTF-16 unit", Encoding::Utf16, Newline::Lf, {0x20AC}, "\x20\xAC"},
    {"UTF-16 noncharacter", Encoding::Utf16be, Newline::Lf, {0x10FFFE}, ""},
    {"UTF-16 beyond Unicode", Encoding::Utf16le, Newline::Lf, {0x110000}, ""},
    {"UTF-8", Encoding::Utf8, Newline::Lf, {0xE9, 0x20AC}, "\xC3\xA9\xE2\x82\xAC"},
    {"UTF-8 noncharacters", Encoding::Utf8, Newline::Lf, {0xFFFE, 0xFFFF}, ""},
    {"UTF-8 beyond Unicode", Encoding::Utf8, Newline::Lf, {0x110000, 0x7FFFFFFF}, ""},
    {"UTF-8 of a value without form", Encoding::Utf8, Newline::Lf, {0x80000000}, "\xEF\xBF\xBD"},
    {"Windows-1252 euro", Encoding::Win1252, Newline::Lf, {0x20AC}, "\x80"},
    {"Windows-1252 undefined", Encoding::Win1252, Newline::Lf, {0x81, 0x4E00}, ""},
    {"Windows-1252 Latin-1", Encoding::Win1252, Newline::Lf, {0xE9}, "\xE9"},
    {"Mac e acute", Encoding::Mac, Newline::Lf, {0xE9}, "\x8E"},
    {"Mac lacks", Encoding::Mac, Newline::Lf, {0x4E00, 0xA4}, ""},
    {"IBM 858 euro", Encoding::Ibm858, Newline::Lf, {0x20AC, 0xC7}, "\xD5\x80"},
    {"IBM 858 lacks", Encoding::Ibm858, Newline::Lf, {0x0131}, ""},
    {"ISO-8859-15 differences", Encoding::Latin0, Newline::Lf, {0x20AC, 0x0178}, "\xA4\xBE"},
    {"ISO-8859-15 shared", Encoding::Latin0, Newline::Lf, {0xE9, 0x85}, "\xE9\x85"},
    // The byte A4 means the euro sign here, so the currency sign has none.
    {"ISO-8859-15 displaced", Encoding::Latin0, Newline::Lf, {0xA4, 0xBC}, ""},
    {"ISO-8859-15 lacks", Encoding::Latin0, Newline::Lf, {0x4E00, 0x0141}, ""},
    {"Latin-1", Encoding::Latin1, Newline::Lf, {0xE9, 0xFF}, "\xE9\xFF"},
    {"Latin-1 lacks", Encoding::Latin1, Newline::Lf, {0x4E00, 0x0141}, ""},
    {"ASCII passes bytes", Encoding::Ascii, Newline::Lf, {'A', 0xC3, 0xA9}, "A\xC3\xA9"},
    {"ASCII lacks", Encoding::Ascii, Newline::Lf, {0x0141}, ""},
    {"raw bytes", Encoding::Raw, Newline::Lf, {0xE9, 0x93}, "\xE9\x93"},
    {"raw wide", Encoding::Raw, Newline::Lf, {0x4E00}, ""},
    {"kept bytes in ASCII", Encoding::Ascii, Newline::Lf, {0xDCC1, '!', 0xDCF6}, "\xC1!\xF6"},
    {"kept bytes in UTF-8", Encoding::Utf8, Newline::Lf, {0xDCC1, 0xDCF6}, "\xC1\xF6"},
    {"Shift_JIS half-width", Encoding::ShiftJis, Newline::Lf, {0xB1}, "\xB1"},
    {"Shift_JIS double-byte", Encoding::ShiftJis, Newline::Lf, {0x82A0, 'x'}, "\x82\xA0x"},
    {"Shift_JIS not a raw value", Encoding::ShiftJis, Newline::Lf, {0xE9, 0x4E00, 0x10000}, ""},
    {"Big5 double-byte", Encoding::Big5, Newline::Lf, {0xA440, 'x'}, "\xA4\x40x"},
    {"Big5 not a raw value", Encoding::Big5, Newline::Lf, {0xE9, 0x4E00, 0x10000}, ""},
    {"ISO-2022 passage",
     Encoding::Iso2022,
     Newline::Lf,
     {27, '$', 'B', 0xB0, 0xA1, 27, '(', 'B', 'a'},
     "\x1B$B\x30\x21\x1B(Ba"},
    {"ISO-2022 wide", Encoding::Iso2022, Newline::Lf, {0x4E00}, ""},
};

TEST(OutputStream, EncodesEachCharacterAsItsEncodingSays) {
  for (const EncodeCase& c : kEncodeCases)
    EXPECT_EQ(encodeChars(c.chars, c.encoding, c.newline), c.bytes) << c.what;
}

TEST(OutputStream, WritesAByteOrderMarkOnlyForUnicodeEncodings) {
  struct Case {
    Encoding encoding;
    std::string bytes;
  };
  const Case kCases[] = {
      {Encoding::Utf8, "\xEF\xBB\xBF"}, {Encoding::Utf16le, "\xFF\xFE"},
      {Encoding::Utf16be, "\xFE\xFF"},  {Encoding::Utf16, "\xFE\xFF"},
      {Encoding::Latin1, ""},           {Encoding::Win1252, ""},
  };
  // With no characters to encode, the output is the mark alone. Plain Utf16 gets the big-endian
  // one, matching the order in which it writes.
  for (const Case& c : kCases)
    EXPECT_EQ(encodeChars({}, c.encoding, Newline::Lf, true), c.bytes) << int(c.encoding);
}

TEST(OutputStream, CanEncodeCharAgreesWithWhatPutCharWrites) {
  // Values from both sides of the limits that matter: C1 codes, the one-byte range, raw
  // double-byte values, a surrogate, a kept byte, noncharacters and numbers beyond Unicode.
  const uint32_t kChars[] = {'a',    0x80,    0x93,     0xA4,     0xE9,      0xFF,   0x100,
                             0x141,  0x20AC,  0x4E00,   0x82A0,   0xA440,    0xD800, 0xDCA9,
                             0xFFFE, 0x1F600, 0x10FFFE, 0x110000, 0x80000000};
  for (int encoding = 0; encoding < int(Encoding::Count); ++encoding) {
    for (uint32_t c : kChars) {
      // Each character is encoded on its own, so an output that is not empty can only come from c.
      const bool written = !encodeChars({c}, Encoding(encoding)).empty();
      // UTF-8 writes EF BF BD for this value, so there is output although c itself cannot be
      // encoded.
      if (c == 0x80000000 && encoding == int(Encoding::Utf8)) continue;  // a stand-in, not c
      EXPECT_EQ(canEncodeChar(c, Encoding(encoding)), written)
          << encodingName(Encoding(encoding)) << " " << std::hex << c;
    }
  }
}

TEST(OutputStream, StandardErrorStreamIsSharedAndNeverReleased) {
  OutputStream* errors = standardErrorStream();
  EXPECT_EQ(errors, standardErrorStream());
  EXPECT_EQ(errors->encoding, Encoding::Ascii);
  EXPECT_EQ(errors->newline, int(Newline::Lf));
  // Neither call may have an effect on the shared stream, as code elsewhere can still hold the
  // same pointer. The check of its sink at the end shows that it still leads to stderr.
  releaseOutputStream(errors);
  freeOutputStream(errors);
  // Null is accepted, so callers need no test before releasing.
  releaseOutputStream(nullptr);
  EXPECT_EQ(standardErrorStream()->sink.sinkData, stderr);
}

TEST(OutputStream, KeepFileLeavesTheFileOpenOnRelease) {
  std::FILE* file = std::tmpfile();
  ASSERT_NE(file, nullptr);
  OutputStream* out = newOutputStream(file, Encoding::Ascii, int(Newline::Lf));
  // Has to be set before the release, which is the point where the stream lets go of its file.
  out->keepFile = true;
  putChar('k', out);
  releaseOutputStream(out);
  // Reading the character back proves both that the file is still open and that the byte reached
  // it. The test then closes the file itself.
  std::rewind(file);
  EXPECT_EQ(std::fgetc(file), 'k');
  std::fclose(file);
}

}  // namespace
}  // namespace quarv
