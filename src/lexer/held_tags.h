// What a tree's nodes were ever made of, for passes that can tell from it
// that a walk would find nothing: the element entries given to its nodes,
// and the nodes that may be svg or math roots. Every place that gives a node
// its entry notes it here; freeing a node forgets it.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "dictionaries/tag_def.h"
#include "dictionaries/tag_id.h"
#include "tree/tree.h"

namespace quarv {

static_assert(std::size_t(TagId::Count) <= Tree::kTagIdLimit);

void noteForeignCandidate(Tree* tree, Node* node);

// Call after giving the node its entry (or a new one), and after marking it
// implicit.
inline void noteTagDef(Tree* tree, Node* node) {
  const TagDef* def = node->tagDef;
  if (!def) return;
  tree->heldTags[std::size_t(def->id)] = true;
  if (node->implicit) tree->inferredTags[std::size_t(def->id)] = true;
  if (def->id == TagId::Svg || def->id == TagId::Math) noteForeignCandidate(tree, node);
}
// The bit of the tree's candidate filter that stands for the node.
inline std::size_t candidateFilterBit(const Node* node) {
  const uint64_t hash = uint64_t(reinterpret_cast<uintptr_t>(node) >> 3) * 0x9E3779B97F4A7C15u;
  return std::size_t(hash >> 48) % Tree::kCandidateFilterBits;
}
// Call before the node's memory is released.
inline void forgetFreedNode(Tree* tree, Node* node) {
  if (!tree->foreignCandidates.empty() && tree->candidateFilter[candidateFilterBit(node)])
    tree->foreignCandidates.erase(node);
}

// False only if no node of the tree was ever given that element's entry.
inline bool mayHoldTag(const Tree* tree, TagId id) {
  return tree->heldTags[std::size_t(id)];
}
inline bool mayHoldAnyTag(const Tree* tree, std::initializer_list<TagId> ids) {
  for (TagId id : ids)
    if (mayHoldTag(tree, id)) return true;
  return false;
}
// False only if no node of the tree was ever given an entry that passes the
// test; entries without an id (declared, custom, XML) count as passing.
bool mayHoldTagWhere(const Tree* tree, bool (*test)(const TagDef* def));
// The same for implicit nodes.
inline bool mayHoldInferred(const Tree* tree, TagId id) {
  return tree->inferredTags[std::size_t(id)];
}
inline bool mayHoldAnyInferred(const Tree* tree) {
  return tree->inferredTags.any();
}

// Whether every node under the root has its entry noted and every node with
// an svg or math entry is a candidate; for self-checks of instrumented
// builds.
bool tagNotesCoverTree(const Tree* tree);

}  // namespace quarv
