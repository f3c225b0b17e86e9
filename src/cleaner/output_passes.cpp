// The output passes that change nodes before printing: CDATA sections as
// text, and the removal of comments, font elements and wbr elements.
#include "cleaner/cleaner.h"
#include "cleaner/cleaner_context.h"
#include "cleaner/node_edits.h"
#include "config/option_store.h"
#include "lexer/node_ops.h"
#include "parser/tree_ops.h"

namespace quarv {
namespace {

void cdataSectionsToText(Node* node) {
  for (; node; node = node->next) {
    if (node->kind == NodeKind::CDataSection) node->kind = NodeKind::Text;
    if (node->firstChild) cdataSectionsToText(node->firstChild);
  }
}

void removeComments(Cleaner* cleaner, Node* node) {
  while (node) {
    if (node->kind == NodeKind::Comment) {
      node = discardNode(cleaner->lexer, node);
      continue;
    }
    if (node->firstChild) removeComments(cleaner, node->firstChild);
    node = node->next;
  }
}

// The children of a removed font are examined in its place, so nested
// fonts go too.
void removeFonts(Cleaner* cleaner, Node* node) {
  while (node) {
    if (nodeIs(node, TagId::Font)) {
      node = discardContainer(cleaner, node);
      continue;
    }
    if (node->firstChild) removeFonts(cleaner, node->firstChild);
    node = node->next;
  }
}

void wbrsToSpaces(Cleaner* cleaner, Node* node) {
  while (node) {
    if (nodeIs(node, TagId::Wbr)) {
      insertBefore(node, newLiteralTextNode(cleaner->lexer, " "));
      node = discardNode(cleaner->lexer, node);
      continue;
    }
    if (node->firstChild) wbrsToSpaces(cleaner, node->firstChild);
    node = node->next;
  }
}

}  // namespace

void cdataToText(Cleaner* cleaner) {
  if (cleaner) cdataSectionsToText(cleaner->tree->root.firstChild);
}

void dropComments(Cleaner* cleaner) {
  if (cleaner) removeComments(cleaner, cleaner->tree->root.firstChild);
}

void dropFontElements(Cleaner* cleaner) {
  if (cleaner) removeFonts(cleaner, cleaner->tree->root.firstChild);
}

void wbrToSpace(Cleaner* cleaner) {
  if (cleaner && cleaner->lexer) wbrsToSpaces(cleaner, cleaner->tree->root.firstChild);
}

}  // namespace quarv
