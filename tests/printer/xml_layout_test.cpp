#include <gtest/gtest.h>

#include <string>

#include "print_fixture.h"

namespace quarv::test {
namespace {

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

TEST(PrintXml, CommentsStartOnANewLine) {
  PrintFixture fixture({{"input-xml", "yes"}});
  Node* doc = fixture.named(fixture.root(), "doc");
  fixture.text(doc, "text");
  fixture.node(doc, NodeKind::Comment, " c ");
  EXPECT_EQ(fixture.printXml(), "<doc>text\n<!-- c --></doc>\n");
}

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

TEST(PrintXml, PreservedContentKeepsCommentsSectionsAndTheirNewlines) {
  PrintFixture fixture({{"input-xml", "yes"}, {"indent", "yes"}});
  Node* p = fixture.named(fixture.root(), "p", {{"xml:space", "preserve"}});
  fixture.text(p, "a");
  fixture.node(p, NodeKind::Comment, " c ")->lineBreak = true;
  fixture.node(p, NodeKind::CDataSection, "<raw>");
  fixture.text(p, " b");
  EXPECT_EQ(fixture.printXml(), "<p xml:space=\"preserve\">a<!-- c -->\n<![CDATA[<raw>]]> b</p>\n");
}

TEST(PrintXml, AddXmlSpaceMarksElementsThatPreserveWhiteSpace) {
  PrintFixture fixture({{"input-xml", "yes"}, {"add-xml-space", "yes"}});
  fixture.text(fixture.named(fixture.root(), "xsl:text"), " a ");
  EXPECT_EQ(fixture.printXml(), "<xsl:text xml:space=\"preserve\"> a </xsl:text>\n");
}

}  // namespace
}  // namespace quarv::test
