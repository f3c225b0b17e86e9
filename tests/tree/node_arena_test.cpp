/*
 * Checks the arena that hands out node and attribute records and copies strings. A released record
 * must be handed out again with its fields back at their defaults, and live records and strings
 * must not disturb one another as the arena grows. In builds with the address sanitizer, a
 * released record must also be unreadable until it is reused.
 */
#include "tree/node_arena.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace quarv::test {
namespace {

TEST(NodeArena, AFreedRecordComesBackAsNew) {
  NodeArena arena;
  Node* node = arena.newNode();
  node->kind = NodeKind::StartTag;
  node->closed = node->implicit = node->lineBreak = node->coerced = true;
  node->nearColumn = 77;
  node->line = 5;
  node->textEnd = 9;
  NodeAttribute* attribute = arena.newAttribute();
  attribute->delimiter = '\'';
  attribute->block = ServerBlock::Php;
  arena.releaseNode(node);
  arena.releaseAttribute(attribute);

  const Node* again = arena.newNode();
  // Equal addresses prove that the record was recycled; with a fresh one the checks below would
  // say nothing about resetting.
  ASSERT_EQ(again, node);
  EXPECT_EQ(again->kind, NodeKind::Root);
  EXPECT_FALSE(again->closed || again->implicit || again->lineBreak || again->coerced);
  EXPECT_EQ(again->nearColumn, 0u);
  EXPECT_EQ(again->line, 0u);
  EXPECT_EQ(again->textEnd, 0u);
  EXPECT_EQ(again->parent, nullptr);
  const NodeAttribute* attributeAgain = arena.newAttribute();
  ASSERT_EQ(attributeAgain, attribute);
  EXPECT_EQ(attributeAgain->delimiter, '"');
  EXPECT_EQ(attributeAgain->block, ServerBlock::None);
}

// Records and strings of every size, across many blocks, stay apart, aligned
// and intact.
TEST(NodeArena, RecordsAndStringsAcrossManyBlocksStayIntact) {
  NodeArena arena;
  struct Made {
    Node* node;
    char* text;
    std::string expected;
  };
  std::vector<Made> made;
  for (uint32_t i = 0; i < 60000; ++i) {
    // Lengths cycle through 0 to 36, except at 19999, 39999 and 59999, where a string of over 5
    // MiB (5262879 bytes the first time) is mixed in among the small ones.
    const std::size_t length = i % 20000 == 19999 ? 5 * 1024 * 1024 + i : i % 37;
    std::string expected(length, char('a' + i % 26));
    Node* node = arena.newNode();
    node->line = i;
    made.push_back({node, arena.copyString(expected), std::move(expected)});
  }
  // Checking waits until everything has been made, so damage done by a later allocation to an
  // earlier record or string is found.
  for (uint32_t i = 0; i < made.size(); ++i) {
    ASSERT_EQ(reinterpret_cast<std::uintptr_t>(made[i].node) % alignof(Node), 0u);
    ASSERT_EQ(made[i].node->line, i);
    ASSERT_EQ(std::string(made[i].text), made[i].expected) << i;
  }
}

#if defined(__SANITIZE_ADDRESS__)
TEST(NodeArenaDeathTest, ReadingAFreedRecordIsCaught) {
  NodeArena arena;
  Node* node = arena.newNode();
  NodeAttribute* attribute = arena.newAttribute();
  arena.releaseNode(node);
  arena.releaseAttribute(attribute);
  // The volatile variable keeps the otherwise unused read from being optimised away.
  EXPECT_DEATH({ [[maybe_unused]] volatile auto line = node->line; }, "use-after-poison");
  EXPECT_DEATH({ [[maybe_unused]] auto* volatile name = attribute->name; }, "use-after-poison");
}
#endif

}  // namespace
}  // namespace quarv::test
