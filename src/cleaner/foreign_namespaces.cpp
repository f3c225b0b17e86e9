// XML and XHTML output of an HTML5 document: svg and math roots get the
// namespace declarations that the HTML syntax implies.
#include <string_view>

#include "cleaner/cleaner.h"
#include "dictionaries/html5_tag_table.h"
#include "document/document.h"
#include "lexer/node_ops.h"
#include "parser/foreign_leaves.h"

namespace quarv {
namespace {

constexpr const char* kSvgNamespace = "http://www.w3.org/2000/svg";
constexpr const char* kMathNamespace = "http://www.w3.org/1998/Math/MathML";
constexpr const char* kXlinkNamespace = "http://www.w3.org/1999/xlink";

bool hasXlinkAttribute(const Node* element) {
  for (const NodeAttribute* attribute = element->attributes; attribute; attribute = attribute->next)
    if (attribute->name && std::string_view(attribute->name).starts_with("xlink:")) return true;
  return false;
}

// The root or an element below it uses an xlink: attribute.
bool subtreeUsesXlink(const Node* root) {
  const Node* node = root;
  while (node) {
    if (hasXlinkAttribute(node)) return true;
    if (node->firstChild) {
      node = node->firstChild;
      continue;
    }
    while (node != root && !node->next) node = node->parent;
    node = node == root ? nullptr : node->next;
  }
  return false;
}

}  // namespace

void addForeignNamespaces(Document* doc) {
  for (Node* root : foreignRoots(doc)) {
    if (!findAttributeByName(root, "xmlns"))
      addAttribute(doc, root, "xmlns", nodeIs(root, TagId::Math) ? kMathNamespace : kSvgNamespace);
    if (!findAttributeByName(root, "xmlns:xlink") && subtreeUsesXlink(root))
      addAttribute(doc, root, "xmlns:xlink", kXlinkNamespace);
  }
  // addAttribute gives HTML dictionary entries; these are foreign names.
  for (Node* root : foreignRoots(doc))
    for (NodeAttribute* attribute = root->attributes; attribute; attribute = attribute->next)
      attribute->attrDef = nullptr;
}

}  // namespace quarv
