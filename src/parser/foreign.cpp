// svg and math subtrees in HTML5 mode: kept as written, with no HTML repair
// inside them. Tags are read as XML names; the few HTML start tags that end
// foreign content in browsers, and end tags of open HTML elements, close it.
#include <string_view>

#include "base/string_helpers.h"
#include "dictionaries/attribute_dictionary.h"
#include "dictionaries/html5_tag_table.h"
#include "lexer/foreign_names.h"
#include "parser/content_parsing.h"

namespace quarv {

using namespace parsing;

namespace {

// The HTML start tags that end foreign content.
constexpr std::string_view kBreakoutNames[] = {
    "b",   "big", "blockquote", "body",  "br",     "center", "code", "dd",     "div",
    "dl",  "dt",  "em",         "embed", "h1",     "h2",     "h3",   "h4",     "h5",
    "h6",  "head", "hr",        "i",     "img",    "li",     "listing", "menu", "meta",
    "nobr", "ol", "p",          "pre",   "ruby",   "s",      "small", "span",  "strong",
    "strike", "sub", "sup",     "table", "tt",     "u",      "ul",   "var"};

constexpr std::string_view kSvgIntegrationPoints[] = {"foreignObject", "desc", "title"};
constexpr std::string_view kMathIntegrationPoints[] = {"annotation-xml", "mi", "mo",
                                                       "mn",             "ms", "mtext"};

bool nameIsOneOf(const char* name, std::span<const std::string_view> names) {
  if (!name) return false;
  for (std::string_view known : names)
    if (equalsNoCase(name, known)) return true;
  return false;
}

bool isBreakout(const Node* token) {
  if (nameIsOneOf(token->elementName, kBreakoutNames)) return true;
  if (!token->elementName || !equalsNoCase(token->elementName, "font")) return false;
  for (const NodeAttribute* attribute = token->attributes; attribute; attribute = attribute->next)
    if (attribute->name && (equalsNoCase(attribute->name, "color") ||
                            equalsNoCase(attribute->name, "face") ||
                            equalsNoCase(attribute->name, "size")))
      return true;
  return false;
}

bool sameName(const Node* element, const Node* token) {
  return element->elementName && token->elementName &&
         equalsNoCase(element->elementName, token->elementName);
}

// Some open element from `element` up to the root is an integration point;
// nothing switches to HTML there, but breakout tags do not apply either.
bool inIntegrationPoint(const Node* element, const Node* root, bool math) {
  const auto names = math ? std::span<const std::string_view>(kMathIntegrationPoints)
                          : std::span<const std::string_view>(kSvgIntegrationPoints);
  for (const Node* open = element; open && open != root; open = open->parent)
    if (nameIsOneOf(open->elementName, names)) return true;
  return false;
}

bool closesForeignAncestor(const Node* element, const Node* root, const Node* token) {
  for (const Node* open = element->parent; open; open = open->parent) {
    if (sameName(open, token)) return true;
    if (open == root) break;
  }
  return false;
}

bool closesHtmlAncestor(const Node* root, const Node* token) {
  for (const Node* open = root->parent; open && open->kind != NodeKind::Root; open = open->parent)
    if (sameName(open, token)) return true;
  return false;
}

// A token that ends the subtree goes back to the HTML parser as an HTML tag.
void convertForHtml(Document* doc, Node* token) {
  if (token->elementName) toLowerInPlace(token->elementName);
  token->tagDef = nullptr;
  assignTagDef(doc, token);
  for (NodeAttribute* attribute = token->attributes; attribute; attribute = attribute->next) {
    if (!attribute->name) continue;
    toLowerInPlace(attribute->name);
    attribute->attrDef = lookupAttribute(doc, attribute->name);
  }
  if (token->kind != NodeKind::EndTag && token->tagDef) checkStartTag(doc, token);
  else if (token->kind != NodeKind::EndTag)
    reportTagError(doc, nullptr, token, MessageCode::UnknownElement);
}

// Fills the root; returns the token that ended it for the HTML parser, if any.
Node* fillForeign(Document* doc, Node* root, bool math) {
  Node* element = root;
  Node* held = nullptr;
  for (;;) {
    Node* token = held ? held : getToken(doc, LexerMode::CollapseSpace);
    held = nullptr;
    if (!token) {
      reportTagWarning(doc, root, root, MessageCode::MissingEndTag);
      return nullptr;
    }
    if (isEndTag(token)) {
      if (sameName(element, token)) {
        freeNode(doc, token);
        element->closed = true;
        if (element == root) return nullptr;
        element = element->parent;
        continue;
      }
      const bool foreignAncestor = closesForeignAncestor(element, root, token);
      if (foreignAncestor || closesHtmlAncestor(root, token)) {
        reportTagWarning(doc, element, token, MessageCode::MissingEndTagBefore);
        if (element == root) return token;
        element = element->parent;
        held = token;
        continue;
      }
      discardToken(doc, element, token);
      continue;
    }
    if (isStartTag(token) || token->kind == NodeKind::EmptyTag) {
      if (isBreakout(token) && !inIntegrationPoint(element, root, math)) {
        reportTagWarning(doc, element, token, MessageCode::MissingEndTagBefore);
        if (element == root) return token;
        element = element->parent;
        held = token;
        continue;
      }
      adjustForeignNames(doc, token, math);
      appendChild(element, token);
      const bool isVoid = token->elementName && isHtmlVoidElementName(token->elementName);
      if (isStartTag(token) && !isVoid) element = token;
      continue;
    }
    if (token->kind == NodeKind::DocTypeDecl) {
      discardToken(doc, element, token);
      continue;
    }
    if (nodeIsText(token) && token->textStart >= token->textEnd) {
      freeNode(doc, token);
      continue;
    }
    appendChild(element, token);
  }
}

}  // namespace

void parseForeign(Document* doc, Node* root, LexerMode) {
  Lexer* lexer = doc->lexer.get();
  // Inline elements left open outside are not re-opened inside the subtree.
  Node* const insertNode = lexer->insertNode;
  const std::size_t insertPoint = lexer->insertPoint;
  lexer->insertNode = nullptr;
  lexer->insertPoint = SIZE_MAX;
  lexer->inForeign = true;
  Node* ending = fillForeign(doc, root, nodeIs(root, TagId::Math));
  lexer->inForeign = false;
  lexer->insertNode = insertNode;
  lexer->insertPoint = insertPoint;
  if (ending) {
    convertForHtml(doc, ending);
    ungetToken(doc);
  }
}

}  // namespace quarv
