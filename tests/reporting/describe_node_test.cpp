/*
 * Checks the short text by which messages refer to a node, and how it is cut to a given buffer
 * size. LooseNode supplies nodes that belong to no tree, so the result depends only on kind, name
 * and size.
 */
#include <gtest/gtest.h>

#include <string>

#include "report_fixture.h"
#include "reporting/messages.h"
#include "tree/node.h"

namespace quarv::test {
namespace {

TEST(ReportDescribeNode, DescribesEachKindOfNode) {
  struct Case {
    NodeKind kind;
    const char* name;
    const char* expected;
  };
  const Case cases[] = {
      {NodeKind::StartTag, "td", "<td>"},
      {NodeKind::EmptyTag, "br", "<br>"},
      {NodeKind::EndTag, "table", "</table>"},
      {NodeKind::DocTypeDecl, "html", "<!DOCTYPE>"},
      {NodeKind::Text, "", "plain text"},
      {NodeKind::XmlDeclaration, "", "XML declaration"},
      {NodeKind::ProcessingInstruction, "xml-stylesheet", "xml-stylesheet"},
      {NodeKind::ProcessingInstruction, "", ""},
      {NodeKind::Comment, "", ""},
      {NodeKind::CDataSection, "", ""},
      {NodeKind::MarkedSection, "", ""},
      {NodeKind::AspSection, "", ""},
      {NodeKind::JsteSection, "", ""},
      {NodeKind::PhpSection, "", ""},
      {NodeKind::Root, "", ""},
      {NodeKind::StartTag, "", "<>"},
      {NodeKind::EndTag, "", "</>"},
  };
  // Tags with an empty name still get their brackets, while kinds without a description give an
  // empty string. A processing instruction is described by its bare name.
  for (const Case& c : cases) {
    LooseNode node(c.kind, c.name);
    EXPECT_EQ(describeNode(node.get(), kTagDescriptionSize), c.expected)
        << int(c.kind) << " " << c.name;
  }
  EXPECT_EQ(describeNode(nullptr, kTagDescriptionSize), "");
}

// The size counts a terminating byte, so at most size - 1 characters remain. "plain text" has 10
// and fits whole in 11, but 6 leaves "plain"; sizes 1 and 0 both give an empty string. A long name
// loses its closing ">" because the cut is made at the end.
TEST(ReportDescribeNode, CutsTheDescriptionToTheBufferSize) {
  const std::string name(300, 'n');
  LooseNode start(NodeKind::StartTag, name);
  LooseNode end(NodeKind::EndTag, name);
  LooseNode text(NodeKind::Text, "");

  EXPECT_EQ(describeNode(start.get(), kAttributeDescriptionSize), "<" + std::string(62, 'n'));
  EXPECT_EQ(describeNode(start.get(), kTagDescriptionSize), "<" + std::string(254, 'n'));
  EXPECT_EQ(describeNode(end.get(), kTagDescriptionSize), "</" + std::string(253, 'n'));
  EXPECT_EQ(describeNode(text.get(), 6), "plain");
  EXPECT_EQ(describeNode(text.get(), 11), "plain text");
  EXPECT_EQ(describeNode(text.get(), 1), "");
  EXPECT_EQ(describeNode(text.get(), 0), "");
}

}  // namespace
}  // namespace quarv::test
