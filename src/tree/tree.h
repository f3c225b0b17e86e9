// One document tree: the root, the memory its nodes, attributes and strings
// live in, and the character data its text nodes point into. Everything goes
// at once when the next input is parsed.
#pragma once

#include <bitset>
#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "tree/node.h"
#include "tree/node_arena.h"

namespace quarv {

// The style rules the repairs generate, each a class for one element name
// and one declaration text. They belong to the tree they were made for.
struct StyleRule {
  std::string elementName;
  std::string className;
  std::string declarations;
};

struct StyleRules {
  std::vector<StyleRule> rules;  // oldest first
  // Position in rules of each element name and declarations, joined by a NUL.
  std::unordered_map<std::string, std::size_t> index;
};

struct Tree {
  // More than the number of tag ids.
  static constexpr std::size_t kTagIdLimit = 256;
  static constexpr std::size_t kCandidateFilterBits = 1 << 16;
  NodeArena nodes;
  // Fields too rare to keep in every node: the element a coerced element
  // replaced, and columns too large for a node's own field.
  std::unordered_map<const Node*, const TagDef*> coercedFrom;
  std::unordered_map<const Node*, uint32_t> farColumns;
  // The node of each attribute that is a server block.
  std::unordered_map<const NodeAttribute*, Node*> attributeBlocks;
  Node root;
  // UTF-8 text of every token and node; c_str() keeps it NUL-terminated.
  std::string text;
  // Elements parsed as preformatted (pre and its kin) in this tree; while
  // there are none, no node can be inside one, and deep trees need no walk
  // up to find out.
  uint32_t preElements = 0;
  // The element entries its nodes were ever given, by tag id: a pass that
  // acts on some elements only has nothing to do while none was ever made.
  // Set wherever a node gets an entry; cleared only with the whole tree.
  std::bitset<kTagIdLimit> heldTags;
  // The same for the entries of nodes marked implicit (inferred, or made by
  // a repair).
  std::bitset<kTagIdLimit> inferredTags;
  // The nodes given an svg or math entry and not freed since, each with the
  // serial it got then (memory a freed node leaves is reused, and a serial
  // tells the new node from the old). The foreign roots are among them.
  std::unordered_map<Node*, uint32_t> foreignCandidates;
  uint32_t candidateSerial = 0;
  // A bit per hash of each candidate's address, so that freeing a node
  // rarely needs a look-up to find it is none.
  std::bitset<kCandidateFilterBits> candidateFilter;
  StyleRules styleRules;
  // Scratch list of the node freeing, empty between calls.
  std::vector<Node*> pendingFrees;
  // Never reset: generated class names count across inputs.
  uint32_t classCounter = 0;

  uint32_t textSize() const { return uint32_t(text.size()); }
  void reset() {
    root = Node{};
    nodes.reset();
    coercedFrom.clear();
    farColumns.clear();
    attributeBlocks.clear();
    text.clear();
    preElements = 0;
    heldTags.reset();
    inferredTags.reset();
    foreignCandidates.clear();
    candidateFilter.reset();
    styleRules = StyleRules{};
  }
};

// The element the node replaced when the repairer coerced it, else null.
inline const TagDef* coercedFrom(const Tree* tree, const Node* node) {
  if (!node || !node->coerced || !tree) return nullptr;
  const auto found = tree->coercedFrom.find(node);
  return found == tree->coercedFrom.end() ? nullptr : found->second;
}
void setCoercedFrom(Tree* tree, Node* node, const TagDef* tag);

// The column of the node's token, whatever its size.
inline uint32_t nodeColumn(const Tree* tree, const Node* node) {
  if (node->nearColumn != kFarColumn || !tree) return node->nearColumn;
  const auto found = tree->farColumns.find(node);
  return found == tree->farColumns.end() ? kFarColumn : found->second;
}
// setNodeColumn's path for columns the node cannot hold.
void setFarNodeColumn(Tree* tree, Node* node, uint32_t column);
// Inline: every token gets its column here.
inline void setNodeColumn(Tree* tree, Node* node, uint32_t column) {
  if (column < kFarColumn || !tree) {
    node->nearColumn = column < kFarColumn ? column : kFarColumn;
    return;
  }
  setFarNodeColumn(tree, node, column);
}

// The node of an attribute that is a server block, else null.
inline Node* attributeBlock(const Tree* tree, const NodeAttribute* attribute) {
  if (!attribute || attribute->block == ServerBlock::None || !tree) return nullptr;
  const auto found = tree->attributeBlocks.find(attribute);
  return found == tree->attributeBlocks.end() ? nullptr : found->second;
}
// Makes the attribute the given block (None with a null node: no block).
void setAttributeBlock(Tree* tree, NodeAttribute* attribute, ServerBlock kind, Node* node);

// Drops what the tree keeps for a node that is being freed.
inline void forgetNode(Tree* tree, const Node* node) {
  if (node->coerced) tree->coercedFrom.erase(node);
}
inline void forgetAttribute(Tree* tree, const NodeAttribute* attribute) {
  if (attribute->block != ServerBlock::None) tree->attributeBlocks.erase(attribute);
}

}  // namespace quarv
