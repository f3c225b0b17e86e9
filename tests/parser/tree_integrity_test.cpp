/*
 * Damages one link at a time in a parsed tree and expects both checkTreeIntegrity and
 * checkedWrittenVersions to notice. Each kind of damage pairs a test that selects suitable nodes
 * with a function that changes one pointer, and it is tried on every node selected. The tree is
 * shared by all rounds, so each round must restore its node before the next begins.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

#include "document/document.h"
#include "lexer/node_ops.h"
#include "parser/parser.h"
#include "support/document_runner.h"

namespace quarv {
namespace {

// Every node under the root in document order.
std::vector<Node*> nodesOf(Node* root) {
  std::vector<Node*> nodes;
  std::vector<Node*> pending;
  // Children are pushed last to first so that the first one is popped first. For A with child A1,
  // followed by B, the result is A, A1, B. The root itself is left out.
  for (Node* child = root->lastChild; child; child = child->prev) pending.push_back(child);
  while (!pending.empty()) {
    Node* node = pending.back();
    pending.pop_back();
    nodes.push_back(node);
    for (Node* child = node->lastChild; child; child = child->prev) pending.push_back(child);
  }
  return nodes;
}

// A node of the parsed page: the first, last or a middle child of its
// parent, a leaf or an element with children, at the top or deep down.
struct Break {
  const char* name;
  std::function<bool(const Node*)> picks;
  // May change only fields of the node it is given, since the test restores that node alone.
  std::function<void(Node*)> breaks;
};

bool isFirstChild(const Node* node) {
  return !node->prev;
}
bool isLastChild(const Node* node) {
  return !node->next;
}
bool isMiddleChild(const Node* node) {
  return node->prev && node->next;
}

TEST(TreeIntegrity, FindsEveryBrokenLinkWhereverItIs) {
  test::DocumentRun run;
  // The first paragraph has five children, text and elements in turn, which supplies first, middle
  // and last children.
  ASSERT_GE(
      run.parse("<title>t</title><div><p>one <b>two</b> three <i>four</i> five</p><ul><li>a<li>b "
                "<i>c</i></ul></div><p>last <em>words</em>"),
      0);
  Lexer* lexer = run.doc()->lexer.get();
  ASSERT_TRUE(checkTreeIntegrity(lexer));
  const std::optional<VersionMask> writtenVersionsBefore = checkedWrittenVersions(lexer);
  ASSERT_TRUE(writtenVersionsBefore.has_value());
  // A real node outside the tree, so a link to it is wrong but can still be followed.
  Node* dangling = newNode(lexer);
  // The skipping cases need two siblings on that side: among A, B and C, the prev of C becomes A,
  // or the next of A becomes C.
  const std::vector<Break> breaks = {
      {"parent of a first child", isFirstChild, [&](Node* n) { n->parent = dangling; }},
      {"parent of a middle child", isMiddleChild, [&](Node* n) { n->parent = dangling; }},
      {"parent of a last child", isLastChild, [&](Node* n) { n->parent = dangling; }},
      {"prev of a first child", isFirstChild, [&](Node* n) { n->prev = dangling; }},
      {"prev of a later child", [](const Node* n) { return n->prev && n->prev->prev; },
       [](Node* n) { n->prev = n->prev->prev; }},
      {"next skips a sibling", [](const Node* n) { return n->next && n->next->next; },
       [](Node* n) { n->next = n->next->next; }},
      {"lastChild of a parent", [](const Node* n) { return n->firstChild && n->firstChild->next; },
       [](Node* n) { n->lastChild = n->firstChild; }},
      {"lastChild of a leaf", [](const Node* n) { return !n->firstChild; },
       [&](Node* n) { n->lastChild = dangling; }},
  };
  for (const Break& broken : breaks) {
    int tried = 0;
    // The nodes are collected before any damage, so the loop does not depend on a broken link.
    for (Node* node : nodesOf(&run.doc()->tree.root)) {
      if (!broken.picks(node)) continue;
      SCOPED_TRACE(broken.name);
      const Node saved = *node;
      broken.breaks(node);
      EXPECT_FALSE(checkTreeIntegrity(lexer)) << "node on line " << node->line;
      // The walk that works out the written versions checks the same links.
      EXPECT_FALSE(checkedWrittenVersions(lexer).has_value()) << "node on line " << node->line;
      *node = saved;
      // Stops the test here, because a tree left damaged would make every later expectation pass
      // for the wrong reason.
      ASSERT_TRUE(checkTreeIntegrity(lexer));
      ASSERT_EQ(checkedWrittenVersions(lexer), writtenVersionsBefore);
      ++tried;
    }
    // Requires at least two nodes for each kind, so that no kind passes untried or at a single
    // place.
    EXPECT_GT(tried, 1) << broken.name;
  }
}

}  // namespace
}  // namespace quarv
