// The HTML5 DOCTYPE, which carries no version to repair.
#include <cstring>

#include "base/string_helpers.h"
#include "lexer/doctype.h"
#include "lexer/node_ops.h"
#include "tree/node.h"

namespace quarv {

bool isHtml5Doctype(const Node* doctype) {
  if (!doctype || doctype->kind != NodeKind::DocTypeDecl || !doctype->elementName) return false;
  if (!equalsNoCase(doctype->elementName, "html") || doctype->firstChild) return false;
  if (findAttributeByName(doctype, "PUBLIC")) return false;
  const NodeAttribute* system = findAttributeByName(doctype, "SYSTEM");
  // With neither identifier the answer is true. A SYSTEM one must be exactly about:legacy-compat,
  // compared with case, so one without a value or spelt About:legacy-compat gives false.
  return !system || (system->value && std::strcmp(system->value, "about:legacy-compat") == 0);
}

}  // namespace quarv
