// The DOCTYPE of a document in HTML5 mode: the HTML5 DOCTYPE carries no
// version to repair, so it is kept as written, and any other one gives way
// to it.
#include <cstring>

#include "base/string_helpers.h"
#include "document/document.h"
#include "lexer/doctype.h"
#include "lexer/node_ops.h"
#include "parser/tree_ops.h"

namespace quarv {

bool isHtml5Doctype(const Node* doctype) {
  if (!doctype || doctype->kind != NodeKind::DocTypeDecl || !doctype->elementName) return false;
  if (!equalsNoCase(doctype->elementName, "html") || doctype->firstChild) return false;
  if (findAttributeByName(doctype, "PUBLIC")) return false;
  const NodeAttribute* system = findAttributeByName(doctype, "SYSTEM");
  return !system || (system->value && std::strcmp(system->value, "about:legacy-compat") == 0);
}

void fixHtml5Doctype(Document* doc, bool xhtmlOutput) {
  doc->lexer->apparentVersion = VersionBit::Html5;
  Node* doctype = findDocType(&doc->root);
  if (!isHtml5Doctype(doctype)) {
    if (doctype) discardNode(doc, doctype);
    doctype = insertDocType(doc);
    if (!doctype) return;
    doctype->elementName = copyDocumentString(doc, "html");
  }
  if (xhtmlOutput) toLowerInPlace(doctype->elementName);
}

}  // namespace quarv
