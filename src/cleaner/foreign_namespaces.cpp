// XML and XHTML output of an HTML5 document: svg and math roots get the
// namespace declarations that the HTML syntax implies.
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/reporter.h"
#include "cleaner/cleaner.h"
#include "cleaner/cleaner_context.h"
#include "config/option_store.h"
#include "dictionaries/html5_tag_table.h"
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

// The prefix of a qualified attribute name, or empty.
std::string_view prefixOf(const char* name) {
  if (!name) return {};
  const std::string_view qualified(name);
  const std::size_t colon = qualified.find(':');
  return colon == std::string_view::npos ? std::string_view{} : qualified.substr(0, colon);
}

// Prefixes that XML readers know without a declaration, or that this pass
// declares itself.
bool isImplicitPrefix(std::string_view prefix) {
  return prefix == "xml" || prefix == "xmlns" || prefix == "xlink";
}

// The namespace prefixes in scope while walking down a subtree: each
// declaration with the depth of its element, and a count per prefix.
struct PrefixScope {
  std::vector<std::pair<std::size_t, std::string>> declarations;
  std::unordered_map<std::string, std::size_t> counts;

  void enter(const Node* element, std::size_t depth) {
    for (const NodeAttribute* a = element->attributes; a; a = a->next)
      if (a->name && prefixOf(a->name) == "xmlns") {
        declarations.emplace_back(depth, std::string(a->name + 6));
        ++counts[declarations.back().second];
      }
  }
  // Drops the declarations of elements at this depth or below.
  void leave(std::size_t depth) {
    while (!declarations.empty() && declarations.back().first >= depth) {
      auto found = counts.find(declarations.back().second);
      if (--found->second == 0) counts.erase(found);
      declarations.pop_back();
    }
  }
  bool declares(std::string_view prefix) const { return counts.contains(std::string(prefix)); }
};

// An XML reader refuses an attribute whose prefix names no namespace (the
// editors' inkscape:, sodipodi: ...). The attribute is kept: the reader of
// the message decides whether to declare or drop it.
void reportUndeclaredPrefixes(Cleaner* cleaner, Node* root) {
  PrefixScope scope;
  for (const Node* above = root->parent; above; above = above->parent) scope.enter(above, 0);
  Node* node = root;
  std::size_t depth = 1;
  while (node) {
    scope.leave(depth);
    scope.enter(node, depth);
    for (NodeAttribute* attribute = node->attributes; attribute; attribute = attribute->next) {
      const std::string_view prefix = prefixOf(attribute->name);
      if (!prefix.empty() && !isImplicitPrefix(prefix) && !scope.declares(prefix))
        reportAttributeProblem(cleaner->reporter, node, attribute,
                               MessageCode::UndeclaredAttributePrefix);
    }
    if (node->firstChild) {
      node = node->firstChild;
      ++depth;
      continue;
    }
    while (node != root && !node->next) {
      node = node->parent;
      --depth;
    }
    node = node == root ? nullptr : node->next;
  }
}

}  // namespace

void addForeignNamespaces(Cleaner* cleaner) {
  for (Node* root : foreignRoots(cleaner->lexer)) {
    if (!findAttributeByName(root, "xmlns"))
      addAttribute(cleaner->lexer, root, "xmlns",
                   nodeIs(root, TagId::Math) ? kMathNamespace : kSvgNamespace);
    if (!findAttributeByName(root, "xmlns:xlink") && subtreeUsesXlink(root))
      addAttribute(cleaner->lexer, root, "xmlns:xlink", kXlinkNamespace);
    reportUndeclaredPrefixes(cleaner, root);
    // addAttribute gives HTML dictionary entries; these are foreign names.
    for (NodeAttribute* attribute = root->attributes; attribute; attribute = attribute->next)
      attribute->attrDef = nullptr;
  }
}

}  // namespace quarv
