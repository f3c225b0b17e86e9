// Under logical-emphasis, i and b become em and strong. (Nested b and i
// collapse in emphasis_and_lists.cpp.)
#include "cleaner/cleaner.h"
#include "cleaner/cleaner_context.h"
#include "cleaner/node_edits.h"
#include "config/option_store.h"
#include "lexer/held_tags.h"
#include "lexer/node_ops.h"

namespace quarv {
namespace {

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

void applyLogicalEmphasis(Cleaner* cleaner) {
  if (cleaner && mayHoldEmphasis(cleaner)) retagEmphasis(cleaner, cleaner->tree->root.firstChild);
}

}  // namespace quarv
