/*
 * Checks where the XML printer puts line breaks, indentation and wrapping by comparing whole
 * printed strings. Each test builds a tree through PrintFixture with input-xml on, prints it with
 * printXml and expects the exact bytes, including the final line end. The outcome turns on what an
 * element holds: element content is laid out on indented lines, mixed content keeps its children
 * on the line, and content under xml:space="preserve" is copied as it stands.
 */
#include <gtest/gtest.h>

#include <string>

#include "document/document.h"
#include "lexer/node_ops.h"
#include "print_fixture.h"

namespace quarv::test {
namespace {

// Each level adds two spaces, so the item inside group is indented by four. The last two forms
// differ by node kind: an EmptyTag prints as <item />, while a StartTag without children prints as
// a start and an end tag on one line.
TEST(PrintXml, ElementContentIndentedOneLevelPerElement) {
  PrintFixture fixture({{"input-xml", "yes"}, {"indent", "yes"}});
  Node* doc = fixture.named(fixture.root(), "doc");
  fixture.text(fixture.named(doc, "item"), "a");
  fixture.named(doc, "item")->kind = NodeKind::EmptyTag;
  fixture.text(fixture.named(fixture.named(doc, "group"), "item"), "b");
  fixture.named(doc, "e");
  EXPECT_EQ(fixture.printXml(),
            "<doc>\n  <item>a</item>\n  <item />\n  <group>\n    <item>b</item>\n  </group>\n"
            "  <e></e>\n</doc>\n");
}

TEST(PrintXml, MixedContentStaysAtTheElementsIndentation) {
  // Child elements of mixed content stay on the line: a line break there
  // would add a newline to the character data.
  PrintFixture fixture({{"input-xml", "yes"}, {"indent", "yes"}});
  Node* p = fixture.named(fixture.root(), "p");
  fixture.text(p, "Hello ");
  fixture.text(fixture.named(p, "b"), "world");
  fixture.text(p, " again");
  EXPECT_EQ(fixture.printXml(), "<p>Hello <b>world</b> again</p>\n");
}

// Whatever the printer adds between children comes back as white space on
// the next reading: in element content it is layout, in mixed content it
// would be character data, so nothing is added there.
TEST(PrintXml, LineBreaksAreAddedOnlyBetweenChildrenOfElementContent) {
  // Each case fills a doc element through build; a captureless lambda converts to the plain
  // function pointer.
  struct Case {
    const char* what;
    void (*build)(PrintFixture&, Node* doc);
    const char* expected;
  };
  const Case kCases[] = {
      {"a comment in element content starts a new line",
       [](PrintFixture& f, Node* doc) {
         f.named(doc, "e");
         f.node(doc, NodeKind::Comment, " c ");
       },
       "<doc>\n  <e></e>\n  <!-- c -->\n</doc>\n"},
      {"a comment in mixed content stays on the line",
       [](PrintFixture& f, Node* doc) {
         f.text(doc, "text");
         f.node(doc, NodeKind::Comment, " c ");
         f.named(doc, "e");
       },
       "<doc>text<!-- c --><e></e></doc>\n"},
      {"the newline a comment took is not followed by indentation",
       [](PrintFixture& f, Node* doc) {
         Node* p = f.named(doc, "p");
         f.text(p, "text");
         // The flag records a newline after the comment, which is printed. Spaces after it would
         // become part of the character data, so "more" is expected at column 0 although p itself
         // is indented.
         f.node(p, NodeKind::Comment, " c ")->lineBreak = true;
         f.text(p, "more");
       },
       "<doc>\n  <p>text<!-- c -->\nmore</p>\n</doc>\n"},
      {"a processing instruction in element content starts a new line",
       [](PrintFixture& f, Node* doc) {
         f.named(doc, "e");
         f.node(doc, NodeKind::ProcessingInstruction, " x")->elementName =
             copyDocumentString(f.doc()->lexer.get(), "pi");
         f.named(doc, "e");
       },
       "<doc>\n  <e></e>\n  <?pi x?>\n  <e></e>\n</doc>\n"},
      {"white space between every two elements is the layout's line break",
       [](PrintFixture& f, Node* doc) {
         // The white space nodes stand between all the children here, so they give way to the line
         // breaks of the layout and no extra space or blank line is printed.
         f.named(doc, "e");
         f.text(doc, " ");
         f.node(doc, NodeKind::Comment, " c ");
         f.text(doc, " ");
         f.named(doc, "e");
       },
       "<doc>\n  <e></e>\n  <!-- c -->\n  <e></e>\n</doc>\n"},
      {"two elements without white space between them make it mixed",
       [](PrintFixture& f, Node* doc) {
         // The last two elements touch, so a line break between them would be new character data.
         // The whole element is then treated as mixed, and the one space is printed as it is.
         f.named(doc, "e");
         f.text(doc, " ");
         f.named(doc, "e");
         f.named(doc, "e");
       },
       "<doc><e></e> <e></e><e></e></doc>\n"},
  };
  for (const Case& c : kCases) {
    // A new fixture per case keeps the trees apart, since build appends to the root's doc element.
    PrintFixture fixture({{"input-xml", "yes"}, {"indent", "yes"}});
    c.build(fixture, fixture.named(fixture.root(), "doc"));
    EXPECT_EQ(fixture.printXml(), c.expected) << c.what;
  }
}

// Indentation is on, yet the para start tag is expected at column 0 and its inner spaces, tab and
// newlines unchanged. The layout resumes with the note element, which is indented by two again.
TEST(PrintXml, PreservedContentComesOutByteForByte) {
  PrintFixture fixture({{"input-xml", "yes"}, {"indent", "yes"}});
  Node* doc = fixture.named(fixture.root(), "doc");
  Node* para = fixture.named(doc, "para", {{"xml:space", "preserve"}});
  fixture.text(para, "  two  spaces\n\tand a tab ");
  fixture.text(fixture.named(para, "b"), " bold ");
  fixture.text(para, "\n");
  fixture.text(fixture.named(doc, "note"), "x");
  EXPECT_EQ(fixture.printXml(),
            "<doc>\n<para xml:space=\"preserve\">  two  spaces\n\tand a tab <b> bold </b>\n"
            "</para>\n  <note>x</note>\n</doc>\n");
}

TEST(PrintXml, PreservedContentIsNeverWrapped) {
  constexpr const char* kText = "aaa bbb ccc ddd eee fff ggg";
  struct Case {
    const char* space;  // null: no xml:space
    const char* expected;
  };
  // With wrap at 20, "<p>aaa bbb ccc ddd" takes 18 columns and " eee" would make it 22, so the
  // second case breaks after ddd. The first holds the same words and stays on one line.
  const Case cases[] = {
      {"preserve", "<p xml:space=\"preserve\">aaa bbb ccc ddd eee fff ggg</p>\n"},
      {nullptr, "<p>aaa bbb ccc ddd\neee fff ggg</p>\n"},
  };
  for (const Case& c : cases) {
    PrintFixture fixture({{"input-xml", "yes"}, {"wrap", "20"}});
    Node* p = fixture.named(fixture.root(), "p");
    if (c.space) fixture.attribute(p, "xml:space", c.space);
    fixture.text(p, kText);
    EXPECT_EQ(fixture.printXml(), c.expected);
  }
}

// The newline after the comment comes from its lineBreak flag alone; indent adds nothing around
// the comment or the section. The section's "<raw>" is written without escaping.
TEST(PrintXml, PreservedContentKeepsCommentsSectionsAndTheirNewlines) {
  PrintFixture fixture({{"input-xml", "yes"}, {"indent", "yes"}});
  Node* p = fixture.named(fixture.root(), "p", {{"xml:space", "preserve"}});
  fixture.text(p, "a");
  fixture.node(p, NodeKind::Comment, " c ")->lineBreak = true;
  fixture.node(p, NodeKind::CDataSection, "<raw>");
  fixture.text(p, " b");
  EXPECT_EQ(fixture.printXml(), "<p xml:space=\"preserve\">a<!-- c -->\n<![CDATA[<raw>]]> b</p>\n");
}

// The tree holds no xml:space attribute, so the one in the output is added because of the option.
// The spaces around "a" survive as well.
TEST(PrintXml, AddXmlSpaceMarksElementsThatPreserveWhiteSpace) {
  PrintFixture fixture({{"input-xml", "yes"}, {"add-xml-space", "yes"}});
  fixture.text(fixture.named(fixture.root(), "xsl:text"), " a ");
  EXPECT_EQ(fixture.printXml(), "<xsl:text xml:space=\"preserve\"> a </xsl:text>\n");
}

}  // namespace
}  // namespace quarv::test
