// Until the tokenizer produces DOCTYPE nodes there is no document type to
// find or fix.
#include "document/document.h"
#include "lexer/doctype.h"

namespace quarv {

Node* findDocType(const Document* doc) {
  for (Node* node = doc->root.content; node; node = node->next)
    if (node->kind == NodeKind::DocTypeDecl) return node;
  return nullptr;
}

const char* docTypePublicId(const Node*) { return nullptr; }

bool isXhtml(const Document* doc) { return doc->lexer && doc->lexer->isXhtml; }

void setXhtmlDoctype(Document*) {}
void fixDoctype(Document*) {}
void addGeneratorMeta(Document*) {}
void fixXmlDeclaration(Document*) {}

void detachNode(Document*, Node* node) {
  if (!node || !node->parent) return;
  Node* parent = node->parent;
  (node->prev ? node->prev->next : parent->content) = node->next;
  (node->next ? node->next->prev : parent->last) = node->prev;
  node->parent = node->prev = node->next = nullptr;
}

}  // namespace quarv
