#include "lexer/held_tags.h"

namespace quarv {
namespace {

bool isSvgOrMath(const TagDef* def) {
  return def && (def->id == TagId::Svg || def->id == TagId::Math);
}

}  // namespace

void noteForeignCandidate(Tree* tree, Node* node) {
  // An existing candidate keeps its serial: it is still the same node.
  tree->foreignCandidates.try_emplace(node, ++tree->candidateSerial);
  tree->candidateFilter[candidateFilterBit(node)] = true;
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
    node = node == top ? nullptr : node->next;
  }
  return true;
}

}  // namespace quarv
