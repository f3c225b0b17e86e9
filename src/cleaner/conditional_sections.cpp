// Word 2000 conditional sections: marked sections such as "if !vml" or
// "if gte vml 1" that wrap alternative content, and their "endif" ends.
#include <string_view>

#include "cleaner/cleaner.h"
#include "cleaner/node_edits.h"
#include "document/document.h"
#include "lexer/node_ops.h"
#include "parser/tree_ops.h"
#include "parser/tree_repairs.h"

namespace quarv {
namespace {

bool sectionBeginsWith(const Document* doc, const Node* node, std::string_view prefix) {
  return node && node->kind == NodeKind::MarkedSection &&
         nodeText(doc, node).substr(0, prefix.size()) == prefix;
}

// Removes the section and everything up to its matching "endif", nested
// sections included; returns the node after that end, or null when the
// sibling list ends first. A node met after a nested section's end is
// examined as a section again, so that an "endif" right after a nested one
// ends this section instead of being taken for content.
Node* pruneConditionalSection(Document* doc, Node* section) {
  Node* current = section;
  for (;;) {
    if (sectionBeginsWith(doc, current, "if !supportEmptyParas") && hasAncestor(current, TagId::Td))
      insertBefore(current, newLiteralTextNode(doc->lexer.get(), "\xC2\xA0"));
    current = discardNode(doc, current);
    for (;;) {
      if (!current) return nullptr;
      if (sectionBeginsWith(doc, current, "if")) {
        current = pruneConditionalSection(doc, current);
        continue;
      }
      if (sectionBeginsWith(doc, current, "endif")) return discardNode(doc, current);
      break;
    }
  }
}

void dropSections(Document* doc, Node* node) {
  while (node) {
    if (node->kind == NodeKind::MarkedSection) {
      if (!sectionBeginsWith(doc, node, "if") || sectionBeginsWith(doc, node, "if !vml"))
        node = discardNode(doc, node);
      else
        node = pruneConditionalSection(doc, node);
      continue;
    }
    if (node->firstChild) dropSections(doc, node->firstChild);
    node = node->next;
  }
}

}  // namespace

void dropConditionalSections(Document* doc) {
  if (doc && doc->lexer) dropSections(doc, doc->tree.root.firstChild);
}

}  // namespace quarv
