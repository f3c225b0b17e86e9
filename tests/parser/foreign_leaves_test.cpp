#include "parser/foreign_leaves.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "document/document.h"
#include "lexer/node_ops.h"
#include "parser/parser.h"
#include "parser/tree_ops.h"
#include "support/document_runner.h"

namespace quarv {
namespace {

constexpr const char* kPage = "<!DOCTYPE html><title>t</title>";

Node* firstOf(Node* top, TagId id) {
  for (Node* node = top->firstChild; node;) {
    if (nodeIs(node, id)) return node;
    if (node->firstChild) {
      node = node->firstChild;
      continue;
    }
    while (node != top && !node->next) node = node->parent;
    node = node == top ? nullptr : node->next;
  }
  return nullptr;
}

// Wherever the parser put a root (in text, in a cell or moved out of a
// table's rows, after formatting a block closed, in list content, in a
// heading a block splits), it is set aside while the leaves last and comes
// back whole; a root inside another is content.
TEST(ForeignLeaves, SetsEveryRootAsideAndPutsItBack) {
  const std::vector<std::string> bodies = {
      "<p>a <svg viewBox='0 0 2 2'><circle r='1'/></svg> b <math><mi>x</mi></math></p>",
      "<table><tr><td><svg><g><rect/></g></svg></td></tr><svg id=s><path/></svg></table>",
      "<b><p>one<svg width=1><line/></svg></b>two<svg><svg><a/></svg></svg>",
      "<ul><svg height=2><text>t</text></svg><li><math display=block><mn>1</mn></math></ul>",
      "<h1>head <svg class=i><use/></svg><div>block <math><mi>y</mi></math></div> tail</h1>",
  };
  for (const std::string& body : bodies) {
    SCOPED_TRACE(body);
    test::DocumentRun run;
    ASSERT_GE(run.parse(kPage + body), 0);
    Lexer* lexer = run.doc()->lexer.get();
    const std::string before = run.tree();
    const std::vector<Node*> roots = foreignRoots(lexer);
    ASSERT_GE(roots.size(), 2u);
    for (const Node* root : roots) ASSERT_TRUE(root->firstChild || root->attributes);
    {
      const ForeignLeaves leaves(lexer);
      for (const Node* root : foreignRoots(lexer)) {
        EXPECT_FALSE(root->firstChild);
        EXPECT_FALSE(root->attributes);
      }
    }
    EXPECT_EQ(run.tree(), before);
  }
}

// What passes do to a root while its content is set aside: moved, the root
// gets its content back where it now stands; put inside another root, it is
// no root and keeps what it has; freed, its content goes nowhere, not even
// into a new root made in the same memory.
TEST(ForeignLeaves, PutsContentBackOnlyIntoTheRootsStillInTheTree) {
  test::DocumentRun run;
  ASSERT_GE(run.parse(std::string(kPage) +
                      "<p id=one><svg id=a><rect/></svg></p><p id=two><math id=b><mi>x</mi>"
                      "</math></p><p id=three><svg id=c><circle/></svg></p>"),
            0);
  Lexer* lexer = run.doc()->lexer.get();
  Node* body = firstOf(&run.doc()->tree.root, TagId::Body);
  ASSERT_TRUE(body);
  std::vector<Node*> roots = foreignRoots(lexer);
  ASSERT_EQ(roots.size(), 3u);
  Node* moved = roots[0];
  Node* nested = roots[1];
  Node* freed = roots[2];
  Node* made = nullptr;
  {
    const ForeignLeaves leaves(lexer);
    detachNode(moved);
    appendChild(body, moved);
    detachNode(nested);
    appendChild(moved, nested);
    discardNode(lexer, freed);
    made = inferElement(lexer, TagId::Svg);
    appendChild(body, made);
  }
  ASSERT_EQ(made, freed) << "the new root should take the freed root's memory";
  EXPECT_EQ(body->lastChild, made);
  EXPECT_FALSE(made->firstChild);
  EXPECT_FALSE(made->attributes);
  // The moved root's own content first, then what was added to it.
  ASSERT_TRUE(moved->firstChild);
  EXPECT_TRUE(nodeIsElement(moved->firstChild));
  EXPECT_STREQ(moved->firstChild->elementName, "rect");
  EXPECT_EQ(moved->lastChild, nested);
  EXPECT_TRUE(moved->attributes);
  EXPECT_FALSE(nested->firstChild);
  EXPECT_FALSE(nested->attributes);
  EXPECT_TRUE(checkTreeIntegrity(lexer));
  // Later leaves see the tree as it is now.
  const std::string after = run.tree();
  { const ForeignLeaves leaves(lexer); }
  EXPECT_EQ(run.tree(), after);
}

}  // namespace
}  // namespace quarv
