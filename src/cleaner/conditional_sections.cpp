// Word 2000 conditional sections: marked sections such as "if !vml" or
// "if gte vml 1" that wrap alternative content, and their "endif" ends.
#include <string_view>

#include "cleaner/cleaner.h"
#include "cleaner/cleaner_context.h"
#include "cleaner/node_edits.h"
#include "config/option_store.h"
#include "lexer/node_ops.h"
#include "parser/tree_ops.h"
#include "parser/tree_repairs.h"

namespace quarv {
namespace {

bool sectionBeginsWith(const Cleaner* cleaner, const Node* node, std::string_view prefix) {
  return node && node->kind == NodeKind::MarkedSection &&
         nodeText(cleaner, node).substr(0, prefix.size()) == prefix;
}

// Removes the section and everything up to its matching "endif", nested
// sections included; returns the node after that end, or null when the
// sibling list ends first. A node met after a nested section's end is
// examined as a section again, so that an "endif" right after a nested one
// ends this section instead of being taken for content.
Node* pruneConditionalSection(Cleaner* cleaner, Node* section) {
  Node* current = section;
  for (;;) {
    if (sectionBeginsWith(cleaner, current, "if !supportEmptyParas") &&
        hasAncestor(current, TagId::Td))
      insertBefore(current, newLiteralTextNode(cleaner->lexer, "\xC2\xA0"));
    current = discardNode(cleaner->lexer, current);
    for (;;) {
      if (!current) return nullptr;
      if (sectionBeginsWith(cleaner, current, "if")) {
        current = pruneConditionalSection(cleaner, current);
        continue;
      }
      if (sectionBeginsWith(cleaner, current, "endif")) return discardNode(cleaner->lexer, current);
      break;
    }
  }
}

void dropSections(Cleaner* cleaner, Node* node) {
  while (node) {
    if (node->kind == NodeKind::MarkedSection) {
      if (!sectionBeginsWith(cleaner, node, "if") || sectionBeginsWith(cleaner, node, "if !vml"))
        node = discardNode(cleaner->lexer, node);
      else
        node = pruneConditionalSection(cleaner, node);
      continue;
    }
    if (node->firstChild) dropSections(cleaner, node->firstChild);
    node = node->next;
  }
}

}  // namespace

void dropConditionalSections(Cleaner* cleaner) {
  if (cleaner && cleaner->lexer) dropSections(cleaner, cleaner->tree->root.firstChild);
}

}  // namespace quarv
