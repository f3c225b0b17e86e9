/*
 * Checks how an InputStream turns bytes into characters: decoding, newline folding, tab expansion,
 * repair of invalid input, positions, pushback and byte order marks. Table tests compare the
 * characters delivered together with the warnings and the advice bits, while the position tests
 * read one character at a time and compare a printed trace. Reports and advice gather in state
 * that outlasts a single stream, so loops that check them reset both before each row. Tests that
 * make a stream themselves also close it, while its buffer or file still exists.
 */
#include "charsets/input_stream.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "document_fixture.h"
#include "reporting/report.h"
#include "stream_test_support.h"

namespace quarv {
namespace {

using namespace std::string_literals;

class InputStreamTest : public test::DocumentFixture {
 protected:
  // Passing the fixture's document makes repairs show up in the captured reports. The values are
  // converted to a std::u32string so that they compare directly with U literals.
  std::u32string decode(std::string_view bytes, Encoding encoding) {
    const std::vector<int32_t> chars = test::decodeBytes(bytes, encoding, doc);
    return std::u32string(chars.begin(), chars.end());
  }
};

// One input with everything expected from it. The warnings are compared in order and the advice as
// an exact value, so an extra bit fails the row. In the table 0x1 goes with an undefined
// Windows-1252 byte, 0x2 with a C1 value in other encodings, 0x4 with bad UTF-8 and 0x8 with bad
// surrogates.
struct DecodeCase {
  const char* what;
  Encoding encoding;
  std::string bytes;
  std::u32string chars;
  std::vector<std::string> warnings;
  uint32_t advice;
};

// Literals with NUL bytes need the s suffix, since a plain one would end at the first NUL, and
// some are split so that a hex escape does not swallow the next letter. The code in a UTF-8
// warning is the value gathered before the break: C3 gives 3, and E2 82 gives 2 * 64 + 2 = 0x82.
// The byte that broke the sequence is not lost but read afresh, so C3 followed by "(" yields
// U+FFFD and then "(". DBFF DFFF is a well-formed pair for U+10FFFF, a noncharacter, and is
// dropped whole.
const DecodeCase kDecodeCases[] = {
    // Newlines, tabs and control characters.
    {"CR LF, CR and LF", Encoding::Latin1, "a\r\nb\rc\nd", U"a\nb\nc\nd", {}, 0},
    {"CR CR LF is two newlines", Encoding::Latin1, "a\r\r\nb", U"a\n\nb", {}, 0},
    {"CR at the end", Encoding::Latin1, "a\r", U"a\n", {}, 0},
    {"tab after CR", Encoding::Latin1, "\r\tx", U"\n        x", {}, 0},
    {"control character after CR", Encoding::Latin1, "\r\fx", U"\nx", {}, 0},
    {"form feed and NUL disappear", Encoding::Latin1, "a\fb\0c"s, U"abc", {}, 0},
    {"escape is kept",
     Encoding::Latin1,
     "a\x1B"
     "b",
     U"a\x1B"
     U"b",
     {},
     0},
    // Bytes 128 to 159.
    {"C1 byte in Latin-1",
     Encoding::Latin1,
     "\x93",
     U"\u201C",
     {"replacing invalid character code 147"},
     0x2},
    {"C1 byte after CR",
     Encoding::Latin1,
     "\r\x93",
     U"\n\u201C",
     {"replacing invalid character code 147"},
     0x2},
    {"C1 byte in ASCII",
     Encoding::Ascii,
     "\x80",
     U"\u20AC",
     {"replacing invalid character code 128"},
     0x2},
    {"undefined C1 byte in Latin-1",
     Encoding::Latin1,
     "a\x81"
     "b",
     U"ab",
     {"discarding invalid character code 129"},
     0x2},
    {"C1 byte in Windows-1252", Encoding::Win1252, "\x93\x9F", U"\u201C\u0178", {}, 0},
    {"undefined byte in Windows-1252",
     Encoding::Win1252,
     "\x81",
     U"",
     {"discarding invalid character code 129"},
     0x1},
    {"C1 byte in ISO-8859-15",
     Encoding::Latin0,
     "\x85",
     U"\u2026",
     {"replacing invalid character code 133"},
     0x2},
    {"C1 unit in UTF-16",
     Encoding::Utf16be,
     "\x00\x93"s,
     U"\u201C",
     {"replacing invalid character code 147"},
     0x2},
    {"C1 characters in UTF-8 are kept", Encoding::Utf8, "\xC2\x93", U"\u0093", {}, 0},
    {"C1 bytes in raw input are kept", Encoding::Raw, "\x93\xE9", U"\x93\xE9", {}, 0},
    // Code pages.
    {"Mac OS Roman",
     Encoding::Mac,
     "\x8E\xDB"
     "a",
     U"\u00E9\u20AC"
     U"a",
     {},
     0},
    {"Mac OS Roman after CR", Encoding::Mac, "\r\x8E", U"\n\u00E9", {}, 0},
    {"IBM 858", Encoding::Ibm858, "\x80\xD5", U"\u00C7\u20AC", {}, 0},
    {"ISO-8859-15", Encoding::Latin0, "\xA4\xA5\xBE", U"\u20AC\u00A5\u0178", {}, 0},
    {"Latin-1 above the C1 range", Encoding::Latin1, "\xA0\xE9\xFF", U"\u00A0\u00E9\u00FF", {}, 0},
    // UTF-8.
    {"UTF-8 characters",
     Encoding::Utf8,
     "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80",
     U"a\u00E9\u20AC\U0001F600",
     {},
     0},
    {"UTF-8 broken by an ASCII byte",
     Encoding::Utf8,
     "\xC3(",
     U"\uFFFD(",
     {"replacing invalid UTF-8 bytes (char. code U+0003)"},
     0x4},
    {"UTF-8 broken by a lead byte",
     Encoding::Utf8,
     "\xE2\x82\xC3\xA9",
     U"\uFFFD\u00E9",
     {"replacing invalid UTF-8 bytes (char. code U+0082)"},
     0x4},
    {"UTF-8 broken by CR",
     Encoding::Utf8,
     "\xC3\r\n",
     U"\uFFFD\n",
     {"replacing invalid UTF-8 bytes (char. code U+0003)"},
     0x4},
    {"UTF-8 noncharacter",
     Encoding::Utf8,
     "\xEF\xBF\xBE",
     U"\uFFFD",
     {"replacing invalid UTF-8 bytes (char. code U+FFFE)"},
     0x4},
    {"UTF-8 lone continuation byte",
     Encoding::Utf8,
     "\x80"
     "a",
     U"\uFFFD"
     U"a",
     {"replacing invalid UTF-8 bytes (char. code U+0080)"},
     0x4},
    {"UTF-8 cut off at the end",
     Encoding::Utf8,
     "a\xE2\x82",
     U"a\uFFFD",
     {"replacing invalid UTF-8 bytes (char. code U+0082)"},
     0x4},
    // UTF-16.
    {"UTF-16 little-endian", Encoding::Utf16le, "a\0\xAC\x20"s, U"a\u20AC", {}, 0},
    {"UTF-16 newlines", Encoding::Utf16be, "\0\r\0\r\0\n\0x"s, U"\n\nx", {}, 0},
    {"UTF-16 pair", Encoding::Utf16le, "\x3D\xD8\x00\xDE"s, U"\U0001F600", {}, 0},
    {"UTF-16 high surrogate keeps the next character",
     Encoding::Utf16be,
     "\xD8\x00\x00\x41"s,
     U"A",
     {"discarding invalid UTF-16 surrogate pair (char. code U+D800)"},
     0x8},
    {"UTF-16 high surrogate before a pair",
     Encoding::Utf16be,
     "\xD8\x00\xD8\x3D\xDE\x00"s,
     U"\U0001F600",
     {"discarding invalid UTF-16 surrogate pair (char. code U+D800)"},
     0x8},
    {"UTF-16 high surrogate before CR LF",
     Encoding::Utf16be,
     "\xD8\x00\x00\r\x00\n\x00x"s,
     U"\nx",
     {"discarding invalid UTF-16 surrogate pair (char. code U+D800)"},
     0x8},
    {"UTF-16 pair of a noncharacter",
     Encoding::Utf16be,
     "\xDB\xFF\xDF\xFF"
     "\x00y"s,
     U"y",
     {"discarding invalid UTF-16 surrogate pair (char. code U+DBFF)"},
     0x8},
    {"UTF-16 lone low surrogate",
     Encoding::Utf16be,
     "\xDC\x00"s,
     U"\xFFFD",
     {"replacing invalid UTF-16 surrogate pair (char. code U+DC00)"},
     0x8},
    {"UTF-16 high surrogate at the end", Encoding::Utf16le, "a\0\x00\xD8"s, U"a", {}, 0},
    {"UTF-16 odd byte at the end", Encoding::Utf16le, "a\0b"s, U"a", {}, 0},
    // Double-byte encodings deliver raw values.
    {"Big5", Encoding::Big5, "\xA4\x40x", U"\xA440x", {}, 0},
    {"Big5 lead byte at the end", Encoding::Big5, "x\xA4", U"x", {}, 0},
    {"Shift_JIS",
     Encoding::ShiftJis,
     "\xB1\x82\xA0"
     "a",
     U"\xB1\x82A0"
     U"a",
     {},
     0},
    {"ISO-2022 passage",
     Encoding::Iso2022,
     "\x1B$B\x30\x21\x1B(Ba",
     U"\x1B$B\xB0\xA1\x1B(Ba",
     {},
     0},
};

TEST_F(InputStreamTest, DecodesAndRepairsEachEncoding) {
  for (const DecodeCase& c : kDecodeCases) {
    // One document serves the whole table, so without these two resets a row would still show the
    // warnings and advice of the rows before it.
    reports().clear();
    doc->reporter.encodingAdvice = 0;
    EXPECT_EQ(decode(c.bytes, c.encoding), c.chars) << c.what;
    EXPECT_EQ(warningTexts(), c.warnings) << c.what;
    EXPECT_EQ(doc->reporter.encodingAdvice, c.advice) << c.what;
  }
}

// Repairs must not depend on having somewhere to report them: the same characters are expected
// when the document is null. The row with a tab agrees as well, because the default tab size fills
// eight columns.
TEST_F(InputStreamTest, DecodesTheSameWithoutADocument) {
  for (const DecodeCase& c : kDecodeCases) {
    const std::vector<int32_t> chars = test::decodeBytes(c.bytes, c.encoding, nullptr);
    EXPECT_EQ(std::u32string(chars.begin(), chars.end()), c.chars) << c.what;
  }
}

// Each character with the stream's position before it was read.
std::string trace(InputStream* in) {
  std::string out;
  for (;;) {
    // The position has to be saved first, because readChar moves it on to the place after the
    // character.
    const uint32_t line = in->line, column = in->column;
    const int32_t c = readChar(in);
    if (c < 0) break;
    // The longest name is "U+" with eight hex digits, which takes 11 bytes with its terminator.
    char name[16];
    if (c == '\n')
      std::snprintf(name, sizeof name, "LF");
    else if (c == 27)
      std::snprintf(name, sizeof name, "ESC");
    else if (c >= 32 && c < 127)
      std::snprintf(name, sizeof name, "%c", char(c));
    else
      std::snprintf(name, sizeof name, "U+%04X", unsigned(c));
    // A space prints as itself, so an expanded tab shows in the expected strings as a run of
    // entries that begin with a blank.
    out += std::string(name) + "@" + std::to_string(line) + ":" + std::to_string(column) + " ";
  }
  return out + "end@" + std::to_string(in->line) + ":" + std::to_string(in->column);
}

// Each call makes a fresh stream, so a trace starts at 1:1 and an option set just before the call
// applies to it. Passing the length along with the pointer lets NUL bytes through.
std::string traceBytes(Document* doc, std::string_view bytes, Encoding encoding) {
  TextBuffer text;
  initTextBuffer(&text, bytes.data(), uint32_t(bytes.size()));
  InputStream* in = newBufferInputStream(streamSetupFor(doc), &text, encoding);
  std::string out = trace(in);
  closeInputStream(in);
  return out;
}

TEST_F(InputStreamTest, TracksTheLineAndColumnOfEachCharacter) {
  // CR LF comes out as a single LF at the column of the CR, and a lone CR ends a line in the same
  // way.
  EXPECT_EQ(traceBytes(doc, "a\r\nb\rc", Encoding::Latin1),
            "a@1:1 LF@1:2 b@2:1 LF@2:2 c@3:1 end@3:2");
  // Escape is delivered but takes no column, which is why the parenthesis after it is also at 1:2.
  EXPECT_EQ(traceBytes(doc, "a\x1B(Bb", Encoding::Iso2022),
            "a@1:1 ESC@1:2 (@1:2 B@1:3 b@1:4 end@1:5");
  // The NUL is dropped without taking a column, and the two bytes of U+00E9 count as one.
  EXPECT_EQ(traceBytes(doc, "\xC3\xA9\x00x"s, Encoding::Utf8), "U+00E9@1:1 x@1:2 end@1:3");
}

// A tab at column c fills up to the next stop with size - (c - 1) % size spaces. After "ab" with
// size 8 that is 8 - 2 = 6, so c lands in column 9. After "abcd" with size 4 the tab starts
// exactly on a stop and gives four full spaces. Sizes 0 and 1 both give one space, so size 0 must
// not reach the division.
TEST_F(InputStreamTest, ExpandsTabsToTheNextTabStop) {
  struct Case {
    uint32_t tabSize;
    const char* bytes;
    const char* trace;
  };
  const Case kCases[] = {
      {8, "ab\tc", "a@1:1 b@1:2  @1:3  @1:4  @1:5  @1:6  @1:7  @1:8 c@1:9 end@1:10"},
      {4, "\tc", " @1:1  @1:2  @1:3  @1:4 c@1:5 end@1:6"},
      {4, "abcd\t", "a@1:1 b@1:2 c@1:3 d@1:4  @1:5  @1:6  @1:7  @1:8 end@1:9"},
      {0, "a\tb", "a@1:1  @1:2 b@1:3 end@1:4"},
      {1, "a\tb", "a@1:1  @1:2 b@1:3 end@1:4"},
  };
  for (const Case& c : kCases) {
    // The option has to be set before traceBytes makes the stream.
    setOptionInt(doc, OptionId::TabSize, c.tabSize);
    EXPECT_EQ(traceBytes(doc, c.bytes, Encoding::Latin1), c.trace) << c.tabSize;
  }
}

TEST_F(InputStreamTest, WithoutADocumentTabsUseTheDefaultTabSize) {
  // Eight spaces for the tab plus the x make nine.
  EXPECT_EQ(test::decodeBytes("\tx", Encoding::Ascii, nullptr).size(), 9u);
}

TEST_F(InputStreamTest, ReportsBadCharactersAtTheirOwnPosition) {
  // Only the reports matter here, so the trace is thrown away. Both bad bytes are the third
  // character of their line, and the second one is reported at column 3 although it is discarded.
  traceBytes(doc, "ab\x93\ncd\x81", Encoding::Latin1);
  ASSERT_EQ(reports().size(), 2u);
  EXPECT_EQ(reports()[0].line, 1u);
  EXPECT_EQ(reports()[0].column, 3u);
  EXPECT_EQ(reports()[1].line, 2u);
  EXPECT_EQ(reports()[1].column, 3u);
}

TEST_F(InputStreamTest, ReportsBadUtf8AfterCrWhereTheReplacementWillAppear) {
  EXPECT_EQ(traceBytes(doc, "a\r\xC3(", Encoding::Utf8), "a@1:1 LF@1:2 U+FFFD@2:1 (@2:2 end@2:3");
  ASSERT_EQ(reports().size(), 1u);
  EXPECT_EQ(reports()[0].line, 2u);
  EXPECT_EQ(reports()[0].column, 1u);
}

TEST_F(InputStreamTest, UngetCharRestoresThePositionOfTheCharacter) {
  TextBuffer text;
  initTextBuffer(&text, "a\nb\x1B", 4);
  InputStream* in = newBufferInputStream(streamSetupFor(doc), &text, Encoding::Iso2022);
  EXPECT_EQ(readChar(in), 'a');
  EXPECT_EQ(readChar(in), '\n');
  EXPECT_EQ(in->line, 2u);
  // Giving back a newline must lead from 2:1 to 1:2. The old column cannot be worked out from the
  // new position, so the stream has to remember it.
  ungetChar('\n', in);
  EXPECT_EQ(in->line, 1u);
  EXPECT_EQ(in->column, 2u);
  EXPECT_EQ(readChar(in), '\n');
  EXPECT_EQ(in->line, 2u);
  EXPECT_EQ(in->column, 1u);

  EXPECT_EQ(readChar(in), 'b');
  EXPECT_EQ(readChar(in), 27);
  EXPECT_EQ(in->column, 2u);  // escape takes no column...
  ungetChar(27, in);
  EXPECT_EQ(readChar(in), 27);
  EXPECT_EQ(in->column, 2u);  // ...not even when read again
  EXPECT_EQ(readChar(in), -1);
  closeInputStream(in);
}

// Where the reader asks for it, NUL is a U+FFFD taking a column, in every
// encoding; other control characters are still dropped.
TEST_F(InputStreamTest, NulBecomesAReplacementCharacterWhenAskedFor) {
  struct Case {
    Encoding encoding;
    std::string bytes;
  };
  // The UTF-16 row holds the same four characters as the others, each as a two-byte unit with the
  // low byte first.
  const Case cases[] = {
      {Encoding::Latin1, "a\0\fb"s},
      {Encoding::Utf8, "a\0\fb"s},
      {Encoding::Utf16le, "a\0\0\0\f\0b\0"s},
  };
  for (const Case& c : cases) {
    TextBuffer text;
    initTextBuffer(&text, c.bytes.data(), uint32_t(c.bytes.size()));
    InputStream* in = newBufferInputStream(streamSetupFor(doc), &text, c.encoding);
    // The flag belongs to the stream and is set before the first read, so that it covers every
    // character.
    in->nulIsReplacement = true;
    EXPECT_EQ(readChar(in), 'a');
    EXPECT_EQ(readChar(in), 0xFFFD);
    // The a and the replacement have taken one column each. The form feed that follows is dropped
    // on the way to the b.
    EXPECT_EQ(in->column, 3u);
    EXPECT_EQ(readChar(in), 'b');
    EXPECT_EQ(readChar(in), -1);
    closeInputStream(in);
  }
}

TEST_F(InputStreamTest, PushedBackCharactersComeBackLastInFirstOut) {
  TextBuffer text;
  initTextBuffer(&text, "z", 1);
  InputStream* in = newBufferInputStream(streamSetupFor(doc), &text, Encoding::Utf8);
  // Giving back the end-of-input value does nothing, so a reader can return whatever it last read
  // without testing it first.
  ungetChar(-1, in);
  EXPECT_FALSE(in->hasPushback());
  // Seven characters are given back with no read between them, so pushback has to hold more than a
  // single character.
  for (int32_t c : {'a', 'b', 'c', 'd', 'e', 'f', 'g'}) ungetChar(c, in);
  EXPECT_TRUE(in->hasPushback());
  std::u32string read;
  for (int32_t c = readChar(in); c != -1; c = readChar(in)) read += char32_t(c);
  // The last one given back, g, comes first, and the z still waiting in the buffer comes after all
  // of them.
  EXPECT_EQ(read, U"gfedcbaz");
  EXPECT_FALSE(in->hasPushback());
  closeInputStream(in);
}

TEST_F(InputStreamTest, EndOfInputWaitsForEveryPendingCharacter) {
  TextBuffer text;
  // Three bytes that make ten characters: eight spaces, a newline and the x. The buffer can
  // therefore be used up while characters are still to come.
  initTextBuffer(&text, "\t\rx", 3);
  InputStream* in = newBufferInputStream(streamSetupFor(doc), &text, Encoding::Latin1);
  EXPECT_EQ(readChar(in), ' ');
  EXPECT_FALSE(isEndOfInput(in));  // spaces of the tab are owed
  for (int i = 0; i < 7; ++i) EXPECT_EQ(readChar(in), ' ');
  EXPECT_EQ(readChar(in), '\n');
  EXPECT_FALSE(isEndOfInput(in));  // the x was read ahead after the CR
  EXPECT_EQ(readChar(in), 'x');
  EXPECT_TRUE(isEndOfInput(in));
  // Pushback after the end makes the stream readable again, so end of input is not a final state.
  ungetChar('x', in);
  EXPECT_FALSE(isEndOfInput(in));
  closeInputStream(in);
}

TEST_F(InputStreamTest, ReadsFilesAndStopsAtTheirEnd) {
  std::FILE* file = std::tmpfile();
  ASSERT_NE(file, nullptr);
  std::fputs("h\xC3\xA9\r\nx", file);
  // Going from writing to reading on the same FILE needs a repositioning call between the two, and
  // it also takes the stream back to the first byte.
  std::rewind(file);
  InputStream* in = newFileInputStream(streamSetupFor(doc), file, Encoding::Utf8);
  EXPECT_FALSE(in->fromBuffer);
  EXPECT_EQ(trace(in), "h@1:1 U+00E9@1:2 LF@1:3 x@2:1 end@2:2");
  EXPECT_TRUE(isEndOfInput(in));
  // Reading on after the end keeps giving -1 and does not fail.
  EXPECT_EQ(readChar(in), -1);
  closeInputStream(in);
  // Closing the stream leaves the file to its owner, so the test closes it here, after the stream
  // that reads from it.
  std::fclose(file);
}

struct BomCase {
  const char* what;
  Encoding streamEncoding;
  std::string bytes;
  std::optional<Encoding> announced;  // none without a mark
  std::vector<std::string> warnings;
  std::u32string rest;  // read in the announced encoding, or the stream's without a mark
};

// Plain Utf16 accepts a mark of either order without a warning, but a stream set to one order
// warns about the other. That message says utf-16 twice because both orders share a charset name.
// Two of the three UTF-8 mark bytes are no mark, so they must stay unread and come out as two
// Latin-1 characters.
const BomCase kBomCases[] = {
    {"UTF-8 mark read as Latin-1",
     Encoding::Latin1,
     "\xEF\xBB\xBF"
     "a",
     Encoding::Utf8,
     {"specified input encoding (iso-8859-1) does not match actual input encoding (utf-8)"},
     U"a"},
    {"UTF-8 mark read as UTF-8",
     Encoding::Utf8,
     "\xEF\xBB\xBF\xC3\xA9",
     Encoding::Utf8,
     {},
     U"\u00E9"},
    {"big-endian mark read as UTF-16",
     Encoding::Utf16,
     "\xFE\xFF\x00x"s,
     Encoding::Utf16be,
     {},
     U"x"},
    {"little-endian mark read as UTF-16",
     Encoding::Utf16,
     "\xFF\xFEx\x00"s,
     Encoding::Utf16le,
     {},
     U"x"},
    {"big-endian mark read as little-endian",
     Encoding::Utf16le,
     "\xFE\xFF\x00x"s,
     Encoding::Utf16be,
     {"specified input encoding (utf-16) does not match actual input encoding (utf-16)"},
     U"x"},
    {"UTF-16 mark read as raw",
     Encoding::Raw,
     "\xFF\xFEx\x00"s,
     Encoding::Utf16le,
     {"specified input encoding (unknown) does not match actual input encoding (utf-16)"},
     U"x"},
    {"no mark", Encoding::Latin1, "abc", std::nullopt, {}, U"abc"},
    {"part of a UTF-8 mark", Encoding::Latin1, "\xEF\xBB", std::nullopt, {}, U"\u00EF\u00BB"},
    {"one byte", Encoding::Latin1, "x", std::nullopt, {}, U"x"},
    {"nothing", Encoding::Latin1, "", std::nullopt, {}, U""},
};

TEST_F(InputStreamTest, ReadBomConsumesTheMarkAndWarnsOnMismatch) {
  // Every row runs from a buffer and from a file, since looking for a mark must give back the
  // bytes it tried in both kinds of source.
  for (bool fromFile : {false, true}) {
    for (const BomCase& c : kBomCases) {
      reports().clear();
      doc->reporter.encodingAdvice = 0;
      TextBuffer text;
      std::FILE* file = nullptr;
      // Set in both branches below. The buffer and the file pointer are declared outside them
      // because the stream needs its source until it is closed.
      InputStream* in;
      if (fromFile) {
        file = std::tmpfile();
        std::fwrite(c.bytes.data(), 1, c.bytes.size(), file);
        std::rewind(file);
        in = newFileInputStream(streamSetupFor(doc), file, c.streamEncoding);
      } else {
        initTextBuffer(&text, c.bytes.data(), uint32_t(c.bytes.size()));
        in = newBufferInputStream(streamSetupFor(doc), &text, c.streamEncoding);
      }
      const std::optional<Encoding> announced = readBom(in);
      EXPECT_EQ(announced, c.announced) << c.what;
      EXPECT_EQ(warningTexts(), c.warnings) << c.what;
      // A mismatch sets exactly bit 0x10, and a matching or absent mark leaves the advice at zero.
      EXPECT_EQ(doc->reporter.encodingAdvice, c.warnings.empty() ? 0u : 0x10u) << c.what;
      // The rest is read in the announced encoding. Under the old little-endian order the bytes 00
      // 78 would give U+7800 instead of x.
      if (announced) setStreamEncoding(in, *announced);
      std::u32string rest;
      for (int32_t ch = readChar(in); ch != -1; ch = readChar(in)) rest += char32_t(ch);
      EXPECT_EQ(rest, c.rest) << c.what << (fromFile ? " from a file" : " from a buffer");
      closeInputStream(in);
      if (file) std::fclose(file);
    }
  }
}

}  // namespace
}  // namespace quarv
