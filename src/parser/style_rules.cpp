#include "parser/style_rules.h"

#include <cstdio>
#include <string_view>

#include "config/option_store.h"
#include "lexer/lexer.h"
#include "lexer/node_ops.h"
#include "parser/tree_repairs.h"

namespace quarv {
namespace {

std::string ruleKey(std::string_view elementName, std::string_view declarations) {
  std::string key(elementName);
  key += '\0';
  key += declarations;
  return key;
}

// The option keeps the prefix with a hyphen added; the class names use the
// prefix as it was given.
std::string newClassName(Lexer* lexer) {
  const char* option = getOptionString(lexer->options, OptionId::CssPrefix);
  std::string_view prefix = option ? option : "";
  if (!prefix.empty() && prefix.back() == '-') prefix.remove_suffix(1);
  if (prefix.empty()) prefix = "c";
  ++lexer->tree->classCounter;
  return std::string(prefix) + std::to_string(lexer->tree->classCounter);
}

// Appends a space and the name to the attribute's value, or makes the name
// its value when it has none.
void appendClassName(Lexer* lexer, NodeAttribute* attribute, const std::string& name) {
  if (!attribute->value) {
    attribute->value = copyDocumentString(lexer, name.c_str());
    return;
  }
  std::string joined = attribute->value;
  joined += ' ';
  joined += name;
  attribute->value = copyDocumentString(lexer, joined.c_str());
}

}  // namespace

std::string findStyleClass(Lexer* lexer, const char* elementName, const char* declarations) {
  StyleRules& list = lexer->tree->styleRules;
  const std::string_view element = elementName ? elementName : "";
  const std::string_view text = declarations ? declarations : "";
  std::string key = ruleKey(element, text);
  if (const auto found = list.index.find(key); found != list.index.end())
    return list.rules[found->second].className;
  std::string name = newClassName(lexer);
  list.index.emplace(std::move(key), list.rules.size());
  list.rules.push_back({std::string(element), name, std::string(text)});
  return name;
}

void addStyleClass(Lexer* lexer, Node* node, const char* declarations) {
  if (!lexer || !node) return;
  const std::string name = findStyleClass(lexer, node->elementName, declarations);
  if (NodeAttribute* classes = findAttribute(node, AttributeId::Class))
    appendClassName(lexer, classes, name);
  else
    addAttribute(lexer, node, "class", name.c_str());
}

void styleToClass(Lexer* lexer, Node* node) {
  NodeAttribute* style = findAttribute(node, AttributeId::Style);
  if (!style) return;
  if (!style->value) {
    removeAttribute(lexer, node, style);
    return;
  }
  const std::string name = findStyleClass(lexer, node->elementName, style->value);
  if (NodeAttribute* classes = findAttribute(node, AttributeId::Class)) {
    appendClassName(lexer, classes, name);
    removeAttribute(lexer, node, style);
    return;
  }
  // The attribute keeps its place in the list under its new name.
  style->name = copyDocumentString(lexer, "class");
  style->attrDef = attributeById(AttributeId::Class);
  style->value = copyDocumentString(lexer, name.c_str());
}

void mergeClasses(Lexer* lexer, Node* child, Node* parent) {
  const char* childClasses = attributeValue(child, AttributeId::Class);
  if (!childClasses) return;
  NodeAttribute* parentClasses = findAttribute(parent, AttributeId::Class);
  if (!parentClasses) {
    prependAttribute(parent, makeAttribute(lexer, "class", childClasses, '"'));
    return;
  }
  if (!parentClasses->value) {
    // A class attribute without value would otherwise lose the child's classes.
    parentClasses->value = copyDocumentString(lexer, childClasses);
    return;
  }
  std::string joined = parentClasses->value;
  joined += ' ';
  joined += childClasses;
  parentClasses->value = copyDocumentString(lexer, joined.c_str());
}

void mergeStyles(Lexer* lexer, Node* child, Node* parent) {
  mergeClasses(lexer, child, parent);
  // Merging a declaration text into the parent's style is what
  // addStyleProperty does: the parent's declarations win, and a parent
  // without style gets the child's text at the front of its list.
  if (const char* childStyle = attributeValue(child, AttributeId::Style))
    addStyleProperty(lexer, parent, childStyle);
}

}  // namespace quarv
