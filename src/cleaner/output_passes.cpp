// The output passes that change nodes before printing: CDATA sections as
// text, and the removal of comments, font elements and wbr elements.
#include "cleaner/cleaner.h"
#include "cleaner/node_edits.h"
#include "document/document.h"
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

void removeComments(Document* doc, Node* node) {
  while (node) {
    if (node->kind == NodeKind::Comment) {
      node = discardNode(doc, node);
      continue;
    }
    if (node->firstChild) removeComments(doc, node->firstChild);
    node = node->next;
  }
}

// The children of a removed font are examined in its place, so nested
// fonts go too.
void removeFonts(Document* doc, Node* node) {
  while (node) {
    if (nodeIs(node, TagId::Font)) {
      node = discardContainer(doc, node);
      continue;
    }
    if (node->firstChild) removeFonts(doc, node->firstChild);
    node = node->next;
  }
}

void wbrsToSpaces(Document* doc, Node* node) {
  while (node) {
    if (nodeIs(node, TagId::Wbr)) {
      insertBefore(node, newLiteralTextNode(doc->lexer.get(), " "));
      node = discardNode(doc, node);
      continue;
    }
    if (node->firstChild) wbrsToSpaces(doc, node->firstChild);
    node = node->next;
  }
}

}  // namespace

void cdataToText(Document* doc) {
  if (doc) cdataSectionsToText(doc->tree.root.firstChild);
}

void dropComments(Document* doc) {
  if (doc) removeComments(doc, doc->tree.root.firstChild);
}

void dropFontElements(Document* doc) {
  if (doc) removeFonts(doc, doc->tree.root.firstChild);
}

void wbrToSpace(Document* doc) {
  if (doc && doc->lexer) wbrsToSpaces(doc, doc->tree.root.firstChild);
}

}  // namespace quarv
