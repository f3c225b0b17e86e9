/*
 * Checks the report functions of a document's reporter: the text of each message, its level, its
 * position, and the counters and advice bits it changes. ReportFamilies places an element, a node,
 * the lexer and an input stream at four different positions, so a wrong source shows up in the
 * "line x column y" prefix. A table drives all families through report(), which picks the function
 * for a row, and the other tests call the functions directly for null arguments, long names and
 * hidden messages. Results are read back from the fixture's captured output with lines() or
 * output().
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "charsets/encoding_names.h"
#include "charsets/input_stream.h"
#include "report_fixture.h"
#include "reporting/message_rules.h"
#include "reporting/messages.h"
#include "reporting/report.h"

namespace quarv::test {
namespace {

// One value for each report function that the table uses. The functions take different arguments,
// so a row names its family and report() supplies the rest.
enum class Family {
  Entity,
  Encoding,
  Mismatch,
  Attribute,
  MissingAttribute,
  Nesting,
  Replacement,
  TagWarning,
  TagError,
};

// The values every case reports with, each at its own position so that the
// prefix tells whose position a message carries: the element <table> at
// 3:7, the node <b> at 5:2, the lexer at 9:4 and the input stream at 11:6.
class ReportFamilies : public ReportFixture {
 protected:
  // The base fixture has to run first, because it provides the document that the lexer and the
  // input stream are attached to. The attribute is pointed at the two member strings here, so a
  // test that needs other values should use its own NodeAttribute rather than resize these
  // strings.
  void SetUp() override {
    ReportFixture::SetUp();
    useLexer(9, 4);
    input.line = 11;
    input.column = 6;
    setInput(doc, &input);
    attribute.name = attributeName.data();
    attribute.value = attributeValue.data();
  }

  // Sends a code through one family with the fixture's fixed values, so a row's expected text
  // follows from those values. The number is cast without a check, which lets the table use plain
  // numbers for codes.
  void report(Family family, int code) {
    const auto c = MessageCode(code);
    switch (family) {
      case Family::Entity:
        reportEntityProblem(&doc->reporter, c, "&foo");
        break;
      case Family::Encoding:
        // The character 150 is 0x96, which is why rows 78 and 79 of the table expect U+0096 while
        // 76, 77 and 82 expect 150. The final true asks for "discarding" instead of "replacing".
        reportEncodingProblem(&doc->reporter, c, 150, true);
        break;
      case Family::Mismatch:
        // Only the actual encoding is passed in. The specified one comes from the document's
        // input-encoding option, which the table leaves at its default and expects as iso-8859-1.
        reportEncodingMismatch(&doc->reporter, c, Encoding::Utf8);
        break;
      case Family::Attribute:
        reportAttributeProblem(&doc->reporter, node.get(), &attribute, c);
        break;
      case Family::MissingAttribute:
        // This function takes no code, so the 86 in its row serves only to label a failure.
        reportMissingAttribute(&doc->reporter, node.get(), "href");
        break;
      case Family::Nesting:
        // Here and in the cases below the element comes first and the node second. Swapping them
        // would change both the names in the text and the position in the prefix.
        reportNestingProblem(&doc->reporter, element.get(), node.get(), c);
        break;
      case Family::Replacement:
        reportReplacement(&doc->reporter, element.get(), node.get(), c);
        break;
      case Family::TagWarning:
        reportTagWarning(&doc->reporter, element.get(), node.get(), c);
        break;
      case Family::TagError:
        reportTagError(&doc->reporter, element.get(), node.get(), c);
        break;
    }
  }

  LooseNode element{NodeKind::StartTag, "table", 3, 7};
  LooseNode node{NodeKind::StartTag, "b", 5, 2};
  // These strings hold the characters that attribute refers to. They are declared before it and so
  // are destroyed after it.
  std::string attributeName = "href";
  std::string attributeValue = "a b";
  NodeAttribute attribute;
  InputStream input;
};

// The expected text is a whole output line without its line end. A code may occur in more than one
// row when several families issue it: 13 and 47 are both a warning and an error, and 23 goes
// through two functions.
struct FamilyCase {
  Family family;
  int code;
  const char* expected;
};

// Every general code through the family that issues it.
constexpr FamilyCase kFamilyCases[] = {
    {Family::Entity, 1, "line 9 column 4 - Warning: entity \"&foo\" doesn't end in ';'"},
    {Family::Entity, 2,
     "line 9 column 4 - Warning: numeric character reference \"&foo\" doesn't end in ';'"},
    {Family::Entity, 3, "line 9 column 4 - Warning: unescaped & or unknown entity \"&foo\""},
    {Family::Entity, 4, "line 9 column 4 - Warning: unescaped & which should be written as &amp;"},
    {Family::Entity, 5, "line 9 column 4 - Warning: named entity &apos; only defined in XML/XHTML"},
    {Family::TagWarning, 6, "line 3 column 7 - Warning: missing </table>"},
    {Family::TagWarning, 7, "line 3 column 7 - Warning: missing </table> before <b>"},
    {Family::TagWarning, 8, "line 5 column 2 - Warning: discarding unexpected <b>"},
    {Family::Nesting, 9, "line 3 column 7 - Warning: nested emphasis <b>"},
    {Family::TagWarning, 10, "line 3 column 7 - Warning: replacing unexpected b by </b>"},
    {Family::TagWarning, 11, "line 3 column 7 - Warning: <b> isn't allowed in <table> elements"},
    {Family::TagWarning, 12, "line 5 column 2 - Warning: missing <b>"},
    {Family::TagWarning, 13, "line 5 column 2 - Warning: unexpected </b>"},
    {Family::TagError, 13, "line 5 column 2 - Error: unexpected </b>"},
    {Family::TagWarning, 14, "line 5 column 2 - Warning: using <br> in place of <b>"},
    {Family::TagWarning, 15, "line 5 column 2 - Warning: inserting implicit <b>"},
    {Family::TagError, 16, "line 3 column 7 - Error: missing quote mark for attribute value"},
    {Family::TagWarning, 17, "line 3 column 7 - Warning: inserting missing 'title' element"},
    {Family::TagError, 18, "line 3 column 7 - Error: repeated FRAMESET element"},
    {Family::TagWarning, 19, "line 5 column 2 - Warning: <b> can't be nested"},
    {Family::Nesting, 20, "line 3 column 7 - Warning: replacing obsolete element <table> by <b>"},
    {Family::TagWarning, 21, "line 5 column 2 - Warning: <b> is not approved by W3C"},
    {Family::TagError, 22, "line 5 column 2 - Error: <b> is not recognized!"},
    {Family::TagWarning, 23, "line 3 column 7 - Warning: trimming empty <table>"},
    {Family::Replacement, 23, "line 3 column 7 - Warning: trimming empty <table>"},
    {Family::TagWarning, 24, "line 3 column 7 - Warning: <b> is probably intended as </b>"},
    {Family::TagWarning, 25, "line 3 column 7 - Warning: <table> shouldn't be nested"},
    {Family::TagWarning, 26, "line 5 column 2 - Warning: <b> not inside 'noframes' element"},
    {Family::TagWarning, 27, "line 3 column 7 - Warning: content occurs after end of body"},
    {Family::TagWarning, 28, "line 3 column 7 - Warning: HTML DOCTYPE doesn't match content"},
    {Family::TagWarning, 29, "line 3 column 7 - Warning: adjacent hyphens within comment"},
    {Family::TagWarning, 30, "line 3 column 7 - Warning: expecting -- or >"},
    {Family::TagWarning, 31, "line 3 column 7 - Warning: XML comments can't contain --"},
    {Family::TagWarning, 32, "line 3 column 7 - Warning: '<' + '/' + letter not allowed here"},
    {Family::TagWarning, 33, "line 3 column 7 - Warning: HTML namespace doesn't match content"},
    {Family::TagWarning, 34, "line 3 column 7 - Warning: <!DOCTYPE> isn't allowed after elements"},
    {Family::TagWarning, 35, "line 3 column 7 - Warning: discarding malformed <!DOCTYPE>"},
    {Family::TagWarning, 36, "line 3 column 7 - Warning: unexpected end of file <table>"},
    {Family::TagWarning, 37,
     "line 3 column 7 - Warning: SYSTEM, PUBLIC, W3C, DTD, EN must be upper case"},
    {Family::TagWarning, 38, "line 5 column 2 - Warning: too many b elements"},
    {Family::TagWarning, 39, "line 5 column 2 - Warning: unescaped <b> in pre content"},
    {Family::Nesting, 40, "line 3 column 7 - Warning: nested q elements, possible typo."},
    {Family::TagWarning, 41, "line 3 column 7 - Warning: <table> element not empty or not closed"},
    {Family::TagWarning, 42,
     "line 5 column 2 - Warning: Output encoding does not work with standard output"},
    {Family::TagWarning, 44, "line 5 column 2 - Warning: missing <!DOCTYPE> declaration"},
    {Family::TagWarning, 45,
     "line 5 column 2 - Warning: removing whitespace preceding XML Declaration"},
    {Family::TagWarning, 46, "line 5 column 2 - Warning: too many b elements in <table>"},
    {Family::TagWarning, 47, "line 5 column 2 - Warning: unexpected </b> in <table>"},
    {Family::TagError, 47, "line 5 column 2 - Error: unexpected </b> in <table>"},
    {Family::Attribute, 48, "line 5 column 2 - Warning: <b> unknown attribute \"href\""},
    {Family::Attribute, 49, "line 5 column 2 - Warning: <b> inserting \"href\" attribute"},
    {Family::Attribute, 50, "line 5 column 2 - Warning: <b> attribute \"href\" lacks value"},
    {Family::Attribute, 51,
     "line 5 column 2 - Warning: <b> attribute \"href\" has invalid value \"a b\""},
    {Family::Attribute, 52, "line 5 column 2 - Warning: <b> missing '>' for end of tag"},
    {Family::Attribute, 53, "line 5 column 2 - Warning: <b> proprietary attribute \"href\""},
    {Family::Attribute, 54, "line 5 column 2 - Warning: <b> proprietary attribute value \"a b\""},
    {Family::Attribute, 55,
     "line 5 column 2 - Warning: <b> dropping value \"a b\" for repeated attribute \"href\""},
    {Family::Attribute, 56, "line 5 column 2 - Warning: <b> should use client-side image map"},
    {Family::Attribute, 57, "line 5 column 2 - Warning: <b> has XML attribute \"href\""},
    {Family::Attribute, 58, "line 5 column 2 - Warning: <b> unexpected or duplicate quote mark"},
    {Family::Attribute, 59,
     "line 5 column 2 - Warning: <b> attribute with missing trailing quote mark"},
    {Family::Attribute, 60, "line 5 column 2 - Warning: <b> id and name attribute value mismatch"},
    {Family::Attribute, 61,
     "line 5 column 2 - Warning: <b> URI reference contains backslash. Typo?"},
    {Family::Attribute, 62, "line 5 column 2 - Warning: <b> converting backslash in URI to slash"},
    {Family::Attribute, 63, "line 5 column 2 - Warning: <b> improperly escaped URI reference"},
    {Family::Attribute, 64, "line 5 column 2 - Warning: <b> escaping malformed URI reference"},
    {Family::Attribute, 65, "line 5 column 2 - Warning: <b> discarding newline in URI reference"},
    {Family::Attribute, 66, "line 5 column 2 - Warning: <b> anchor \"a b\" already defined"},
    {Family::Attribute, 68,
     "line 5 column 2 - Warning: <b> joining values of repeated attribute \"href\""},
    {Family::Attribute, 69,
     "line 5 column 2 - Warning: <b> unexpected '=', expected attribute name"},
    {Family::Attribute, 70,
     "line 5 column 2 - Warning: <b> attribute value \"a b\" must be lower case for XHTML"},
    {Family::Attribute, 71, "line 5 column 2 - Warning: <b> ID \"a b\" uses XML ID syntax"},
    {Family::Attribute, 72,
     "line 5 column 2 - Warning: <b> attribute name \"href\" (value=\"a b\") is invalid"},
    {Family::Attribute, 73,
     "line 5 column 2 - Warning: <b> attribute \"href\" had invalid value \"a b\" and has been "
     "replaced"},
    {Family::Attribute, 74, "line 5 column 2 - Warning: <b> cannot copy name attribute to id"},
    {Family::Attribute, 75, "line 11 column 6 - Warning: <b> end of file while parsing attributes"},
    {Family::Encoding, 76, "line 9 column 4 - Warning: discarding invalid character code 150"},
    {Family::Encoding, 77, "line 9 column 4 - Warning: discarding invalid character code 150"},
    {Family::Encoding, 78,
     "line 9 column 4 - Warning: discarding invalid UTF-8 bytes (char. code U+0096)"},
    {Family::Encoding, 79,
     "line 9 column 4 - Warning: discarding invalid UTF-16 surrogate pair (char. code U+0096)"},
    {Family::Mismatch, 80,
     "line 9 column 4 - Warning: specified input encoding (iso-8859-1) does not match actual "
     "input encoding (utf-8)"},
    {Family::Encoding, 82,
     "line 9 column 4 - Warning: discarding invalid numeric character reference 150"},
    {Family::Replacement, 83, "line 3 column 7 - Warning: replacing <table> by <b>"},
    {Family::TagWarning, 84, "line 3 column 7 - Warning: replacing unexpected <table> by <b>"},
    {Family::Nesting, 85, "line 3 column 7 - Warning: <b> is probably intended as </b>"},
    {Family::MissingAttribute, 86, "line 5 column 2 - Warning: <b> lacks \"href\" attribute"},
};

// All rows are reported into one output and compared by index, so a single missing or extra line
// would shift the rest. The size is therefore asserted first, which also keeps the loop from
// indexing past the end of written.
TEST_F(ReportFamilies, EveryGeneralCodeGivesItsTextArgumentsLevelAndPosition) {
  // Raised far above the number of rows so that the limit on shown errors hides none of the lines.
  setOption("show-errors", "1000");
  std::vector<std::string> expected;
  for (const FamilyCase& c : kFamilyCases) {
    report(c.family, c.code);
    expected.push_back(c.expected);
  }
  const std::vector<std::string> written = lines();
  ASSERT_EQ(written.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i)
    EXPECT_EQ(written[i], expected[i]) << "code " << kFamilyCases[i].code;
}

// Walks the codes 1 to 999 and holds two tables against each other: the rules, which list the
// arguments, and the formats, which consume them. A code must be in both or in neither. A rule
// with too few arguments would leave a placeholder without a value, and one with too many would
// drop a value.
TEST_F(ReportFamilies, EveryRuleHasAsManyArgumentsAsItsTextHasPlaceholders) {
  int rules = 0;
  for (int code = 1; code < 1000; ++code) {
    const MessageRule* rule = findMessageRule(MessageCode(code));
    const char* format = messageFormat(code);
    EXPECT_EQ(rule != nullptr, format != nullptr) << code;
    if (!rule || !format) continue;
    ++rules;
    int placeholders = 0;
    for (const char* p = format; *p; ++p)
      if (p[0] == '%') {
        // Only %s is accepted as a placeholder. A literal percent sign written as %% would fail
        // here too, so a format cannot contain one without a change to this count.
        EXPECT_EQ(p[1], 's') << code;
        ++placeholders;
      }
    int arguments = 0;
    // Unused places in a rule's argument list hold None and are not counted.
    for (MessageArgument argument : rule->arguments)
      if (argument != MessageArgument::None) ++arguments;
    EXPECT_EQ(arguments, placeholders) << code;
  }
  // Adding or removing a message changes this number. The case table covers 83 different codes, 1
  // to 86 without 43, 67 and 81, which leaves three more between 87 and 999.
  EXPECT_EQ(rules, 86);
}

TEST_F(ReportFamilies, CodesAreCountedAtTheirLevels) {
  setOption("show-errors", "1000");
  for (const FamilyCase& c : kFamilyCases) report(c.family, c.code);
  // 13, 16, 18, 22 and 47 through reportTagError.
  EXPECT_EQ(doc->reporter.errorCount, 5u);
  // The table has 86 rows, so 81 warnings remain once the 5 errors are taken off. A row added for
  // reportTagError changes both expectations.
  EXPECT_EQ(doc->reporter.warningCount, std::size(kFamilyCases) - 5);
}

// The same call is made twice with only formAdvice changed in between. The level is decided at the
// time of the report, so the line already written stays a warning and just the second adds to
// errorCount. That single error is enough to raise the document status to 2.
TEST_F(ReportFamilies, DiscardingUnexpectedBecomesAnErrorOnceAFormWasDiscarded) {
  reportTagWarning(&doc->reporter, element.get(), node.get(), MessageCode::DiscardingUnexpected);
  doc->reporter.formAdvice = 1;
  reportTagWarning(&doc->reporter, element.get(), node.get(), MessageCode::DiscardingUnexpected);
  const std::vector<std::string> expected = {"line 5 column 2 - Warning: discarding unexpected <b>",
                                             "line 5 column 2 - Error: discarding unexpected <b>"};
  EXPECT_EQ(lines(), expected);
  EXPECT_EQ(doc->reporter.errorCount, 1u);
  EXPECT_EQ(documentStatus(doc), 2);
}

// Each message has its own order of fallbacks. MissingEndTagBefore tries the element, then the
// node at 5:2, then the lexer at 9:4. TrimEmptyElement skips the node and goes straight to the
// lexer. MissingStartTag takes the node's position, and without a node it uses the lexer even
// though the element at 3:7 is given. Descriptions of absent nodes are empty, which gives "</>"
// and "<>".
TEST_F(ReportFamilies, ElementPositionsFallBackToTheNodeAndThenToTheLexer) {
  reportTagWarning(&doc->reporter, nullptr, node.get(), MessageCode::MissingEndTagBefore);
  reportTagWarning(&doc->reporter, nullptr, nullptr, MessageCode::MissingEndTagBefore);
  reportTagWarning(&doc->reporter, nullptr, node.get(), MessageCode::TrimEmptyElement);
  reportTagWarning(&doc->reporter, element.get(), nullptr, MessageCode::MissingStartTag);
  // This comes last because the calls above need the lexer's position. With neither a node nor a
  // lexer the prefix is dropped and the line begins with the level.
  setLexer(doc, nullptr);
  reportTagWarning(&doc->reporter, nullptr, nullptr, MessageCode::MissingStartTag);
  const std::vector<std::string> expected = {
      "line 5 column 2 - Warning: missing </> before <b>",
      "line 9 column 4 - Warning: missing </> before ",
      "line 9 column 4 - Warning: trimming empty ",  // the element's position only
      "line 9 column 4 - Warning: missing <>",
      "Warning: missing <>",
  };
  EXPECT_EQ(lines(), expected);
}

// In the table this code reports the input stream's position, 11:6. With the stream taken away it
// falls back to the lexer at 9:4 and not to the node at 5:2. The attribute may be null because
// this text shows neither name nor value.
TEST_F(ReportFamilies, AttributeProblemsAtTheEndOfInputUseTheLexerWithoutAStream) {
  setInput(doc, nullptr);
  reportAttributeProblem(&doc->reporter, node.get(), nullptr,
                         MessageCode::UnexpectedEndOfFileInAttributes);
  EXPECT_EQ(lines(), std::vector<std::string>{
                         "line 9 column 4 - Warning: <b> end of file while parsing attributes"});
}

// Four ways for a text to be absent: a null entity, an attribute whose name and value are unset,
// no attribute at all, and a null attribute name. Each must print the word NULL in its place and
// still produce a complete line.
TEST_F(ReportFamilies, AbsentTextsAreShownAsNull) {
  NodeAttribute nameless;  // neither name nor value
  reportEntityProblem(&doc->reporter, MessageCode::UnknownEntity, nullptr);
  reportAttributeProblem(&doc->reporter, node.get(), &nameless, MessageCode::InvalidAttributeName);
  reportAttributeProblem(&doc->reporter, node.get(), nullptr, MessageCode::RepeatedAttribute);
  reportMissingAttribute(&doc->reporter, node.get(), nullptr);
  const std::vector<std::string> expected = {
      "line 9 column 4 - Warning: unescaped & or unknown entity \"NULL\"",
      "line 5 column 2 - Warning: <b> attribute name \"NULL\" (value=\"NULL\") is invalid",
      "line 5 column 2 - Warning: <b> dropping value \"NULL\" for repeated attribute \"NULL\"",
      "line 5 column 2 - Warning: <b> lacks \"NULL\" attribute",
  };
  EXPECT_EQ(lines(), expected);
}

// The name has 300 characters, so both limits cut it. The first limit keeps "<" and 62 more
// characters, 63 in all, and the second keeps "<" and 254, 255 in all. The closing ">" is lost in
// both, but the rest of the message follows uncut, since the limit applies to the description and
// not to the line.
TEST_F(ReportFamilies, AttributeFamiliesCutDescriptionsTo63AndTagFamiliesTo255Bytes) {
  LooseNode longNode(NodeKind::StartTag, std::string(300, 'x'), 2, 2);
  setOption("show-errors", "1000");
  reportAttributeProblem(&doc->reporter, longNode.get(), &attribute, MessageCode::UnknownAttribute);
  reportMissingAttribute(&doc->reporter, longNode.get(), "alt");
  // With no element given, the positions of these calls come from the long node at 2:2.
  reportTagWarning(&doc->reporter, nullptr, longNode.get(), MessageCode::CantBeNested);
  reportTagError(&doc->reporter, nullptr, longNode.get(), MessageCode::UnknownElement);
  reportNestingProblem(&doc->reporter, nullptr, longNode.get(), MessageCode::NestedEmphasis);
  reportReplacement(&doc->reporter, longNode.get(), node.get(), MessageCode::ReplacingElement);
  const std::string short63 = "<" + std::string(62, 'x');
  const std::string short255 = "<" + std::string(254, 'x');
  const std::vector<std::string> expected = {
      "line 2 column 2 - Warning: " + short63 + " unknown attribute \"href\"",
      "line 2 column 2 - Warning: " + short63 + " lacks \"alt\" attribute",
      "line 2 column 2 - Warning: " + short255 + " can't be nested",
      "line 2 column 2 - Error: " + short255 + " is not recognized!",
      "line 2 column 2 - Warning: nested emphasis " + short255,
      "line 2 column 2 - Warning: replacing " + short255 + " by <b>",
  };
  EXPECT_EQ(lines(), expected);
}

// The flag alone picks the verb: true gives "discarding", false gives "replacing". Character codes
// and numeric references are printed in decimal, while the UTF-8 and UTF-16 messages use
// hexadecimal after U+. The value 1114112 is 0x110000, one past the last Unicode code point.
TEST_F(ReportFamilies, EncodingProblemsNameTheActionAndTheCharacter) {
  struct Case {
    MessageCode code;
    uint32_t character;
    bool discarded;
    const char* expected;
  };
  const Case cases[] = {
      {MessageCode::VendorSpecificChars, 129, true, "discarding invalid character code 129"},
      {MessageCode::InvalidSgmlChars, 128, false, "replacing invalid character code 128"},
      {MessageCode::InvalidUtf8, 0x1F600, false,
       "replacing invalid UTF-8 bytes (char. code U+1F600)"},
      {MessageCode::InvalidUtf16, 0xD800, true,
       "discarding invalid UTF-16 surrogate pair (char. code U+D800)"},
      {MessageCode::InvalidNumericReference, 1114112, false,
       "replacing invalid numeric character reference 1114112"},
  };
  std::vector<std::string> expected;
  for (const Case& c : cases) {
    reportEncodingProblem(&doc->reporter, c.code, c.character, c.discarded);
    expected.push_back(std::string("line 9 column 4 - Warning: ") + c.expected);
  }
  EXPECT_EQ(lines(), expected);
}

// Hiding warnings must stop the output only. The advice bits and the counters are still updated,
// so a later summary or advice text can rely on them.
TEST_F(ReportFamilies, AdviceBitsAreSetEvenWhenTheMessageIsHidden) {
  setOption("show-warnings", "no");
  struct Case {
    MessageCode code;
    uint32_t bit;
  };
  const Case cases[] = {
      {MessageCode::VendorSpecificChars, 0x1},
      {MessageCode::InvalidSgmlChars, 0x2},
      {MessageCode::InvalidUtf8, 0x4},
      {MessageCode::InvalidUtf16, 0x8},
      {MessageCode::InvalidNumericReference, 0x40},
  };
  for (const Case& c : cases) {
    // Cleared before each report so that the comparison sees the bit of this code alone.
    doc->reporter.encodingAdvice = 0;
    reportEncodingProblem(&doc->reporter, c.code, 150, true);
    EXPECT_EQ(doc->reporter.encodingAdvice, c.bit) << int(c.code);
  }
  doc->reporter.encodingAdvice = 0;
  reportEncodingMismatch(&doc->reporter, MessageCode::EncodingMismatch, Encoding::Utf16be);
  EXPECT_EQ(doc->reporter.encodingAdvice, 0x10u);

  // Starting from 0x1 shows that the image map bit 0x8 is added to what is there, giving 0x9. The
  // unknown attribute reported next has no bit of its own and leaves the value as it was.
  doc->reporter.accessAdvice = 0x1;
  reportAttributeProblem(&doc->reporter, node.get(), &attribute, MessageCode::MissingImageMap);
  EXPECT_EQ(doc->reporter.accessAdvice, 0x9u);
  reportAttributeProblem(&doc->reporter, node.get(), &attribute, MessageCode::UnknownAttribute);
  EXPECT_EQ(doc->reporter.accessAdvice, 0x9u);

  EXPECT_EQ(output(), "");
  // Five encoding cases, one mismatch and two attribute reports make 8 warnings, counted although
  // none was written.
  EXPECT_EQ(doc->reporter.warningCount, std::size(cases) + 3);
}

// The option supplies the first name and the argument the second. For "raw" the text says
// "unknown" instead of a charset name. Building the first line with charsetName ties the message
// to that function's spelling.
TEST_F(ReportFamilies, MismatchNamesBothEncodingsByCharsetName) {
  setOption("input-encoding", "utf8");
  reportEncodingMismatch(&doc->reporter, MessageCode::EncodingMismatch, Encoding::Utf16le);
  setOption("input-encoding", "raw");
  reportEncodingMismatch(&doc->reporter, MessageCode::EncodingMismatch, Encoding::Utf8);
  const std::string prefix = "line 9 column 4 - Warning: specified input encoding (";
  const std::vector<std::string> expected = {
      prefix + charsetName(Encoding::Utf8) + ") does not match actual input encoding (" +
          charsetName(Encoding::Utf16le) + ")",
      prefix + "unknown) does not match actual input encoding (utf-8)",
  };
  EXPECT_EQ(lines(), expected);
}

// A code without a text must leave no trace: no line, not even an empty one, and no change to the
// warning count. The list mixes gaps inside the general range, such as 43 and 67, with 0 and with
// numbers from 1000 up.
TEST_F(ReportFamilies, CodesWithoutATextReportNothing) {
  for (int code : {0, 43, 67, 81, 90, 1006, 1000})
    reportTagWarning(&doc->reporter, element.get(), node.get(), MessageCode(code));
  EXPECT_EQ(output(), "");
  EXPECT_EQ(doc->reporter.warningCount, 0u);
}

// The null stands in the place of the reporter, and each function has to return before using it.
// All nine families are called, and reportAccessProblem as well, which the case table does not
// cover. The other arguments are valid, so the null reporter is the only reason for the silence.
TEST_F(ReportFamilies, NullDocumentIsIgnored) {
  reportEntityProblem(nullptr, MessageCode::UnknownEntity, "&x");
  reportEncodingProblem(nullptr, MessageCode::InvalidUtf8, 1, true);
  reportEncodingMismatch(nullptr, MessageCode::EncodingMismatch, Encoding::Utf8);
  reportAttributeProblem(nullptr, node.get(), &attribute, MessageCode::UnknownAttribute);
  reportMissingAttribute(nullptr, node.get(), "alt");
  reportNestingProblem(nullptr, element.get(), node.get(), MessageCode::NestedEmphasis);
  reportReplacement(nullptr, element.get(), node.get(), MessageCode::ReplacingElement);
  reportTagWarning(nullptr, element.get(), node.get(), MessageCode::MissingEndTag);
  reportTagError(nullptr, element.get(), node.get(), MessageCode::UnknownElement);
  reportAccessProblem(nullptr, node.get(), AccessCode(1001));
  EXPECT_EQ(output(), "");
}

}  // namespace
}  // namespace quarv::test
