/*
 * Feeds small byte strings to the two scanners that look for a charset declared inside a document,
 * one for HTML meta elements and one for a leading XML declaration, and compares both the form of
 * declaration and the name found. The name is expected exactly as the bytes spell it, in its own
 * case. Turning such a name into an Encoding is a separate step, tested further down, where case
 * is ignored and a well-formed but unsupported name gives no encoding.
 */
#include "charsets/declared_charset.h"

#include <gtest/gtest.h>

#include <string>

#include "charsets/charset_aliases.h"
#include "charsets/encoding.h"

namespace quarv {
namespace {

using Form = DeclaredCharset::Form;

// One input with its expected result, shared by the meta and the XML table. The bytes are a
// std::string so that a row can be put together at run time, as the one with a name of sixty
// letters is.
struct ScanCase {
  const char* name;
  std::string bytes;
  Form form;
  const char* charset;  // empty when nothing is declared
};

// A candidate that declares nothing does not end the scan: a Content-Type meta without a charset
// is passed over and latin1 is taken from the next one. In the row with the unclosed quote, the
// content value ends at the quote before utf-8, so the quote after it opens a value that never
// closes and the tag has no end.
const ScanCase kMetaCases[] = {
    {"charset attribute", "<html><head><meta charset=\"utf-8\">", Form::MetaCharset, "utf-8"},
    {"single quotes, upper case, spaces", "<META CHARSET = 'UTF-8' >", Form::MetaCharset, "UTF-8"},
    {"unquoted, self-closing", "<meta charset=utf-8/>", Form::MetaCharset, "utf-8"},
    {"unquoted before the end", "<meta charset=shift_jis>", Form::MetaCharset, "shift_jis"},
    {"http-equiv form", "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=big5\">",
     Form::MetaHttpEquiv, "big5"},
    {"http-equiv after content, any case",
     "<meta content='text/html;CHARSET = \"windows-1252\"' HTTP-EQUIV='content-type'>",
     Form::MetaHttpEquiv, "windows-1252"},
    {"content without charset, then a later meta",
     "<meta http-equiv=\"Content-Type\" content=\"text/html\"><meta charset=\"latin1\">",
     Form::MetaCharset, "latin1"},
    {"another header is no declaration",
     "<meta http-equiv=\"refresh\" content=\"0; charset=utf-8\">", Form::None, ""},
    {"the first declaring meta wins", "<meta name=x><meta charset=koi8-r><meta charset=utf-8>",
     Form::MetaCharset, "koi8-r"},
    {"inside a comment", "<!-- <meta charset=\"utf-8\"> --><p>", Form::None, ""},
    {"after a comment", "<!-- x --><meta charset=\"utf-8\">", Form::MetaCharset, "utf-8"},
    {"not a meta element", "<metadata charset=\"utf-8\">", Form::None, ""},
    {"a tag cut off by the end of the bytes", "<meta charset=\"utf-8\"", Form::None, ""},
    {"an unclosed quote", "<meta content=\"x charset=\"utf-8\">", Form::None, ""},
    {"an empty charset", "<meta charset=\"\">", Form::None, ""},
    {"a name too long to be a charset", "<meta charset=\"" + std::string(60, 'a') + "\">",
     Form::None, ""},
    {"greater-than inside a quoted value", "<meta name=\"a>b\" charset=\"utf-8\">",
     Form::MetaCharset, "utf-8"},
};

TEST(FindMetaCharset, FindsTheFirstDeclaringMetaElement) {
  for (const ScanCase& c : kMetaCases) {
    const DeclaredCharset found = findMetaCharset(c.bytes);
    EXPECT_EQ(found.form, c.form) << c.name;
    EXPECT_EQ(found.name, c.charset) << c.name;
  }
}

// The declaration has to start at the first byte, so one leading space is enough to find nothing.
// Only the text up to its closing mark counts: the encoding attribute on the a element lies behind
// that and is ignored.
const ScanCase kXmlCases[] = {
    {"double quotes", "<?xml version=\"1.0\" encoding=\"UTF-8\"?><a/>", Form::XmlDeclaration,
     "UTF-8"},
    {"single quotes, standalone after",
     "<?xml version='1.0' encoding='iso-8859-1' standalone='yes'?>", Form::XmlDeclaration,
     "iso-8859-1"},
    {"no encoding", "<?xml version=\"1.0\"?><a encoding=\"utf-8\"/>", Form::None, ""},
    {"not at the very start", " <?xml version=\"1.0\" encoding=\"utf-8\"?>", Form::None, ""},
    {"a processing instruction of another name", "<?xml-stylesheet encoding=\"utf-8\"?>",
     Form::None, ""},
    {"no end of the declaration", "<?xml version=\"1.0\" encoding=\"utf-8\"", Form::None, ""},
    {"a value that is no name", "<?xml version=\"1.0\" encoding=\"utf 8\"?>", Form::None, ""},
};

TEST(FindXmlDeclarationCharset, ReadsTheEncodingOfALeadingDeclaration) {
  for (const ScanCase& c : kXmlCases) {
    const DeclaredCharset found = findXmlDeclarationCharset(c.bytes);
    EXPECT_EQ(found.form, c.form) << c.name;
    EXPECT_EQ(found.name, c.charset) << c.name;
  }
}

TEST(CharsetParameter, TakesTheNameAfterCharsetEquals) {
  EXPECT_EQ(charsetParameter("text/html; charset=utf-8"), "utf-8");
  // Spaces around the equals sign and the quotes are dropped, and the value stops at the closing
  // quote, before the next parameter.
  EXPECT_EQ(charsetParameter("text/html;charset = 'latin1'; q=1"), "latin1");
  // In "charsets" the word charset is followed by an s instead of an equals sign, so the search
  // goes on and finds big5.
  EXPECT_EQ(charsetParameter("text/html; charsets; charset=big5"), "big5");
  EXPECT_EQ(charsetParameter("text/html"), "");
  EXPECT_EQ(charsetParameter("charset"), "");
}

struct AliasCase {
  const char* name;
  Encoding encoding;
};

// Several labels share one encoding, and the mixed case in the rows shows that case does not
// count. Raw has no row, since no label here leads to it.
constexpr AliasCase kAliases[] = {
    {"utf-8", Encoding::Utf8},           {"UTF8", Encoding::Utf8},
    {"ISO-8859-1", Encoding::Latin1},    {"latin1", Encoding::Latin1},
    {"us-ascii", Encoding::Ascii},       {"Windows-1252", Encoding::Win1252},
    {"cp1252", Encoding::Win1252},       {"iso-8859-15", Encoding::Latin0},
    {"Latin-9", Encoding::Latin0},       {"macintosh", Encoding::Mac},
    {"x-mac-roman", Encoding::Mac},      {"IBM858", Encoding::Ibm858},
    {"cp858", Encoding::Ibm858},         {"Shift_JIS", Encoding::ShiftJis},
    {"sjis", Encoding::ShiftJis},        {"x-sjis", Encoding::ShiftJis},
    {"windows-31j", Encoding::ShiftJis}, {"BIG5", Encoding::Big5},
    {"iso-2022-jp", Encoding::Iso2022},  {"utf-16", Encoding::Utf16},
    {"UTF-16LE", Encoding::Utf16le},     {"utf-16be", Encoding::Utf16be},
};

TEST(EncodingByCharsetName, MapsTheUsualAliasesOntoTheFourteen) {
  for (const AliasCase& c : kAliases)
    EXPECT_EQ(encodingByCharsetName(c.name), c.encoding) << c.name;
  // A name such as koi8-r is found by the meta scanner above and still has no encoding here, so
  // callers must handle an empty result. The last entry shows that a trailing space is not
  // trimmed.
  for (const char* unknown : {"euc-kr", "gb2312", "koi8-r", "utf-7", "", "utf-8 "})
    EXPECT_EQ(encodingByCharsetName(unknown), std::nullopt) << unknown;
}

TEST(CharsetNameFits, AnswersWhetherALabelNamesTheEncoding) {
  EXPECT_TRUE(charsetNameFits("UTF-8", Encoding::Utf8));
  EXPECT_FALSE(charsetNameFits("utf-8", Encoding::Latin1));
  // Either UTF-16 label fits the other byte order, whereas us-ascii does not fit Latin-1 although
  // ASCII is a subset of it.
  EXPECT_TRUE(charsetNameFits("utf-16be", Encoding::Utf16le));
  EXPECT_FALSE(charsetNameFits("us-ascii", Encoding::Latin1));
  EXPECT_FALSE(charsetNameFits("koi8-r", Encoding::Raw));
}

}  // namespace
}  // namespace quarv
