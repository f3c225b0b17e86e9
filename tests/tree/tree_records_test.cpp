/*
 * Checks the facts that belong to a node or attribute but are reached through the tree: far
 * columns, the tag an element was coerced from, and server blocks held by attributes. Freed
 * records are reused at the same address, so anything the tree still held for an old record would
 * turn up on the new one. The tests therefore free a record, make another and first assert that
 * the address is the same. Shared names and the freeing of whole subtrees are covered as well.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <set>

#include "dictionaries/tag_dictionary.h"
#include "dictionaries/tag_table.h"
#include "document/document.h"
#include "lexer/lexer.h"
#include "lexer/node_ops.h"
#include "parser/tree_ops.h"
#include "support/document_runner.h"
#include "tree/tree.h"

namespace quarv::test {
namespace {

class TreeRecords : public ::testing::Test {
 protected:
  // The parse leaves behind the lexer and tree that the tests go on using. A fatal failure here
  // keeps the test body from running without them.
  void SetUp() override { ASSERT_GE(run.parse("<p>x</p>"), 0); }
  Lexer* lexer() { return run.doc()->lexer.get(); }
  Tree* tree() { return &run.doc()->tree; }

  DocumentRun run;
};

TEST_F(TreeRecords, ColumnsOfEverySizeAreKeptExactly) {
  // The largest value, 2000000000, still fits the lexer's signed 32-bit column, so the cast below
  // does not change it.
  const uint32_t columns[] = {0,        1,          80, kFarColumn - 1, kFarColumn, kFarColumn + 1,
                              1u << 24, 2000000000u};
  for (const uint32_t column : columns) {
    lexer()->line = 3;
    lexer()->column = int32_t(column);
    const Node* node = newNode(lexer());
    EXPECT_EQ(node->line, 3u);
    EXPECT_EQ(nodeColumn(tree(), node), column);
  }
}

TEST_F(TreeRecords, AReusedRecordForgetsItsFarColumn) {
  lexer()->column = int32_t(kFarColumn + 40);
  Node* far = newNode(lexer());
  freeNode(lexer(), far);
  // The second use has a near column on purpose: it must read 12, not the kFarColumn + 40 of the
  // record's former life. The third node then shows that far columns still work afterwards.
  lexer()->column = 12;
  const Node* near = newNode(lexer());
  ASSERT_EQ(near, far) << "the freed record is reused";
  EXPECT_EQ(nodeColumn(tree(), near), 12u);
  lexer()->column = int32_t(kFarColumn + 7);
  const Node* farAgain = newNode(lexer());
  EXPECT_EQ(nodeColumn(tree(), farAgain), kFarColumn + 7);
}

TEST_F(TreeRecords, CoercedFromIsKeptUntilTheNodeIsFreed) {
  const TagDef* dir = tagForId(lexer()->tags, TagId::Dir);
  const TagDef* ul = tagForId(lexer()->tags, TagId::Ul);
  Node* node = inferElement(lexer(), TagId::Ul);
  Node* other = inferElement(lexer(), TagId::Ul);
  EXPECT_EQ(coercedFrom(tree(), node), nullptr);
  setCoercedFrom(tree(), node, dir);
  setCoercedFrom(tree(), other, ul);
  EXPECT_EQ(coercedFrom(tree(), node), dir);
  EXPECT_EQ(coercedFrom(tree(), other), ul);
  // Setting null takes the entry back, after which the node reads as never coerced.
  setCoercedFrom(tree(), other, nullptr);
  EXPECT_EQ(coercedFrom(tree(), other), nullptr);

  freeNode(lexer(), node);
  // The address serves only as a key here. If the entry stayed, the next element made at this
  // address would seem to be coerced from dir.
  EXPECT_FALSE(tree()->coercedFrom.contains(node));
  const Node* reused = inferElement(lexer(), TagId::Ul);
  ASSERT_EQ(reused, node) << "the freed record is reused";
  EXPECT_EQ(coercedFrom(tree(), reused), nullptr);
}

TEST_F(TreeRecords, LoweringASharedNameLeavesItsOtherHoldersAlone) {
  Node* source = newNode(lexer());
  source->kind = NodeKind::StartTag;
  source->elementName = copyDocumentString(lexer(), "FooBar");
  Node* clone = cloneNode(lexer(), source);
  Node* paragraph = inferElement(lexer(), TagId::P);
  Node* sameName = inferElement(lexer(), TagId::P);
  struct Case {
    Node* lowered;
    const char* expected;
  };
  const Case cases[] = {{clone, "foobar"}, {paragraph, "p"}};
  // Lowering must not write into characters that another holder reads. The clone becomes "foobar"
  // while its source keeps "FooBar", and lowering "p", which has nothing to change, must leave the
  // other paragraph and the tag table intact.
  for (const Case& c : cases) {
    lowerElementName(lexer(), c.lowered);
    EXPECT_STREQ(c.lowered->elementName, c.expected);
  }
  EXPECT_STREQ(source->elementName, "FooBar");
  EXPECT_STREQ(sameName->elementName, "p");
  EXPECT_STREQ(tagForId(lexer()->tags, TagId::P)->name, "p");

  NodeAttribute* known = addAttribute(lexer(), source, "title", "t");
  NodeAttribute* unknown = addAttribute(lexer(), source, "DataX", "d");
  NodeAttribute* sharing = newAttribute(lexer());
  // Both attributes now point at the same characters, so lowering one in place would change the
  // other as well.
  sharing->name = unknown->name;
  lowerAttributeName(lexer(), known);
  lowerAttributeName(lexer(), sharing);
  EXPECT_STREQ(known->name, "title");
  EXPECT_STREQ(sharing->name, "datax");
  EXPECT_STREQ(unknown->name, "DataX");
}

TEST_F(TreeRecords, ACloneHasItsOwnServerBlocksAndFreeingItForgetsThem) {
  Node* element = inferElement(lexer(), TagId::P);
  struct Case {
    ServerBlock kind;
    NodeKind blockKind;
  };
  const Case cases[] = {{ServerBlock::Asp, NodeKind::AspSection},
                        {ServerBlock::Php, NodeKind::PhpSection}};
  for (const Case& c : cases) {
    Node* block = newNode(lexer());
    block->kind = c.blockKind;
    NodeAttribute* attribute = newAttribute(lexer());
    setAttributeBlock(tree(), attribute, c.kind, block);
    appendAttribute(element, attribute);
  }
  Node* clone = cloneNode(lexer(), element);
  const NodeAttribute* original = element->attributes;
  const NodeAttribute* copy = clone->attributes;
  for (const Case& c : cases) {
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->block, c.kind);
    const Node* copiedBlock = attributeBlock(tree(), copy);
    ASSERT_NE(copiedBlock, nullptr);
    // The clone needs blocks of its own: were they shared, freeing the clone would take the
    // element's blocks with it.
    EXPECT_NE(copiedBlock, attributeBlock(tree(), original));
    EXPECT_EQ(copiedBlock->kind, c.blockKind);
    original = original->next;
    copy = copy->next;
  }
  const std::size_t kept = tree()->attributeBlocks.size();
  freeNode(lexer(), clone);
  // The clone held two blocks, one per case, so exactly two entries go and those of the original
  // element stay.
  EXPECT_EQ(tree()->attributeBlocks.size(), kept - 2);
  for (const NodeAttribute* attribute = element->attributes; attribute; attribute = attribute->next)
    EXPECT_NE(attributeBlock(tree(), attribute), nullptr);
}

// Freeing walks a subtree with a list the tree keeps; a server block met on
// the way is freed by a call of its own on top of that list. Every record
// must come back exactly once, and the list must be left empty.
TEST_F(TreeRecords, FreeingASubtreeGivesBackEachRecordOnce) {
  std::set<const Node*> made;
  // Makes a span, hangs it under the parent if there is one, and notes its address for the
  // comparison after the free.
  auto element = [&](Node* parent) {
    Node* node = inferElement(lexer(), TagId::Span);
    if (parent) appendChild(parent, node);
    made.insert(node);
    return node;
  };
  Node* top = element(nullptr);
  Node* deep = top;
  for (int level = 0; level < 50; ++level) deep = element(deep);
  for (int sibling = 0; sibling < 5; ++sibling) element(top);
  Node* withBlock = element(element(top));
  Node* block = newNode(lexer());
  block->kind = NodeKind::AspSection;
  made.insert(block);
  // The block gets a child, so freeing it is a walk of its own and not just one record.
  element(block);
  NodeAttribute* attribute = newAttribute(lexer());
  setAttributeBlock(tree(), attribute, ServerBlock::Asp, block);
  appendAttribute(withBlock, attribute);

  freeNode(lexer(), top);
  EXPECT_TRUE(tree()->pendingFrees.empty());
  EXPECT_FALSE(tree()->attributeBlocks.contains(attribute));
  std::set<const Node*> reused;
  // There are 60 records: the top, 50 nested, 5 siblings, 2 around the attribute, the block and
  // its child. The next 60 new nodes must be exactly these, so a lost record leaves a gap in the
  // set. A 61st node from the set would mean that one had been put back twice.
  for (std::size_t i = 0; i < made.size(); ++i) reused.insert(newNode(lexer()));
  EXPECT_EQ(reused, made);
  EXPECT_FALSE(made.contains(newNode(lexer()))) << "no record was given back twice";
}

}  // namespace
}  // namespace quarv::test
