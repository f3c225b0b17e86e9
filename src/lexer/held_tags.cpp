/*
 * Keeps a per-tree record of the element ids and the svg or math nodes that were seen, so that a
 * pass can skip a walk that would find nothing. tagNotesCoverTree checks that record against a
 * full walk.
 */
#include "lexer/held_tags.h"

#include "dictionaries/html5_tag_table.h"
#include "dictionaries/tag_table.h"

namespace quarv {
namespace {

bool isSvgOrMath(const TagDef* def) {
  return def && (def->id == TagId::Svg || def->id == TagId::Math);
}

}  // namespace

void noteForeignCandidate(Tree* tree, Node* node) {
  // An existing candidate keeps its serial: it is still the same node.
  tree->foreignCandidates.try_emplace(node, ++tree->candidateSerial);
  // forgetFreedNode tests this bit before erasing, so leaving it unset would keep a freed node's
  // pointer among the candidates.
  tree->candidateFilter[candidateFilterBit(node)] = true;
}

bool mayHoldTagWhere(const Tree* tree, bool (*test)(const TagDef* def)) {
  if (mayHoldTag(tree, TagId::Unknown)) return true;
  for (uint32_t id = 1; id < uint32_t(TagId::Count); ++id) {
    if (!tree->heldTags[id]) continue;
    // Either table's entry: the id means the same element in both.
    if (test(lookupTagById(TagId(id))) || test(lookupHtml5TagById(TagId(id)))) return true;
  }
  return false;
}

bool tagNotesCoverTree(const Tree* tree) {
  const Node* top = &tree->root;
  const Node* node = top->firstChild;
  while (node) {
    if (node->tagDef && !mayHoldTag(tree, node->tagDef->id)) return false;
    if (node->tagDef && node->implicit && !mayHoldInferred(tree, node->tagDef->id)) return false;
    if (isSvgOrMath(node->tagDef) && !tree->foreignCandidates.contains(const_cast<Node*>(node)))
      return false;
    if (node->firstChild) {
      node = node->firstChild;
      continue;
    }
    while (node != top && !node->next) node = node->parent;
    // The climb ends at the top when no subtree is left, which finishes the walk; otherwise node
    // has a sibling to go on with.
    node = node == top ? nullptr : node->next;
  }
  return true;
}

}  // namespace quarv
