#include "cleaner/style_rules.h"

#include <cstdio>
#include <string_view>

#include "cleaner/cleaner.h"
#include "cleaner/node_edits.h"
#include "document/document.h"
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
std::string newClassName(Document* doc) {
  const char* option = getOptionString(doc, OptionId::CssPrefix);
  std::string_view prefix = option ? option : "";
  if (!prefix.empty() && prefix.back() == '-') prefix.remove_suffix(1);
  if (prefix.empty()) prefix = "c";
  ++doc->classCounter;
  return std::string(prefix) + std::to_string(doc->classCounter);
}

// Appends a space and the name to the attribute's value, or makes the name
// its value when it has none.
void appendClassName(Document* doc, NodeAttribute* attribute, const std::string& name) {
  if (!attribute->value) {
    attribute->value = copyDocumentString(doc, name.c_str());
    return;
  }
  std::string joined = attribute->value;
  joined += ' ';
  joined += name;
  attribute->value = copyDocumentString(doc, joined.c_str());
}

}  // namespace

std::string findStyleClass(Document* doc, const char* elementName, const char* declarations) {
  StyleRules& list = doc->lexer->styleRules;
  const std::string_view element = elementName ? elementName : "";
  const std::string_view text = declarations ? declarations : "";
  std::string key = ruleKey(element, text);
  if (const auto found = list.index.find(key); found != list.index.end())
    return list.rules[found->second].className;
  std::string name = newClassName(doc);
  list.index.emplace(std::move(key), list.rules.size());
  list.rules.push_back({std::string(element), name, std::string(text)});
  return name;
}

void addStyleClass(Document* doc, Node* node, const char* declarations) {
  if (!doc || !doc->lexer || !node) return;
  const std::string name = findStyleClass(doc, node->elementName, declarations);
  if (NodeAttribute* classes = findAttribute(node, AttributeId::Class))
    appendClassName(doc, classes, name);
  else
    addAttribute(doc, node, "class", name.c_str());
}

void styleToClass(Document* doc, Node* node) {
  NodeAttribute* style = findAttribute(node, AttributeId::Style);
  if (!style) return;
  if (!style->value) {
    removeAttribute(doc, node, style);
    return;
  }
  const std::string name = findStyleClass(doc, node->elementName, style->value);
  if (NodeAttribute* classes = findAttribute(node, AttributeId::Class)) {
    appendClassName(doc, classes, name);
    removeAttribute(doc, node, style);
    return;
  }
  // The attribute keeps its place in the list under its new name.
  style->name = copyDocumentString(doc, "class");
  style->attrDef = attributeById(AttributeId::Class);
  style->value = copyDocumentString(doc, name.c_str());
}

void mergeClasses(Document* doc, Node* child, Node* parent) {
  const char* childClasses = attributeValue(child, AttributeId::Class);
  if (!childClasses) return;
  NodeAttribute* parentClasses = findAttribute(parent, AttributeId::Class);
  if (!parentClasses) {
    prependAttribute(parent, makeAttribute(doc, "class", childClasses, '"'));
    return;
  }
  if (!parentClasses->value) {
    // A class attribute without value would otherwise lose the child's classes.
    parentClasses->value = copyDocumentString(doc, childClasses);
    return;
  }
  std::string joined = parentClasses->value;
  joined += ' ';
  joined += childClasses;
  parentClasses->value = copyDocumentString(doc, joined.c_str());
}

void mergeStyles(Document* doc, Node* child, Node* parent) {
  mergeClasses(doc, child, parent);
  // Merging a declaration text into the parent's style is what
  // addStyleProperty does: the parent's declarations win, and a parent
  // without style gets the child's text at the front of its list.
  if (const char* childStyle = attributeValue(child, AttributeId::Style))
    addStyleProperty(doc, parent, childStyle);
}

}  // namespace quarv
