/*
 * Drives the attribute checks on small hand-made elements and compares the values, reports and
 * lexer state they leave behind. Tables of single attributes go through runValueCases() into
 * checkAttribute(), tables of repeated ones through runRepeatCases() into
 * checkRepeatedAttributes(), and two fixtures keep one document for a test, so that effects such
 * as registered anchors can build up. The captured reports sit in one static list which
 * constructing an AttributeCheckDocument empties, so a second document discards what the first one
 * reported. Options are set before a check runs, as set() also reloads the settings held by the
 * lexer.
 */
#include "lexer/attribute_checks.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "attribute_check_fixture.h"
#include "dictionaries/attribute_dictionary.h"
#include "dictionaries/versions.h"
#include "reporting/report.h"

namespace quarv {
namespace {

using test::AttributeCheckDocument;
using test::OptionSetting;
using Reports = std::vector<std::string>;

// One attribute on one element through the generic check.
struct ValueCase {
  TagId tag;
  const char* name;
  const char* value;     // null: written without a value
  const char* expected;  // the value afterwards; null: still none
  // In the order they are made; an empty list demands silence.
  Reports reports;
  // Anything not named here keeps the default of a new document.
  std::vector<OptionSetting> options = {};
  bool xhtml = false;  // the lexer has seen XHTML
};

void runValueCases(const std::vector<ValueCase>& cases) {
  for (const ValueCase& c : cases) {
    // A new document for each case also clears the shared report list, so a case sees just its own
    // reports.
    AttributeCheckDocument check;
    check.set(c.options);
    check.doc->lexer->isXhtml = c.xhtml;
    Node* element = check.element(c.tag);
    NodeAttribute* attribute = check.attribute(element, c.name, c.value);
    const std::string label =
        std::string(element->elementName) + " " + c.name + "=" + (c.value ? c.value : "(none)");
    // The check returns the dictionary entry of the attribute, whether or not its value was
    // accepted.
    EXPECT_EQ(checkAttribute(check.doc->lexer.get(), element, attribute), attribute->attrDef)
        << label;
    if (c.expected) {
      EXPECT_STREQ(attribute->value, c.expected) << label;
    } else {
      EXPECT_EQ(attribute->value, nullptr) << label;
    }
    // The whole list is compared, so an extra report fails a case just as a missing one does.
    EXPECT_EQ(AttributeCheckDocument::reports(), c.reports) << label;
  }
}

// Hex colours end in upper case and names in lower case. A hex value without '#' is reported and
// repaired: "ff0000" becomes "#FF0000", or "red" when ReplaceColor is on; "#123abc" has no name to
// take and stays hex. Values that are neither, such as "#ff00" or "Grey", are reported but still
// change case, and the report quotes the spelling from before that change.
TEST(AttributeChecks, Colors) {
  runValueCases({
      {TagId::Body,
       "bgcolor",
       "ff0000",
       "#FF0000",
       {R"(<body> attribute "bgcolor" had invalid value "ff0000" and has been replaced)"}},
      {TagId::Body,
       "bgcolor",
       "ff0000",
       "red",
       {R"(<body> attribute "bgcolor" had invalid value "ff0000" and has been replaced)"},
       {{OptionId::ReplaceColor, 1}}},
      {TagId::Font, "color", "Red", "red", {}},
      {TagId::Font, "color", "#FF0000", "red", {}, {{OptionId::ReplaceColor, 1}}},
      {TagId::Font, "color", "#123abc", "#123ABC", {}, {{OptionId::ReplaceColor, 1}}},
      {TagId::Body, "text", "#abcdef", "#ABCDEF", {}},
      {TagId::Body, "link", "BLUE", "blue", {}},
      {TagId::Font,
       "color",
       "#ff00",
       "#FF00",
       {R"(<font> attribute "color" has invalid value "#ff00")"}},
      {TagId::Font,
       "color",
       "Grey",
       "grey",
       {R"(<font> attribute "color" has invalid value "Grey")"}},
      {TagId::Font,
       "color",
       "#ff00000",
       "#FF00000",
       {R"(<font> attribute "color" has invalid value "#ff00000")"}},
      {TagId::Body, "vlink", nullptr, nullptr, {R"(<body> attribute "vlink" lacks value)"}},
  });
}

// Bytes that may not stand in a URI become %XX one by one, so the two UTF-8 bytes C3 A9 give
// "%C3%A9". With FixUri or FixBackslash off the value stays and the report is worded differently.
// When both repairs apply, the backslash is reported first: "a\b c" becomes "a/b%20c". A missing
// value is reported for href but not for action, and an empty href passes.
TEST(AttributeChecks, Uris) {
  runValueCases({
      {TagId::A, "href", "page.html#top", "page.html#top", {}},
      {TagId::A, "href", "a b\xC3\xA9", "a%20b%C3%A9", {"<a> escaping malformed URI reference"}},
      {TagId::A,
       "href",
       "a b\xC3\xA9",
       "a b\xC3\xA9",
       {"<a> improperly escaped URI reference"},
       {{OptionId::FixUri, 0}}},
      {TagId::Img, "src", "<x>\t\x7f", "%3Cx%3E%09%7F", {"<img> escaping malformed URI reference"}},
      {TagId::A, "href", "a\\b", "a/b", {"<a> converting backslash in URI to slash"}},
      {TagId::A,
       "href",
       "a\\b",
       "a\\b",
       {"<a> URI reference contains backslash. Typo?"},
       {{OptionId::FixBackslash, 0}}},
      {TagId::A,
       "href",
       "a\\b c",
       "a/b%20c",
       {"<a> converting backslash in URI to slash", "<a> escaping malformed URI reference"}},
      {TagId::A, "href", nullptr, nullptr, {R"(<a> attribute "href" lacks value)"}},
      {TagId::Form, "action", nullptr, nullptr, {}},
      {TagId::Form, "action", "go here", "go%20here", {"<form> escaping malformed URI reference"}},
      {TagId::A, "href", "", "", {}},
  });
}

// The value is scanned several bytes at a time: a backslash or a byte to
// escape is found at every offset, as the last byte or next to another.
TEST(AttributeChecks, UriBytesAtEveryOffset) {
  // A deque keeps its elements in place as it grows. In a vector, growth would move the strings
  // and leave the c_str() pointers in earlier cases dangling.
  std::deque<std::string> texts;  // the cases point into these
  auto text = [&texts](std::string s) { return texts.emplace_back(std::move(s)).c_str(); };
  std::vector<ValueCase> cases;
  // Both texts are nine characters long and serve two cases per offset. At offset 2 the first case
  // turns "xx\xxxxxx" into "xx/xxxxxx", and the second turns "xx xxxxxx" into "xx%20xxxxxx".
  for (std::size_t at = 0; at < 9; ++at) {
    std::string value(9, 'x');
    std::string fixed = value;
    value[at] = '\\';
    fixed[at] = '/';
    cases.push_back(
        {TagId::A, "href", text(value), text(fixed), {"<a> converting backslash in URI to slash"}});
    value[at] = ' ';
    // This replaces the slash written for the first case, not an x, so the length grows by two.
    fixed.replace(at, 1, "%20");
    cases.push_back(
        {TagId::A, "href", text(value), text(fixed), {"<a> escaping malformed URI reference"}});
  }
  // Neighbouring bytes of both kinds: two backslashes and a blank give one report per kind, not
  // one per byte.
  cases.push_back(
      {TagId::A,
       "href",
       "\\\\ ",
       "//%20",
       {"<a> converting backslash in URI to slash", "<a> escaping malformed URI reference"}});
  runValueCases(cases);
}

TEST(AttributeChecks, UriEscapesSetTheEncodingAdvice) {
  // The advice follows from finding a byte that needs escaping, so it must appear with FixUri off
  // too, when the value is left alone.
  for (uint32_t fixUri : {0u, 1u}) {
    AttributeCheckDocument check;
    check.set({{OptionId::FixUri, fixUri}});
    Node* a = check.element(TagId::A);
    checkUri(check.doc->lexer.get(), a, check.attribute(a, "href", "x y"));
    EXPECT_EQ(check.doc->reporter.encodingAdvice & EncodingAdviceBit::UriEscaped,
              EncodingAdviceBit::UriEscaped)
        << fixUri;
  }
  // A new document starts without the advice. A backslash is turned into a slash and not escaped,
  // so the bit must stay clear.
  AttributeCheckDocument check;
  Node* a = check.element(TagId::A);
  checkUri(check.doc->lexer.get(), a, check.attribute(a, "href", "a\\b"));
  EXPECT_EQ(check.doc->reporter.encodingAdvice & EncodingAdviceBit::UriEscaped, 0u);
}

// The same name can follow different rules on different elements. The size of a font may carry one
// sign, that of an input may not; rows is a plain number on a textarea and a list of lengths on a
// frameset. A width has to begin with a digit, so "%5" fails while "5%0" passes, and the relative
// forms "*" and "2*" are accepted on col and colgroup but "*" is not on a cell. An empty maxlength
// passes, an empty width does not.
TEST(AttributeChecks, NumbersAndLengths) {
  runValueCases({
      {TagId::Font, "size", "+2", "+2", {}},
      {TagId::Font, "size", "-1", "-1", {}},
      {TagId::Font, "size", "++2", "++2", {R"(<font> attribute "size" has invalid value "++2")"}},
      {TagId::Input, "size", "+2", "+2", {R"(<input> attribute "size" has invalid value "+2")"}},
      {TagId::Input, "maxlength", "", "", {}},
      {TagId::Textarea, "rows", "3", "3", {}},
      {TagId::Textarea,
       "rows",
       "3x",
       "3x",
       {R"(<textarea> attribute "rows" has invalid value "3x")"}},
      {TagId::Frameset, "rows", "50%,*", "50%,*", {}},
      {TagId::Frameset, "cols", "*,2*", "*,2*", {}},
      {TagId::Td, "colspan", nullptr, nullptr, {R"(<td> attribute "colspan" lacks value)"}},
      {TagId::Td, "width", "50%", "50%", {}},
      {TagId::Td, "width", "5%0", "5%0", {}},
      {TagId::Td, "width", "5px", "5px", {R"(<td> attribute "width" has invalid value "5px")"}},
      {TagId::Td, "width", "%5", "%5", {R"(<td> attribute "width" has invalid value "%5")"}},
      {TagId::Td, "width", "*", "*", {R"(<td> attribute "width" has invalid value "*")"}},
      {TagId::Td, "width", "", "", {R"(<td> attribute "width" has invalid value "")"}},
      {TagId::Col, "width", "*", "*", {}},
      {TagId::Colgroup, "width", "2*", "2*", {}},
      {TagId::Table,
       "cellpadding",
       nullptr,
       nullptr,
       {R"(<table> attribute "cellpadding" lacks value)"}},
  });
}

// A boolean attribute needs no value. Its value is put in lower case by default and left alone
// with LowerLiterals off, unless the document is XHTML: there "Checked" is changed even so, and
// reported, since XML distinguishes case.
TEST(AttributeChecks, BooleansAndCase) {
  runValueCases({
      {TagId::Input, "checked", nullptr, nullptr, {}},
      {TagId::Input, "checked", "CHECKED", "checked", {}},
      {TagId::Input, "checked", "CHECKED", "CHECKED", {}, {{OptionId::LowerLiterals, 0}}},
      {TagId::Input,
       "checked",
       "Checked",
       "checked",
       {R"(<input> attribute value "Checked" must be lower case for XHTML)"},
       {{OptionId::LowerLiterals, 0}},
       true},
      {TagId::Input, "disabled", "disabled", "disabled", {}, {}, true},
  });
}

// A word outside the list is reported but kept, so the author's text is not lost. The clear
// attribute of br is the exception for a missing value: it receives "none" along with the report,
// whereas dir stays without one. Accepted words change case as LowerLiterals says.
TEST(AttributeChecks, EnumeratedWords) {
  runValueCases({
      {TagId::Br, "clear", nullptr, "none", {R"(<br> attribute "clear" lacks value)"}},
      {TagId::Br, "clear", "ALL", "all", {}},
      {TagId::Br, "clear", "ALL", "ALL", {}, {{OptionId::LowerLiterals, 0}}},
      {TagId::Br, "clear", "both", "both", {R"(<br> attribute "clear" has invalid value "both")"}},
      {TagId::P, "dir", "rtl", "rtl", {}},
      {TagId::P, "dir", "up", "up", {R"(<p> attribute "dir" has invalid value "up")"}},
      {TagId::P, "dir", nullptr, nullptr, {R"(<p> attribute "dir" lacks value)"}},
      {TagId::Form, "method", "GET", "get", {}},
      {TagId::Form,
       "method",
       "put",
       "put",
       {R"(<form> attribute "method" has invalid value "put")"}},
      {TagId::Td, "scope", "rowgroup", "rowgroup", {}},
      {TagId::Iframe, "scrolling", "auto", "auto", {}},
      {TagId::Area, "shape", "circle", "circle", {}},
      {TagId::Area,
       "shape",
       "oval",
       "oval",
       {R"(<area> attribute "shape" has invalid value "oval")"}},
      {TagId::Param, "valuetype", "REF", "ref", {}},
  });
}

// A target starting with an underscore must be one of the reserved names, compared without regard
// to case, so "_TOP" passes and "_new" does not. Other targets must begin with a letter. The
// spelling is left as it was in both groups.
TEST(AttributeChecks, Targets) {
  runValueCases({
      {TagId::A, "target", "_blank", "_blank", {}},
      {TagId::A, "target", "_TOP", "_TOP", {}},
      {TagId::A, "target", "Main", "Main", {}},
      {TagId::A, "target", "_new", "_new", {R"(<a> attribute "target" has invalid value "_new")"}},
      {TagId::A, "target", "1x", "1x", {R"(<a> attribute "target" has invalid value "1x")"}},
      {TagId::A, "target", nullptr, nullptr, {R"(<a> attribute "target" lacks value)"}},
  });
}

// The language code itself is not examined, so "xx-anything" passes. What counts is a missing
// value, which is reported for lang and hreflang, but not for xml:lang, nor for lang once
// AccessibilityCheck is set to 1.
TEST(AttributeChecks, Languages) {
  runValueCases({
      {TagId::P, "lang", "xx-anything", "xx-anything", {}},
      {TagId::P, "lang", nullptr, nullptr, {R"(<p> attribute "lang" lacks value)"}},
      {TagId::P, "lang", nullptr, nullptr, {}, {{OptionId::AccessibilityCheck, 1}}},
      {TagId::P, "xml:lang", nullptr, nullptr, {}},
      {TagId::A, "hreflang", nullptr, nullptr, {R"(<a> attribute "hreflang" lacks value)"}},
  });
}

// The permitted words depend on the element: "char" suits cells and rows but not a paragraph, and
// "middle" suits an image but not a paragraph. A caption takes whatever word it is given, though
// still in lower case. For valign the words are vertical ones, so "left" is refused on a cell.
TEST(AttributeChecks, Alignment) {
  runValueCases({
      {TagId::Td, "align", "char", "char", {}},
      {TagId::Tr, "align", "char", "char", {}},
      {TagId::P, "align", "char", "char", {R"(<p> attribute "align" has invalid value "char")"}},
      {TagId::P, "align", "JUSTIFY", "justify", {}},
      {TagId::P,
       "align",
       "middle",
       "middle",
       {R"(<p> attribute "align" has invalid value "middle")"}},
      {TagId::Div, "align", nullptr, nullptr, {R"(<div> attribute "align" lacks value)"}},
      {TagId::Caption, "align", "Anything", "anything", {}},
      {TagId::Img, "align", "left", "left", {}},
      {TagId::Img, "align", "middle", "middle", {}},
      {TagId::Img,
       "align",
       "center",
       "center",
       {R"(<img> attribute "align" has invalid value "center")"}},
      {TagId::Td, "valign", "top", "top", {}},
      {TagId::Td,
       "valign",
       "left",
       "left",
       {R"(<td> attribute "valign" has invalid value "left")"}},
      {TagId::Td, "valign", "Baseline", "baseline", {}},
      {TagId::Td,
       "valign",
       "centre",
       "centre",
       {R"(<td> attribute "valign" has invalid value "centre")"}},
      {TagId::Td, "valign", nullptr, nullptr, {R"(<td> attribute "valign" lacks value)"}},
  });
}

// Some alignment words are known but belong to no standard. They get a report of their own instead
// of "invalid value", quoting the word in lower case, and cut the possible versions down.
TEST(AttributeChecks, ProprietaryAlignmentNarrowsToProprietaryVersions) {
  for (const auto& [tag, name] : {std::pair{TagId::Td, "valign"}, std::pair{TagId::Img, "align"}}) {
    AttributeCheckDocument check;
    Node* element = check.element(tag);
    checkAttribute(check.doc->lexer.get(), element, check.attribute(element, name, "AbsMiddle"));
    // Equality, not a bit test: no standard version may be left beside the proprietary bit.
    EXPECT_EQ(check.doc->lexer->versions, VersionMask(VersionBit::Proprietary)) << name;
    EXPECT_EQ(AttributeCheckDocument::reports(),
              Reports{std::string("<").append(element->elementName) +
                      R"(> proprietary attribute value "absmiddle")"});
  }
}

// What type means is decided by the element. For ol the case matters, since "A" and "a" number
// differently, so it is preserved; ul puts the word in lower case first, which is why its report
// shows "a" for "A". An li may sit in either kind of list and takes both sets, keeping "I" but
// turning "Disc" into "disc". For script and style the value is not examined, and script may lack
// one without a report.
TEST(AttributeChecks, TypesByElement) {
  runValueCases({
      {TagId::Ol, "type", "A", "A", {}},
      {TagId::Ol, "type", "i", "i", {}},
      {TagId::Ol, "type", "x", "x", {R"(<ol> attribute "type" has invalid value "x")"}},
      {TagId::Ol, "type", nullptr, nullptr, {R"(<ol> attribute "type" lacks value)"}},
      {TagId::Ul, "type", "Square", "square", {}},
      {TagId::Ul, "type", "A", "a", {R"(<ul> attribute "type" has invalid value "a")"}},
      {TagId::Li, "type", "I", "I", {}},
      {TagId::Li, "type", "Disc", "disc", {}},
      {TagId::Li, "type", "star", "star", {R"(<li> attribute "type" has invalid value "star")"}},
      {TagId::Li, "type", nullptr, nullptr, {R"(<li> attribute "type" lacks value)"}},
      {TagId::Input, "type", "TEXT", "text", {}},
      {TagId::Input,
       "type",
       "number",
       "number",
       {R"(<input> attribute "type" has invalid value "number")"}},
      {TagId::Input, "type", nullptr, nullptr, {R"(<input> attribute "type" lacks value)"}},
      {TagId::Button, "type", "submit", "submit", {}},
      {TagId::Button,
       "type",
       "image",
       "image",
       {R"(<button> attribute "type" has invalid value "image")"}},
      {TagId::Script, "type", "Text/JavaScript", "Text/JavaScript", {}},
      {TagId::Script, "type", nullptr, nullptr, {}},
      {TagId::Style, "type", "anything", "anything", {}},
  });
}

// An id begins with a letter and goes on with letters, digits, '-', '.', ':' or '_'. XML also lets
// it begin with an underscore, so in XHTML "_x" gets a milder report, while "a b" is invalid in
// both. The name of an anchor is held to these rules when OutputXml is on; the name of an input is
// not, even then.
TEST(AttributeChecks, Ids) {
  runValueCases({
      {TagId::P, "id", "x1", "x1", {}},
      {TagId::P, "id", "a-b.c:d_e", "a-b.c:d_e", {}},
      {TagId::P, "id", "1x", "1x", {R"(<p> attribute "id" has invalid value "1x")"}},
      {TagId::P, "id", "_x", "_x", {R"(<p> attribute "id" has invalid value "_x")"}},
      {TagId::P, "id", "_x", "_x", {R"(<p> ID "_x" uses XML ID syntax)"}, {}, true},
      {TagId::P, "id", "a b", "a b", {R"(<p> attribute "id" has invalid value "a b")"}, {}, true},
      {TagId::P, "id", nullptr, nullptr, {R"(<p> attribute "id" lacks value)"}},
      {TagId::A, "name", "a b", "a b", {}},
      {TagId::A,
       "name",
       "a b",
       "a b",
       {R"(<a> attribute "name" has invalid value "a b")"},
       {{OptionId::OutputXml, 1}}},
      {TagId::Input, "name", "a b", "a b", {}, {{OptionId::OutputXml, 1}}},
      {TagId::Input, "name", nullptr, nullptr, {R"(<input> attribute "name" lacks value)"}},
  });
}

// Each test gets a new fixture and so an empty anchor table; within a test the checks share it,
// and their order decides which element owns an anchor.
class AnchorChecksTest : public ::testing::Test {
 protected:
  // Adding and checking in one step makes the order of calls the order of registration.
  void check(Node* element, const char* name, const char* value) {
    checkAttribute(doc.doc->lexer.get(), element, doc.attribute(element, name, value));
  }
  // Counts the entries, not the distinct names: one element can enter the same name twice.
  std::size_t anchorCount() const { return doc.doc->attributeDictionary.anchors.size(); }

  AttributeCheckDocument doc;
};

TEST_F(AnchorChecksTest, AnIdTakenByAnotherElementIsReported) {
  Node* first = doc.element(TagId::P);
  Node* second = doc.element(TagId::Div);
  check(first, "id", "x");
  check(second, "id", "x");
  EXPECT_EQ(AttributeCheckDocument::reports(), Reports{R"(<div> anchor "x" already defined)"});
  // The second element is reported but not entered, so the lookup still leads to the first.
  EXPECT_EQ(anchorCount(), 1u);
  EXPECT_EQ(findAnchor(&doc.doc->attributeDictionary, "x")->node, first);
}

// The anchor was registered as "X", but the report quotes the spelling of the later attribute.
TEST_F(AnchorChecksTest, AnchorsCollideWhateverTheirCase) {
  Node* paragraph = doc.element(TagId::P);
  Node* link = doc.element(TagId::A);
  check(paragraph, "id", "X");
  check(link, "name", "x");
  EXPECT_EQ(AttributeCheckDocument::reports(), Reports{R"(<a> anchor "x" already defined)"});
}

TEST_F(AnchorChecksTest, OneElementMayCarryTheSameIdAndName) {
  Node* link = doc.element(TagId::A);
  check(link, "id", "top");
  check(link, "name", "top");
  EXPECT_TRUE(AttributeCheckDocument::reports().empty());
  // A clash needs two different elements. The second attribute of the same one passes silently,
  // yet it still adds an entry.
  EXPECT_EQ(anchorCount(), 2u);
}

// The field comes first on purpose: had its name been registered, the link would be reported as a
// duplicate and the lookup would find the field.
TEST_F(AnchorChecksTest, NamesOutsideAnchorElementsAreNotAnchors) {
  Node* field = doc.element(TagId::Input);
  Node* link = doc.element(TagId::A);
  check(field, "name", "q");
  check(link, "name", "q");
  EXPECT_TRUE(AttributeCheckDocument::reports().empty());
  EXPECT_EQ(anchorCount(), 1u);
  EXPECT_EQ(findAnchor(&doc.doc->attributeDictionary, "q")->node, link);
}

// Being invalid does not free an id from being unique. The second paragraph therefore gets two
// reports, first for the value and then for the clash.
TEST_F(AnchorChecksTest, InvalidIdsAreStillRegistered) {
  Node* first = doc.element(TagId::P);
  Node* second = doc.element(TagId::P);
  check(first, "id", "1");
  check(second, "id", "1");
  EXPECT_EQ(AttributeCheckDocument::reports(),
            (Reports{R"(<p> attribute "id" has invalid value "1")",
                     R"(<p> attribute "id" has invalid value "1")",
                     R"(<p> anchor "1" already defined)"}));
}

class GenericCheckTest : public ::testing::Test {
 protected:
  Lexer& lexer() { return *doc.doc->lexer; }
  AttributeCheckDocument doc;
};

TEST_F(GenericCheckTest, AttributesNarrowTheVersionsByTheirElement) {
  struct Case {
    TagId tag;
    const char* name;
    const char* value;
    // What remains of the versions after the check. The mask depends on the element as well as the
    // name, as the two xmlns rows show: 0x1f00 on html but 0x1800 on p, beside the proprietary
    // bit.
    VersionMask versions;
  };
  const Case kCases[] = {
      {TagId::A, "lang", "en", 0x7fc | VersionBit::Proprietary},
      {TagId::A, "target", "_top", 0x6d8 | VersionBit::Proprietary},
      {TagId::Map, "name", "m", 0x7fe | VersionBit::Proprietary},
      {TagId::Html, "xmlns", "http://www.w3.org/1999/xhtml", 0x1f00 | VersionBit::Proprietary},
      {TagId::P, "xmlns", "http://www.w3.org/1999/xhtml", 0x1800 | VersionBit::Proprietary},
      {TagId::P, "bgproperties", "fixed", 0xe000},
  };
  for (const Case& c : kCases) {
    AttributeCheckDocument check;
    // The check can only take bits away, so starting with sixteen bits set makes the result show
    // the mask it applied.
    check.doc->lexer->versions = 0xffff;
    Node* element = check.element(c.tag);
    checkAttribute(check.doc->lexer.get(), element, check.attribute(element, c.name, c.value));
    EXPECT_EQ(check.doc->lexer->versions, c.versions) << c.name;
  }
}

TEST_F(GenericCheckTest, AStandardAttributeTheElementLacksIsProprietary) {
  Node* p = doc.element(TagId::P);
  NodeAttribute* href = doc.attribute(p, "href", "x y");
  // The attribute is known, so its dictionary entry is returned although p does not have it.
  EXPECT_EQ(checkAttribute(doc.doc->lexer.get(), p, href)->id, AttributeId::Href);
  // Its URI check ran, and the attribute rules out every standard version.
  EXPECT_EQ(AttributeCheckDocument::reports(), (Reports{"<p> escaping malformed URI reference",
                                                        R"(<p> proprietary attribute "href")"}));
  EXPECT_EQ(lexer().versions & VersionBit::AllHtmlVersions, 0u);
  EXPECT_EQ(AttributeCheckDocument::attributesOf(p), Reports{"href=x%20y"});
}

// The attribute to be dropped stands between two others, so the test also shows that its
// neighbours are linked up again.
TEST_F(GenericCheckTest, DroppingProprietaryAttributesRemovesThem) {
  doc.set({{OptionId::DropProprietaryAttributes, 1}});
  Node* p = doc.element(TagId::P);
  doc.attribute(p, "class", "c");
  NodeAttribute* href = doc.attribute(p, "href", "x");
  doc.attribute(p, "title", "t");
  // The expected entry is looked up by id because href has been taken off the element by the time
  // the call returns.
  EXPECT_EQ(checkAttribute(doc.doc->lexer.get(), p, href), attributeById(AttributeId::Href));
  EXPECT_EQ(AttributeCheckDocument::attributesOf(p), (Reports{"class=c", "title=t"}));
}

TEST_F(GenericCheckTest, UnknownAttributesAreProprietaryAndNotExamined) {
  Node* p = doc.element(TagId::P);
  NodeAttribute* unknown = doc.attribute(p, "onclik", "x y");
  lexer().versions = 0xffff;
  EXPECT_EQ(checkAttribute(doc.doc->lexer.get(), p, unknown), nullptr);
  EXPECT_EQ(AttributeCheckDocument::reports(), Reports{R"(<p> proprietary attribute "onclik")"});
  // With no dictionary entry there is no version mask to apply and no value check to choose, so
  // versions and value both stay as they were.
  EXPECT_EQ(lexer().versions, 0xffffu);
  EXPECT_STREQ(unknown->value, "x y");
}

// The element is already outside the standards, so neither a known attribute it lacks nor an
// unknown one is reported.
TEST_F(GenericCheckTest, ProprietaryElementsTakeAnyAttribute) {
  Node* blink = doc.element(TagId::Blink);
  checkAttribute(doc.doc->lexer.get(), blink, doc.attribute(blink, "href", "x"));
  checkAttribute(doc.doc->lexer.get(), blink, doc.attribute(blink, "onclik", "x"));
  EXPECT_TRUE(AttributeCheckDocument::reports().empty());
}

// One attribute from the xml namespace is enough to mark the lexer as XHTML and turn both output
// options on, without a report.
TEST_F(GenericCheckTest, XmlAttributesSwitchTheOutputToXhtml) {
  Node* p = doc.element(TagId::P);
  checkAttribute(doc.doc->lexer.get(), p, doc.attribute(p, "xml:lang", "en"));
  EXPECT_TRUE(lexer().isXhtml);
  EXPECT_TRUE(getOptionBool(doc.doc, OptionId::OutputXhtml));
  EXPECT_TRUE(getOptionBool(doc.doc, OptionId::OutputXml));
  EXPECT_TRUE(AttributeCheckDocument::reports().empty());
}

// The lexer still records that XHTML was seen; the explicit OutputHtml merely keeps the two output
// options from being switched on.
TEST_F(GenericCheckTest, OutputHtmlKeepsHtmlOutputDespiteXmlAttributes) {
  doc.set({{OptionId::OutputHtml, 1}});
  Node* p = doc.element(TagId::P);
  checkAttribute(doc.doc->lexer.get(), p, doc.attribute(p, "xml:lang", "en"));
  EXPECT_TRUE(lexer().isXhtml);
  EXPECT_FALSE(getOptionBool(doc.doc, OptionId::OutputXhtml));
  EXPECT_FALSE(getOptionBool(doc.doc, OptionId::OutputXml));
}

// Repeated attributes: the element's attributes before and after, with the
// reports made.
struct RepeatCase {
  std::vector<std::pair<const char*, const char*>> attributes;  // name, value (may be null)
  // In the form of attributesOf(), so the order of the attributes is compared along with their
  // values.
  Reports after;
  Reports reports;
  std::vector<OptionSetting> options = {};
};

void runRepeatCases(const std::vector<RepeatCase>& cases) {
  for (const RepeatCase& c : cases) {
    AttributeCheckDocument check;
    check.set(c.options);
    Node* p = check.element(TagId::P);
    std::string label;
    for (const auto& [name, value] : c.attributes) {
      check.attribute(p, name, value);
      label += std::string(name) + "=" + (value ? value : "(none)") + " ";
    }
    // checkAttribute() is not run here, so the values are not normalised and the reports come from
    // the handling of repeats alone.
    checkRepeatedAttributes(check.doc->lexer.get(), p);
    EXPECT_EQ(AttributeCheckDocument::attributesOf(p), c.after) << label;
    EXPECT_EQ(AttributeCheckDocument::reports(), c.reports) << label;
  }
}

TEST(RepeatedAttributes, ClassesAndStyles) {
  // Classes are joined just when asked to, while styles are joined by default; hence this option
  // in the class cases and JoinStyles 0 in a style case.
  constexpr OptionSetting kJoinClasses{OptionId::JoinClasses, 1};
  const char* joining = R"(<p> joining values of repeated attribute "%s")";
  auto joined = [&](const char* name) {
    std::string text = joining;
    // The marker is two characters long and is replaced by the attribute name.
    text.replace(text.find("%s"), 2, name);
    return text;
  };
  // Repeats are merged pairwise into the first one's place, with a report for each step, so three
  // classes give two reports. Classes are joined by a blank. For styles the end of the first value
  // decides: "a:1;" needs a blank, "a:1" needs "; ", and after "x}" the second value is wrapped in
  // braces as well. An empty first style adds nothing. With keep-first, a repeat without a value
  // is dropped and joining then goes on with the next one.
  runRepeatCases({
      {{{"class", "a"}, {"class", "b"}}, {"class=a b"}, {joined("class")}, {kJoinClasses}},
      {{{"class", "a"}, {"id", "i"}, {"class", "b"}, {"class", "c"}},
       {"class=a b c", "id=i"},
       {joined("class"), joined("class")},
       {kJoinClasses}},
      {{{"class", "a"}, {"class", "b"}},
       {"class=b"},
       {R"(<p> dropping value "a" for repeated attribute "class")"}},
      {{{"class", "a"}, {"class", "b"}},
       {"class=a"},
       {R"(<p> dropping value "b" for repeated attribute "class")"},
       {{OptionId::RepeatedAttributes, 0}}},
      {{{"style", "a:1;"}, {"style", "b:2"}}, {"style=a:1; b:2"}, {joined("style")}},
      {{{"style", "a:1"}, {"style", "b:2"}}, {"style=a:1; b:2"}, {joined("style")}},
      {{{"style", "x}"}, {"style", "b:2"}}, {"style=x} { b:2 }"}, {joined("style")}},
      {{{"style", ""}, {"style", "b:2"}}, {"style=b:2"}, {joined("style")}},
      // Without both values there is nothing to join.
      {{{"style", nullptr}, {"style", "b:2"}},
       {"style=b:2"},
       {R"(<p> dropping value "NULL" for repeated attribute "style")"}},
      {{{"style", "a:1"}, {"style", "b:2"}},
       {"style=b:2"},
       {R"(<p> dropping value "a:1" for repeated attribute "style")"},
       {{OptionId::JoinStyles, 0}}},
      // A repeat without a value cannot be joined: with keep-last the value
      // joined so far is dropped, and then that repeat in turn.
      {{{"style", "a:1"}, {"style", "b:2"}, {"style", nullptr}, {"style", "c:3"}},
       {"style=c:3"},
       {joined("style"), R"(<p> dropping value "a:1; b:2" for repeated attribute "style")",
        R"(<p> dropping value "NULL" for repeated attribute "style")"}},
      {{{"style", "a:1"}, {"style", "b:2"}, {"style", nullptr}, {"style", "c:3"}},
       {"style=a:1; b:2; c:3"},
       {joined("style"), R"(<p> dropping value "NULL" for repeated attribute "style")",
        joined("style")},
       {{OptionId::RepeatedAttributes, 0}}},
      // Reports follow the first of each kind, not the order of the repeats.
      {{{"class", "a"},
        {"title", "t"},
        {"title", "u"},
        {"class", "b"},
        {"style", "s:1"},
        {"class", "c"},
        {"style", "s:2"}},
       {"class=a b c", "title=u", "style=s:1; s:2"},
       {joined("class"), joined("class"),
        R"(<p> dropping value "t" for repeated attribute "title")", joined("style")},
       {kJoinClasses}},
  });
}

// The reports name the value that goes, not the one that stays. For a, b, c keep-last drops a
// against b and then b against c, while keep-first drops b and then c against a. The option value
// 0 means keep-first.
TEST(RepeatedAttributes, KeepLastAndKeepFirst) {
  runRepeatCases({
      {{{"title", "a"}, {"title", "b"}, {"title", "c"}},
       {"title=c"},
       {R"(<p> dropping value "a" for repeated attribute "title")",
        R"(<p> dropping value "b" for repeated attribute "title")"}},
      {{{"title", "a"}, {"title", "b"}, {"title", "c"}},
       {"title=a"},
       {R"(<p> dropping value "b" for repeated attribute "title")",
        R"(<p> dropping value "c" for repeated attribute "title")"},
       {{OptionId::RepeatedAttributes, 0}}},
      {{{"title", "a"}, {"id", "x"}, {"title", "b"}, {"id", "y"}},
       {"title=b", "id=y"},
       {R"(<p> dropping value "a" for repeated attribute "title")",
        R"(<p> dropping value "x" for repeated attribute "id")"}},
      // Different attributes, and names the dictionary lacks, are never compared.
      {{{"title", "a"}, {"lang", "a"}, {"foo", "1"}, {"foo", "2"}},
       {"title=a", "lang=a", "foo=1", "foo=2"},
       {}},
  });
}

TEST(RepeatedAttributes, ServerSideEntriesAreSkipped) {
  AttributeCheckDocument check;
  Node* p = check.element(TagId::P);
  check.attribute(p, "title", "a");
  // Built by hand because a server-side entry has no name of its own, just a block node;
  // attributesOf() prints it as "(server)" for that reason.
  NodeAttribute* server = newAttribute(check.doc->lexer.get());
  Node* block = newNode(check.doc->lexer.get());
  block->kind = NodeKind::AspSection;
  setAttributeBlock(&check.doc->tree, server, ServerBlock::Asp, block);
  // Placed between the two titles, so the comparison has to step over it to find the repeat.
  appendAttribute(p, server);
  check.attribute(p, "title", "b");
  checkRepeatedAttributes(check.doc->lexer.get(), p);
  // The default keep-last removed the first title, which leaves the server entry in front,
  // untouched.
  EXPECT_EQ(AttributeCheckDocument::attributesOf(p), (Reports{"(server)", "title=b"}));
}

}  // namespace
}  // namespace quarv
