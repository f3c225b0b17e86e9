#include "parser/foreign_leaves.h"

#include "config/option_store.h"
#include "dictionaries/html5_tag_table.h"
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

}  // namespace

std::vector<Node*> foreignRoots(Lexer* lexer) {
  std::vector<Node*> roots;
  if (lexer && lexer->isHtml5)
    forEachForeignRoot(&lexer->tree->root, [&](Node* root) { roots.push_back(root); });
  return roots;
}

ForeignLeaves::ForeignLeaves(Lexer* lexer) : lexer_(lexer) {
  if (!lexer || !lexer->isHtml5) return;
  forEachForeignRoot(&lexer->tree->root, [&](Node* root) {
    if (!root->firstChild && !root->attributes) return;
    setAside_.emplace(root, SetAside{root->firstChild, root->lastChild, root->attributes});
    root->firstChild = root->lastChild = nullptr;
    root->attributes = nullptr;
  });
}

ForeignLeaves::~ForeignLeaves() {
  if (setAside_.empty()) return;
  forEachForeignRoot(&lexer_->tree->root, [&](Node* root) {
    const auto found = setAside_.find(root);
    if (found == setAside_.end()) return;
    const SetAside& kept = found->second;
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
    setAside_.erase(found);
  });
}

}  // namespace quarv
