// Emphasis clean-ups that run for every HTML document: nested b and i
// elements collapse, and, under logical-emphasis, i and b become em and
// strong.
#include "cleaner/cleaner.h"
#include "cleaner/cleaner_context.h"
#include "cleaner/node_edits.h"
#include "config/option_store.h"
#include "lexer/held_tags.h"
#include "lexer/node_ops.h"

namespace quarv {
namespace {

bool repeatsParentEmphasis(const Node* node) {
  return (nodeIs(node, TagId::B) && nodeIs(node->parent, TagId::B)) ||
         (nodeIs(node, TagId::I) && nodeIs(node->parent, TagId::I));
}

// Over node and its following siblings. The children of a removed element
// are examined in its place, so a chain of repeats collapses in one walk.
void collapseNestedEmphasis(Cleaner* cleaner, Node* node) {
  while (node) {
    if (repeatsParentEmphasis(node)) {
      node = discardContainer(cleaner, node);
      continue;
    }
    if (node->firstChild) collapseNestedEmphasis(cleaner, node->firstChild);
    node = node->next;
  }
}

void retagEmphasis(Cleaner* cleaner, Node* node) {
  for (; node; node = node->next) {
    if (nodeIs(node, TagId::I))
      retagElement(cleaner, node, TagId::Em);
    else if (nodeIs(node, TagId::B))
      retagElement(cleaner, node, TagId::Strong);
    if (node->firstChild) retagEmphasis(cleaner, node->firstChild);
  }
}

bool mayHoldEmphasis(const Cleaner* cleaner) {
  return mayHoldAnyTag(cleaner->tree, {TagId::B, TagId::I});
}

}  // namespace

void fixNestedEmphasis(Cleaner* cleaner) {
  if (cleaner && mayHoldEmphasis(cleaner))
    collapseNestedEmphasis(cleaner, cleaner->tree->root.firstChild);
}

void applyLogicalEmphasis(Cleaner* cleaner) {
  if (cleaner && mayHoldEmphasis(cleaner)) retagEmphasis(cleaner, cleaner->tree->root.firstChild);
}

}  // namespace quarv
