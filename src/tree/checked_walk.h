// A walk over a tree that checks its links as it goes: each node is reached
// through its previous sibling's next or its parent's firstChild, so its
// parent and prev links are checked against where the walk came from, and a
// parent's lastChild once its children end. Passes that must look at every
// node anyway do it in this walk, and the tree is checked at no extra cost.
#pragma once

#include "tree/node.h"

namespace quarv {

// Visits every node below top once, in document order, each after its own
// links were found sound; false at the first link that disagrees (the nodes
// visited until then have been). Without recursion: the tree may be deeper
// than any stack.
template <typename Visit>
bool visitCheckedTree(const Node* top, Visit&& visit) {
  if (!top) return true;
  const Node* parent = top;
  const Node* previous = nullptr;
  const Node* current = top->firstChild;
  for (;;) {
    if (current) {
      if (current->parent != parent || current->prev != previous) return false;
      visit(current);
      parent = current;
      previous = nullptr;
      current = current->firstChild;
      continue;
    }
    if (parent->lastChild != previous) return false;
    if (parent == top) return true;
    previous = parent;
    current = parent->next;
    parent = parent->parent;
  }
}

}  // namespace quarv
