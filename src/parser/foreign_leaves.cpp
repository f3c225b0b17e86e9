#include "parser/foreign_leaves.h"

#include "config/option_store.h"
#include "dictionaries/html5_tag_table.h"
#include "lexer/held_tags.h"
#include "parser/parser.h"

namespace quarv {
namespace {

// Visits the elements of the tree in document order without recursion; the
// visitor may empty a node but not move it. Foreign roots' children are not
// entered.
template <typename Visit>
void forEachForeignRoot(Node* root, Visit visit) {
  Node* node = root->firstChild;
  while (node) {
    if (isForeignRoot(node)) {
      visit(node);
    } else if (node->firstChild) {
      node = node->firstChild;
      continue;
    }
    while (node && !node->next) {
      node = node->parent;
      if (node == root) return;
    }
    if (node) node = node->next;
  }
}

// Tells whether a node stands in the tree with no foreign root above it, as
// a walk from the top that does not enter foreign roots would meet it. Each
// node's parents are climbed only as far as a node already answered for, so
// that all the questions together cost at most one visit per node.
class OpenPlaces {
 public:
  explicit OpenPlaces(const Node* top) { open_.emplace(top, true); }

  bool holds(const Node* node) {
    std::vector<const Node*> climbed;
    bool open = false;
    for (const Node* at = node->parent; at; at = at->parent) {
      if (const auto known = open_.find(at); known != open_.end()) {
        open = known->second;
        break;
      }
      climbed.push_back(at);
      if (isForeignRoot(at)) break;  // open stays false
    }
    // A node without a parent that is not the top is out of the tree.
    for (const Node* at : climbed) open_.emplace(at, open);
    return open;
  }

 private:
  // Whether the children of a node are met by the walk.
  std::unordered_map<const Node*, bool> open_;
};

// The set-aside content of a root that is not put back is never reachable
// again: its nodes must no longer count as candidates, as their parent may
// be freed memory.
void forgetCandidatesIn(Tree* tree, Node* first) {
  if (tree->foreignCandidates.empty()) return;
  for (Node* top = first; top; top = top->next) {
    Node* node = top;
    for (;;) {
      tree->foreignCandidates.erase(node);
      if (node->firstChild) {
        node = node->firstChild;
        continue;
      }
      while (node != top && !node->next) node = node->parent;
      if (node == top) break;
      node = node->next;
    }
  }
}

}  // namespace

std::vector<Node*> foreignRoots(Lexer* lexer) {
  std::vector<Node*> roots;
  if (lexer && lexer->isHtml5 && !lexer->tree->foreignCandidates.empty())
    forEachForeignRoot(&lexer->tree->root, [&](Node* root) { roots.push_back(root); });
  return roots;
}

// The candidates are every live node that was ever given an svg or math
// entry, so the roots are found among them without a walk over the tree.
ForeignLeaves::ForeignLeaves(Lexer* lexer) : lexer_(lexer) {
  if (!lexer || !lexer->isHtml5 || lexer->tree->foreignCandidates.empty()) return;
  OpenPlaces places(&lexer->tree->root);
  for (const auto& [root, serial] : lexer->tree->foreignCandidates) {
    if (!isForeignRoot(root) || !places.holds(root)) continue;
    if (!root->firstChild && !root->attributes) continue;
    setAside_.emplace(root, SetAside{root->firstChild, root->lastChild, root->attributes, serial});
    root->firstChild = root->lastChild = nullptr;
    root->attributes = nullptr;
  }
}

ForeignLeaves::~ForeignLeaves() {
  if (setAside_.empty()) return;
  Tree* tree = lexer_->tree;
  OpenPlaces places(&tree->root);
  for (const auto& [root, kept] : setAside_) {
    // A root that a pass freed is no candidate any more, or a new one in the
    // same memory.
    const auto candidate = tree->foreignCandidates.find(root);
    const bool live =
        candidate != tree->foreignCandidates.end() && candidate->second == kept.serial;
    if (!live || !isForeignRoot(root) || !places.holds(root)) {
      forgetCandidatesIn(tree, kept.firstChild);
      continue;
    }
    // Whatever a pass added goes after the foreign content.
    if (kept.attributes) {
      NodeAttribute* last = kept.attributes;
      while (last->next) last = last->next;
      last->next = root->attributes;
      root->attributes = kept.attributes;
    }
    if (kept.firstChild) {
      for (Node* child = kept.firstChild; child; child = child->next) child->parent = root;
      kept.lastChild->next = root->firstChild;
      if (root->firstChild)
        root->firstChild->prev = kept.lastChild;
      else
        root->lastChild = kept.lastChild;
      root->firstChild = kept.firstChild;
    }
  }
}

}  // namespace quarv
