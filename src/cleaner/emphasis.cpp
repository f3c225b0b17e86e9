// Emphasis clean-ups that run for every HTML document: nested b and i
// elements collapse, and, under logical-emphasis, i and b become em and
// strong.
#include "cleaner/cleaner.h"
#include "cleaner/node_edits.h"
#include "document/document.h"
#include "lexer/node_ops.h"

namespace quarv {
namespace {

bool repeatsParentEmphasis(const Node* node) {
  return (nodeIs(node, TagId::B) && nodeIs(node->parent, TagId::B)) ||
         (nodeIs(node, TagId::I) && nodeIs(node->parent, TagId::I));
}

// Over node and its following siblings. The children of a removed element
// are examined in its place, so a chain of repeats collapses in one walk.
void collapseNestedEmphasis(Document* doc, Node* node) {
  while (node) {
    if (repeatsParentEmphasis(node)) {
      node = discardContainer(doc, node);
      continue;
    }
    if (node->firstChild) collapseNestedEmphasis(doc, node->firstChild);
    node = node->next;
  }
}

void retagEmphasis(Document* doc, Node* node) {
  for (; node; node = node->next) {
    if (nodeIs(node, TagId::I))
      retagElement(doc, node, TagId::Em);
    else if (nodeIs(node, TagId::B))
      retagElement(doc, node, TagId::Strong);
    if (node->firstChild) retagEmphasis(doc, node->firstChild);
  }
}

}  // namespace

void fixNestedEmphasis(Document* doc) {
  if (doc) collapseNestedEmphasis(doc, doc->tree.root.firstChild);
}

void applyLogicalEmphasis(Document* doc) {
  if (doc) retagEmphasis(doc, doc->tree.root.firstChild);
}

}  // namespace quarv
