/*
 * Checks the XML 1.0 character classes and the name checks that go with them, in two layers. First
 * isXmlLetter and isXmlNameChar are tested on single code points: against a table of range edges,
 * against the ASCII classes of the lexer, and over the whole code space for two general rules.
 * Then isValidXmlName and isValidNmToken, which take UTF-8 text, are tested on single characters
 * with the predicates as the measure, and on a table of names and malformed byte sequences. A
 * wrong range therefore shows in the first layer and a wrong decoder in the second.
 */
#include "lexer/xml_names.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "lexer/character_classes.h"

namespace quarv {
namespace {

// One code point and the answers wanted from the two predicates. Three combinations make sense:
// both true for a letter, nameChar alone for digits, marks, extenders and some punctuation, and
// both false. A row with letter alone would contradict the later test that every letter is a name
// character.
struct CharCase {
  // Unsigned and 32 bits wide, so that rows can also try values above 0x10FFFF, up to 0xFFFFFFFF,
  // which must be refused.
  uint32_t c;
  // '_' and ':' have false here although a name may start with them; the tests of whole names add
  // these two separately.
  bool letter;
  bool nameChar;
};

// Code points at the edges of the ranges of Appendix B of the XML 1.0
// Recommendation, just inside and just outside.
constexpr CharCase kCharCases[] = {
    // ASCII
    {0x00, false, false},
    {' ', false, false},
    {'\t', false, false},
    {'-', false, true},
    {'.', false, true},
    {'/', false, false},
    {'0', false, true},
    {'9', false, true},
    {':', false, true},
    {';', false, false},
    {'@', false, false},
    {'A', true, true},
    {'Z', true, true},
    {'[', false, false},
    {'_', false, true},
    {'`', false, false},
    {'a', true, true},
    {'z', true, true},
    {'{', false, false},
    {0x7F, false, false},
    // Latin-1 and Latin Extended
    {0x00B6, false, false},
    {0x00B7, false, true},  // middle dot, an extender
    {0x00B8, false, false},
    {0x00BF, false, false},
    {0x00C0, true, true},
    {0x00D6, true, true},
    {0x00D7, false, false},  // multiplication sign
    {0x00D8, true, true},
    {0x00F6, true, true},
    {0x00F7, false, false},  // division sign
    {0x00F8, true, true},
    {0x00FF, true, true},
    {0x0131, true, true},
    {0x0132, false, false},  // ligature IJ
    {0x0133, false, false},
    {0x0134, true, true},
    {0x013E, true, true},
    {0x013F, false, false},
    {0x0140, false, false},
    {0x0141, true, true},
    {0x0148, true, true},
    {0x0149, false, false},
    {0x014A, true, true},
    {0x017E, true, true},
    {0x017F, false, false},
    {0x0180, true, true},
    {0x01C3, true, true},
    {0x01C4, false, false},
    {0x01CC, false, false},
    {0x01CD, true, true},
    {0x01F0, true, true},
    {0x01F1, false, false},
    {0x01F4, true, true},
    {0x01F5, true, true},
    {0x01F6, false, false},
    {0x01FA, true, true},
    {0x0217, true, true},
    {0x0218, false, false},
    {0x024F, false, false},
    {0x0250, true, true},
    {0x02A8, true, true},
    {0x02A9, false, false},
    {0x02BA, false, false},
    {0x02BB, true, true},
    {0x02C1, true, true},
    {0x02C2, false, false},
    {0x02CF, false, false},
    {0x02D0, false, true},
    {0x02D1, false, true},
    {0x02D2, false, false},
    // Combining diacritics and Greek
    {0x02FF, false, false},
    {0x0300, false, true},
    {0x0301, false, true},
    {0x0345, false, true},
    {0x0346, false, false},
    {0x035F, false, false},
    {0x0360, false, true},
    {0x0361, false, true},
    {0x0362, false, false},
    {0x0385, false, false},
    {0x0386, true, true},
    {0x0387, false, true},  // Greek ano teleia, an extender
    {0x0388, true, true},
    {0x038A, true, true},
    {0x038B, false, false},
    {0x038C, true, true},
    {0x038D, false, false},
    {0x038E, true, true},
    {0x03A1, true, true},
    {0x03A2, false, false},
    {0x03A3, true, true},
    {0x03CE, true, true},
    {0x03CF, false, false},
    {0x03D0, true, true},
    {0x03D6, true, true},
    {0x03D7, false, false},
    {0x03DA, true, true},
    {0x03DB, false, false},
    {0x03DC, true, true},
    {0x03DD, false, false},
    {0x03DE, true, true},
    {0x03DF, false, false},
    {0x03E0, true, true},
    {0x03E1, false, false},
    {0x03E2, true, true},
    {0x03F3, true, true},
    {0x03F4, false, false},
    // Cyrillic and Armenian
    {0x0400, false, false},
    {0x0401, true, true},
    {0x040C, true, true},
    {0x040D, false, false},
    {0x040E, true, true},
    {0x044F, true, true},
    {0x0450, false, false},
    {0x0451, true, true},
    {0x045C, true, true},
    {0x045D, false, false},
    {0x045E, true, true},
    {0x0481, true, true},
    {0x0482, false, false},
    {0x0483, false, true},
    {0x0486, false, true},
    {0x0487, false, false},
    {0x048F, false, false},
    {0x0490, true, true},
    {0x04C4, true, true},
    {0x04C5, false, false},
    {0x04C7, true, true},
    {0x04C8, true, true},
    {0x04C9, false, false},
    {0x04F9, true, true},
    {0x04FA, false, false},
    {0x0530, false, false},
    {0x0531, true, true},
    {0x0556, true, true},
    {0x0557, false, false},
    {0x0559, true, true},
    {0x055A, false, false},
    {0x0561, true, true},
    {0x0586, true, true},
    {0x0587, false, false},
    // Hebrew
    {0x0590, false, false},
    {0x0591, false, true},
    {0x05A1, false, true},
    {0x05A2, false, false},
    {0x05A3, false, true},
    {0x05B9, false, true},
    {0x05BA, false, false},
    {0x05BB, false, true},
    {0x05BD, false, true},
    {0x05BE, false, false},
    {0x05BF, false, true},
    {0x05C0, false, false},
    {0x05C1, false, true},
    {0x05C2, false, true},
    {0x05C3, false, false},
    {0x05C4, false, true},
    {0x05C5, false, false},
    {0x05CF, false, false},
    {0x05D0, true, true},
    {0x05EA, true, true},
    {0x05EB, false, false},
    {0x05F0, true, true},
    {0x05F2, true, true},
    {0x05F3, false, false},
    // Arabic
    {0x0620, false, false},
    {0x0621, true, true},
    {0x063A, true, true},
    {0x063B, false, false},
    {0x0640, false, true},  // tatweel, an extender
    {0x0641, true, true},
    {0x064A, true, true},
    {0x064B, false, true},
    {0x0652, false, true},
    {0x0653, false, false},
    {0x065F, false, false},
    {0x0660, false, true},
    {0x0669, false, true},
    {0x066A, false, false},
    {0x066F, false, false},
    {0x0670, false, true},
    {0x0671, true, true},
    {0x06B7, true, true},
    {0x06B8, false, false},
    {0x06BA, true, true},
    {0x06BE, true, true},
    {0x06BF, false, false},
    {0x06C0, true, true},
    {0x06CE, true, true},
    {0x06CF, false, false},
    {0x06D0, true, true},
    {0x06D3, true, true},
    {0x06D4, false, false},
    {0x06D5, true, true},
    {0x06D6, false, true},
    {0x06DC, false, true},
    {0x06DD, false, true},
    {0x06DF, false, true},
    {0x06E0, false, true},
    {0x06E4, false, true},
    {0x06E5, true, true},
    {0x06E6, true, true},
    {0x06E7, false, true},
    {0x06E8, false, true},
    {0x06E9, false, false},
    {0x06EA, false, true},
    {0x06ED, false, true},
    {0x06EE, false, false},
    {0x06EF, false, false},
    {0x06F0, false, true},
    {0x06F9, false, true},
    {0x06FA, false, false},
    // Devanagari and Bengali
    {0x0900, false, false},
    {0x0901, false, true},
    {0x0903, false, true},
    {0x0904, false, false},
    {0x0905, true, true},
    {0x0939, true, true},
    {0x093A, false, false},
    {0x093B, false, false},
    {0x093C, false, true},
    {0x093D, true, true},
    {0x093E, false, true},
    {0x094C, false, true},
    {0x094D, false, true},
    {0x094E, false, false},
    {0x0950, false, false},
    {0x0951, false, true},
    {0x0954, false, true},
    {0x0955, false, false},
    {0x0957, false, false},
    {0x0958, true, true},
    {0x0961, true, true},
    {0x0962, false, true},
    {0x0963, false, true},
    {0x0964, false, false},
    {0x0965, false, false},
    {0x0966, false, true},
    {0x096F, false, true},
    {0x0970, false, false},
    {0x0984, false, false},
    {0x0985, true, true},
    {0x09B1, false, false},
    {0x09B2, true, true},
    {0x09B3, false, false},
    {0x09BC, false, true},
    {0x09BD, false, false},
    {0x09BE, false, true},
    {0x09C4, false, true},
    {0x09C5, false, false},
    {0x09D7, false, true},
    {0x09E6, false, true},
    {0x09EF, false, true},
    {0x09F0, true, true},
    {0x09F1, true, true},
    {0x09F2, false, false},
    // Gurmukhi, Gujarati, Oriya, Tamil, Telugu, Kannada, Malayalam
    {0x0A02, false, true},
    {0x0A03, false, false},
    {0x0A5D, false, false},
    {0x0A5E, true, true},
    {0x0A5F, false, false},
    {0x0A70, false, true},
    {0x0A71, false, true},
    {0x0A72, true, true},
    {0x0A74, true, true},
    {0x0A75, false, false},
    {0x0ABD, true, true},
    {0x0AE0, true, true},
    {0x0AE1, false, false},
    {0x0B3D, true, true},
    {0x0B56, false, true},
    {0x0B57, false, true},
    {0x0B58, false, false},
    {0x0B9C, true, true},
    {0x0B9D, false, false},
    {0x0BE6, false, false},
    {0x0BE7, false, true},
    {0x0BEF, false, true},
    {0x0C39, true, true},
    {0x0C3A, false, false},
    {0x0CDE, true, true},
    {0x0CDF, false, false},
    {0x0D39, true, true},
    {0x0D3A, false, false},
    {0x0D57, false, true},
    {0x0D61, true, true},
    {0x0D62, false, false},
    {0x0D6F, false, true},
    {0x0D70, false, false},
    // Thai
    {0x0E00, false, false},
    {0x0E01, true, true},
    {0x0E2E, true, true},
    {0x0E2F, false, false},
    {0x0E30, true, true},
    {0x0E31, false, true},
    {0x0E32, true, true},
    {0x0E33, true, true},
    {0x0E34, false, true},
    {0x0E3A, false, true},
    {0x0E3B, false, false},
    {0x0E3F, false, false},
    {0x0E40, true, true},
    {0x0E45, true, true},
    {0x0E46, false, true},  // mai yamok, an extender
    {0x0E47, false, true},
    {0x0E4E, false, true},
    {0x0E4F, false, false},
    {0x0E50, false, true},
    {0x0E59, false, true},
    {0x0E5A, false, false},
    // Lao
    {0x0E80, false, false},
    {0x0E81, true, true},
    {0x0E83, false, false},
    {0x0E84, true, true},
    {0x0E85, false, false},
    {0x0EA5, true, true},
    {0x0EA6, false, false},
    {0x0EB0, true, true},
    {0x0EB1, false, true},
    {0x0EBA, false, false},
    {0x0EBD, true, true},
    {0x0EC4, true, true},
    {0x0EC5, false, false},
    {0x0EC6, false, true},
    {0x0EC7, false, false},
    {0x0EC8, false, true},
    {0x0ECD, false, true},
    {0x0ECE, false, false},
    {0x0ED0, false, true},
    {0x0ED9, false, true},
    {0x0EDA, false, false},
    // Tibetan
    {0x0F17, false, false},
    {0x0F18, false, true},
    {0x0F19, false, true},
    {0x0F1A, false, false},
    {0x0F20, false, true},
    {0x0F29, false, true},
    {0x0F2A, false, false},
    {0x0F35, false, true},
    {0x0F36, false, false},
    {0x0F3D, false, false},
    {0x0F3E, false, true},
    {0x0F3F, false, true},
    {0x0F40, true, true},
    {0x0F47, true, true},
    {0x0F48, false, false},
    {0x0F49, true, true},
    {0x0F69, true, true},
    {0x0F6A, false, false},
    {0x0F85, false, false},
    {0x0F98, false, false},
    {0x0FAD, false, true},
    {0x0FAE, false, false},
    {0x0FB9, false, true},
    {0x0FBA, false, false},
    // Georgian and Hangul Jamo
    {0x109F, false, false},
    {0x10A0, true, true},
    {0x10C5, true, true},
    {0x10C6, false, false},
    {0x10D0, true, true},
    {0x10F6, true, true},
    {0x10F7, false, false},
    {0x1100, true, true},
    {0x1101, false, false},
    {0x1102, true, true},
    {0x1104, false, false},
    {0x113C, true, true},
    {0x113D, false, false},
    {0x115F, true, true},
    {0x1161, true, true},
    {0x1162, false, false},
    {0x11F9, true, true},
    {0x11FA, false, false},
    // Latin and Greek Extended
    {0x1DFF, false, false},
    {0x1E00, true, true},
    {0x1E9B, true, true},
    {0x1E9C, false, false},
    {0x1EA0, true, true},
    {0x1EF9, true, true},
    {0x1EFA, false, false},
    {0x1F00, true, true},
    {0x1F15, true, true},
    {0x1F16, false, false},
    {0x1F58, false, false},
    {0x1F59, true, true},
    {0x1F5A, false, false},
    {0x1FBD, false, false},
    {0x1FBE, true, true},
    {0x1FBF, false, false},
    {0x1FFC, true, true},
    {0x1FFD, false, false},
    // Combining marks for symbols, letterlike symbols, number forms
    {0x20CF, false, false},
    {0x20D0, false, true},
    {0x20DC, false, true},
    {0x20DD, false, false},
    {0x20E0, false, false},
    {0x20E1, false, true},
    {0x20E2, false, false},
    {0x2125, false, false},
    {0x2126, true, true},
    {0x2127, false, false},
    {0x212A, true, true},
    {0x212B, true, true},
    {0x212C, false, false},
    {0x212E, true, true},
    {0x212F, false, false},
    {0x217F, false, false},
    {0x2180, true, true},
    {0x2182, true, true},
    {0x2183, false, false},
    // CJK symbols, kana and bopomofo
    {0x3004, false, false},
    {0x3005, false, true},
    {0x3006, false, false},
    {0x3007, true, true},
    {0x3008, false, false},
    {0x3020, false, false},
    {0x3021, true, true},
    {0x3029, true, true},
    {0x302A, false, true},
    {0x302F, false, true},
    {0x3030, false, false},
    {0x3031, false, true},
    {0x3035, false, true},
    {0x3036, false, false},
    {0x3040, false, false},
    {0x3041, true, true},
    {0x3042, true, true},  // hiragana A
    {0x3094, true, true},
    {0x3095, false, false},
    {0x3098, false, false},
    {0x3099, false, true},
    {0x309A, false, true},
    {0x309B, false, false},
    {0x309C, false, false},
    {0x309D, false, true},
    {0x309E, false, true},
    {0x309F, false, false},
    {0x30A0, false, false},
    {0x30A1, true, true},
    {0x30AB, true, true},  // katakana KA
    {0x30FA, true, true},
    {0x30FB, false, false},
    {0x30FC, false, true},
    {0x30FE, false, true},
    {0x30FF, false, false},
    {0x3104, false, false},
    {0x3105, true, true},
    {0x312C, true, true},
    {0x312D, false, false},
    // Unified ideographs and Hangul syllables
    {0x4DFF, false, false},
    {0x4E00, true, true},
    {0x65E5, true, true},  // 日
    {0x672C, true, true},  // 本
    {0x9FA5, true, true},
    {0x9FA6, false, false},
    {0xABFF, false, false},
    {0xAC00, true, true},
    {0xD55C, true, true},  // 한
    {0xD7A3, true, true},
    {0xD7A4, false, false},
    // Beyond the tables
    {0xD800, false, false},
    {0xDFFF, false, false},
    {0xF900, false, false},
    {0xFB1E, false, false},
    {0xFF21, false, false},
    {0xFFFD, false, false},
    {0xFFFF, false, false},
    {0x10000, false, false},
    {0x20000, false, false},
    {0x10FFFF, false, false},
    {0x110000, false, false},
    {0xFFFFFFFF, false, false},
};

// Edges are tested from both sides, so a bound that is off by one fails a row: 0x0131 must be a
// letter and 0x0132 not, 0x0133 not and 0x0134 again. A letter alone between two gaps, such as
// 0x038C, has a row on each side. When a range is changed, its rows must change with it.
TEST(XmlNameChars, BoundariesOfTheRanges) {
  for (const CharCase& test : kCharCases) {
    // Names the code point in any failure below, where the comparison itself shows only true and
    // false. The trace ends with the loop body, so each row has its own.
    SCOPED_TRACE(testing::Message() << "U+" << std::hex << std::uppercase << test.c);
    EXPECT_EQ(isXmlLetter(test.c), test.letter);
    EXPECT_EQ(isXmlNameChar(test.c), test.nameChar);
  }
}

// Two sets of functions answer the same question for ASCII, and this test keeps them in step: a
// character added to one of them only, say '$' as a name character, fails here.
TEST(XmlNameChars, AgreeWithTheAsciiCharacterClasses) {
  for (uint32_t c = 0; c < 128; ++c) {
    SCOPED_TRACE(c);
    // The lexer's classes are called with a signed value, hence the cast; no number below 128
    // changes in it.
    EXPECT_EQ(isXmlLetter(c), isLetterChar(int32_t(c)));
    EXPECT_EQ(isXmlNameChar(c), isNameChar(int32_t(c)));
  }
}

// Covers the surrogates too, because the predicates take plain numbers and not text. It finds what
// a table of edges can miss, such as a letter in the middle of a range that the name characters
// leave out.
TEST(XmlNameChars, EveryLetterIsANameCharAndNothingLiesAboveTheBmp) {
  for (uint32_t c = 0; c <= 0x10FFFF; ++c) {
    // With a plain if, an assertion message is built only for an offender and not for each of more
    // than a million values.
    if (isXmlLetter(c) && !isXmlNameChar(c)) ADD_FAILURE() << "letter but not name char: " << c;
    // 0xFFFF is the last value that may pass. The messages show the number in decimal, so U+10000
    // would appear as 65536.
    if (c > 0xFFFF && isXmlNameChar(c)) ADD_FAILURE() << "name char above the BMP: " << c;
  }
}

// The shortest UTF-8 form of a code point below U+110000.
std::string encodeUtf8(uint32_t c) {
  // The argument is not checked: a surrogate would come out as three ill-formed bytes, so a caller
  // must leave those out. The branches have room for 7, 11, 16 and 21 bits, and the first that
  // fits is taken.
  std::string out;
  if (c < 0x80) {
    out += char(c);
  } else if (c < 0x800) {
    // Five bits go into the lead byte and six into the next: U+00E9 gives 0xC0 | 3 = 0xC3 and 0x80
    // | 0x29 = 0xA9.
    out += char(0xC0 | (c >> 6));
    out += char(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    // U+65E5 gives 0xE0 | 6 = 0xE6, then 0x80 | 0x17 = 0x97 and 0x80 | 0x25 = 0xA5, the same bytes
    // that kNameCases spells out.
    out += char(0xE0 | (c >> 12));
    // The mask drops the bits that the lead byte already holds. For U+FFFD the shift leaves 0x3FF;
    // masked it gives the continuation byte 0xBF, unmasked it would give 0xFF.
    out += char(0x80 | ((c >> 6) & 0x3F));
    out += char(0x80 | (c & 0x3F));
  } else {
    // U+1F600 gives 0xF0, 0x9F, 0x98, 0x80. The largest code point, U+10FFFF, shifts down to 4, so
    // the lead byte does not go beyond 0xF4.
    out += char(0xF0 | (c >> 18));
    out += char(0x80 | ((c >> 12) & 0x3F));
    out += char(0x80 | ((c >> 6) & 0x3F));
    out += char(0x80 | (c & 0x3F));
  }
  return out;
}

// The wanted answers come from the predicates, so a wrong range does not show here. What is tested
// is that the bytes decode to the right code point and that the first place in a name has its own
// rule. Each character is tried alone as a name, alone as a token, and between two letters.
TEST(XmlNames, EveryCodePointDecodesToItsClass) {
  // NUL is left to kNameCases, which has it between two letters.
  for (uint32_t c = 1; c <= 0x10FFFF; ++c) {
    if (c >= 0xD800 && c <= 0xDFFF) continue;  // no well-formed UTF-8 form
    std::string alone = encodeUtf8(c);
    // What may open a name: isXmlLetter refuses '_' and ':', so they are added by hand. Other name
    // characters do not qualify: U+00B7 is a valid token on its own but not a valid name.
    bool start = c == '_' || c == ':' || isXmlLetter(c);
    if (isValidXmlName(alone) != start) ADD_FAILURE() << "name of U+" << std::hex << c;
    if (isValidNmToken(alone) != isXmlNameChar(c)) ADD_FAILURE() << "token of U+" << std::hex << c;
    // The letters on both sides bring out a wrong length: a decoder that takes a byte too few
    // meets a stray continuation byte, and one that takes a byte too many swallows the "b". U+00B7
    // must pass here, U+00D7 must not.
    if (isValidXmlName("a" + alone + "b") != isXmlNameChar(c)) {
      ADD_FAILURE() << "inner character U+" << std::hex << c;
    }
  }
}

// A text with the answers wanted from the two checks. A name token has no special rule for its
// first character, so a row that is true for name is true for nmToken as well, while "1a" is a
// token only.
struct NameCase {
  // A view carries its own length, so the text may hold a NUL. That row passes the length 3
  // explicitly; without it the view would stop at "a", which is a valid name.
  std::string_view text;
  bool name;
  bool nmToken;
};

// Several malformed rows would pass in a decoder that only gathers bits: 0xC1 0x81 yields 1 << 6 |
// 1 = 0x41, the letter A, and 0xC0 0xAE yields ".". They must fail for their form, not for their
// character. Where a text has \x62 for "b" or \x65 for "e", the escape is needed: a hex escape
// takes in every hex digit that follows, so \x97b would be read as one number.
constexpr NameCase kNameCases[] = {
    {"", false, false},
    {"a", true, true},
    {"html", true, true},
    {"xml:lang", true, true},
    {"_private", true, true},
    {":", true, true},
    {"_", true, true},
    {"a-b.c_d:e", true, true},
    {"h1", true, true},
    {"1a", false, true},
    {"123", false, true},
    {"-a", false, true},
    {".", false, true},
    {"-", false, true},
    {"a b", false, false},
    {" a", false, false},
    {"a ", false, false},
    {"a\tb", false, false},
    {"a&b", false, false},
    {"a=b", false, false},
    {"a/b", false, false},
    {"a>", false, false},
    {std::string_view("a\0b", 3), false, false},
    {"\xC3\xA9t\xC3\xA9", true, true},          // été
    {"a\xC3\x97\x62", false, false},            // a×b
    {"\xE6\x97\xA5\xE6\x9C\xAC", true, true},   // 日本
    {"\xE3\x80\x87x", true, true},              // ideographic zero first
    {"\xED\x95\x9C\xEA\xB8\x80", true, true},   // 한글
    {"\xE3\x81\x8B\xE3\x82\x99", true, true},   // hiragana KA, combining voiced mark
    {"\xE3\x82\x99\xE3\x81\x8B", false, true},  // the mark first
    {"e\xCC\x81", true, true},                  // e, combining acute
    {"\xCC\x81\x65", false, true},              // combining acute first
    {"x\xC2\xB7y", true, true},                 // middle dot inside
    {"\xC2\xB7y", false, true},                 // middle dot first
    {"\xD9\xA0", false, true},                  // Arabic-Indic digit zero
    {"\xE0\xB8\x81\xE0\xB9\x90", true, true},   // Thai letter, Thai digit
    {"\xF0\x9F\x98\x80", false, false},         // U+1F600, outside the tables
    {"a\xF0\x90\x80\x80", false, false},        // U+10000 inside
    {"\xEF\xBF\xBD", false, false},             // U+FFFD
    {"\xC1\x81", false, false},                 // overlong "A"
    {"a\xC0\xAE", false, false},                // overlong "."
    {"\xE0\x81\x81", false, false},             // overlong three-byte "A"
    {"\xF0\x80\x81\x81", false, false},         // overlong four-byte "A"
    {"\xE0\x83\x83", false, false},             // overlong three-byte U+00C3
    {"a\xC3", false, false},                    // truncated
    {"\xE6\x97", false, false},                 // truncated
    {"\xC3\x61", false, false},                 // lead without continuation
    {"a\x80", false, false},                    // stray continuation
    {"\xBF", false, false},                     // stray continuation
    {"\xED\xA0\x80", false, false},             // surrogate
    {"\xF4\x90\x80\x80", false, false},         // above U+10FFFF
    {"\xF8\x88\x80\x80\x80", false, false},     // five-byte form
    {"\xFE", false, false},
    {"\xFF", false, false},
};

// Adds what the loop over single characters does not reach: empty text, ill-formed bytes and the
// order of characters, such as a combining mark after its letter or before it.
TEST(XmlNames, NamesAndNameTokens) {
  for (const NameCase& test : kNameCases) {
    // The text is shown as byte values, because a row may hold a NUL or bytes that are not valid
    // UTF-8. For the empty text the trace is empty too.
    std::string shown;
    // Reading the byte as unsigned shows 0xC3 as 195, not as -61 where char is signed, and the
    // cast to int prints a number instead of a character.
    for (unsigned char byte : test.text) shown += testing::PrintToString(int(byte)) + " ";
    SCOPED_TRACE(shown);
    EXPECT_EQ(isValidXmlName(test.text), test.name);
    EXPECT_EQ(isValidNmToken(test.text), test.nmToken);
  }
}

}  // namespace
}  // namespace quarv
