// Document type inference and the DOCTYPE fix-ups are still to come; what is
// here reads the DOCTYPE node as the tokenizer builds it.
#include "document/document.h"
#include "lexer/doctype.h"
#include "lexer/node_ops.h"

namespace quarv {

const char* docTypePublicId(const Node* doctype) {
  const NodeAttribute* identifier = findAttributeByName(doctype, "PUBLIC");
  return identifier ? identifier->value : nullptr;
}

void determineGivenVersion(Document*, Node*) {}

bool isXhtml(const Document* doc) { return doc->lexer && doc->lexer->isXhtml; }

void setXhtmlDoctype(Document*) {}
void fixDoctype(Document*) {}
void addGeneratorMeta(Document*) {}
void fixXmlDeclaration(Document*) {}

}  // namespace quarv
