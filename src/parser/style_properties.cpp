// CSS declarations in style attributes: parsed into a list kept sorted by
// property name, merged, and written back as "name: value; name: value".
#include <string>
#include <string_view>
#include <vector>

#include "config/option_store.h"
#include "dictionaries/attribute_table.h"
#include "lexer/node_ops.h"
#include "parser/parser.h"
#include "parser/tree_repairs.h"

namespace quarv {
namespace {

struct StyleProperty {
  std::string name;
  std::string value;
};

// Inserts in name order; a name already present keeps its value.
void insertProperty(std::vector<StyleProperty>& list, std::string name, std::string value) {
  auto at = list.begin();
  while (at != list.end() && at->name < name) ++at;
  if (at != list.end() && at->name == name) return;
  list.insert(at, {std::move(name), std::move(value)});
}

void parseDeclarations(std::vector<StyleProperty>& list, std::string_view text) {
  std::size_t at = 0;
  while (at < text.size()) {
    while (at < text.size() && text[at] == ' ') ++at;
    const std::size_t colon = text.find(':', at);
    if (colon == std::string_view::npos) return;
    std::string name(text.substr(at, colon - at));
    std::size_t valueStart = colon + 1;
    while (valueStart < text.size() && text[valueStart] == ' ') ++valueStart;
    std::size_t semicolon = text.find(';', valueStart);
    if (semicolon == std::string_view::npos) semicolon = text.size();
    insertProperty(list, std::move(name),
                   std::string(text.substr(valueStart, semicolon - valueStart)));
    at = semicolon + 1;
  }
}

std::string serialise(const std::vector<StyleProperty>& list) {
  std::string text;
  for (const StyleProperty& property : list) {
    if (!text.empty()) text += "; ";
    text += property.name;
    text += ": ";
    text += property.value;
  }
  return text;
}

}  // namespace

void addStyleProperty(Lexer* lexer, Node* node, const char* text) {
  NodeAttribute* style = findAttribute(node, AttributeId::Style);
  if (!style) {
    NodeAttribute* attribute = makeAttribute(lexer, "style", text, '"');
    prependAttribute(node, attribute);
    return;
  }
  if (!style->value) {
    style->value = copyDocumentString(lexer, text);
    return;
  }
  std::vector<StyleProperty> list;
  parseDeclarations(list, style->value);
  parseDeclarations(list, text);
  style->value = copyDocumentString(lexer, serialise(list).c_str());
}

}  // namespace quarv
