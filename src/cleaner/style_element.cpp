// The style element that publishes the generated rules and the body's
// colour attributes, appended to the head.
#include <string>

#include "base/advice_bits.h"
#include "base/reporter.h"
#include "cleaner/cleaner_context.h"
#include "cleaner/node_edits.h"
#include "config/option_store.h"
#include "lexer/node_ops.h"
#include "parser/style_rules.h"
#include "parser/tree_ops.h"

namespace quarv {
namespace {

// Layout advice: the body's colours had to become a style rule of their own.

struct BodyDeclaration {
  AttributeId attribute;
  const char* before;
  const char* after;
};

constexpr BodyDeclaration kBodyDeclarations[] = {
    {AttributeId::Background, "  background-image: url(", ");\n"},
    {AttributeId::Bgcolor, "  background-color: ", ";\n"},
    {AttributeId::Text, "  color: ", ";\n"},
};

struct LinkRule {
  AttributeId attribute;
  const char* selector;
};

constexpr LinkRule kLinkRules[] = {
    {AttributeId::Link, " :link"},
    {AttributeId::Vlink, " :visited"},
    {AttributeId::Alink, " :active"},
};

bool hasBodyColours(const Node* body) {
  for (const BodyDeclaration& entry : kBodyDeclarations)
    if (findAttribute(body, entry.attribute)) return true;
  for (const LinkRule& entry : kLinkRules)
    if (findAttribute(body, entry.attribute)) return true;
  return false;
}

// The body rule; the attributes it takes are removed from the body. One
// without a value gives no declaration.
void writeBodyRule(Cleaner* cleaner, Node* body, std::string& text) {
  std::string declarations;
  for (const BodyDeclaration& entry : kBodyDeclarations) {
    NodeAttribute* attribute = findAttribute(body, entry.attribute);
    if (!attribute) continue;
    if (attribute->value) {
      declarations += entry.before;
      declarations += attribute->value;
      declarations += entry.after;
    }
    removeAttribute(cleaner->lexer, body, attribute);
  }
  if (declarations.empty()) return;
  text += " body {\n";
  text += declarations;
  text += " }\n";
}

void writeLinkRules(Cleaner* cleaner, Node* body, std::string& text) {
  for (const LinkRule& entry : kLinkRules) {
    NodeAttribute* attribute = findAttribute(body, entry.attribute);
    if (!attribute) continue;
    if (attribute->value) {
      text += entry.selector;
      text += " { color: ";
      text += attribute->value;
      text += " }\n";
    }
    removeAttribute(cleaner->lexer, body, attribute);
  }
}

void writeGeneratedRules(const Lexer* lexer, std::string& text) {
  const auto& rules = lexer->tree->styleRules.rules;
  for (auto rule = rules.rbegin(); rule != rules.rend(); ++rule) {
    text += ' ';
    text += rule->elementName;
    text += '.';
    text += rule->className;
    text += " {";
    text += rule->declarations;
    text += "}\n";
  }
}

}  // namespace

void createStyleElement(Cleaner* cleaner) {
  Lexer* lexer = cleaner->lexer;
  Node* body = findBody(&cleaner->tree->root);
  const bool bodyColours = body && hasBodyColours(body);
  if (lexer->tree->styleRules.rules.empty()) {
    if (!bodyColours) return;
    cleaner->reporter->addLayoutAdvice(LayoutAdviceBit::BodyColours);
  }
  // Without a head there is nowhere to publish the rules; the body keeps
  // its attributes then.
  Node* head = findHead(&cleaner->tree->root);
  if (!head) return;

  std::string text;
  if (body) {
    writeBodyRule(cleaner, body, text);
    writeLinkRules(cleaner, body, text);
  }
  writeGeneratedRules(lexer, text);

  Node* style = newElement(cleaner, TagId::Style);
  if (!cleaner->lexer->isHtml5)
    addAttribute(cleaner->lexer, style, "type", "text/css");  // obsolete in HTML5
  appendChild(style, newLiteralTextNode(lexer, text.c_str()));
  appendChild(head, style);
}

}  // namespace quarv
