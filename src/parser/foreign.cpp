// svg and math subtrees in HTML5 mode: kept as written, with no HTML repair
// inside them. Tags are read as XML names; the few HTML start tags that end
// foreign content in browsers, and end tags of open HTML elements, close it.
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "base/string_helpers.h"
#include "dictionaries/attribute_dictionary.h"
#include "dictionaries/html5_tag_table.h"
#include "lexer/foreign_names.h"
#include "lexer/held_tags.h"
#include "parser/content_parsing.h"

namespace quarv {

using namespace parsing;

namespace {

// The HTML start tags that end foreign content.
constexpr std::string_view kBreakoutNames[] = {
    "b",      "big",  "blockquote", "body",  "br",   "center", "code",    "dd",   "div",
    "dl",     "dt",   "em",         "embed", "h1",   "h2",     "h3",      "h4",   "h5",
    "h6",     "head", "hr",         "i",     "img",  "li",     "listing", "menu", "meta",
    "nobr",   "ol",   "p",          "pre",   "ruby", "s",      "small",   "span", "strong",
    "strike", "sub",  "sup",        "table", "tt",   "u",      "ul",      "var"};

constexpr std::string_view kSvgIntegrationPoints[] = {"foreignObject", "desc", "title"};
constexpr std::string_view kMathIntegrationPoints[] = {"annotation-xml", "mi", "mo", "mn", "ms",
                                                       "mtext"};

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
    if (attribute->name &&
        (equalsNoCase(attribute->name, "color") || equalsNoCase(attribute->name, "face") ||
         equalsNoCase(attribute->name, "size")))
      return true;
  return false;
}

bool sameName(const Node* element, const Node* token) {
  return element->elementName && token->elementName &&
         equalsNoCase(element->elementName, token->elementName);
}

std::string foldedName(const char* name) {
  std::string folded = name ? name : "";
  for (char& c : folded)
    if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
  return folded;
}

// What the subtree being filled has open, kept as counts so that each token
// is judged without walking up the tree.
class OpenElements {
 public:
  OpenElements(const Node* root, bool math) : root_(root), math_(math) {}
  void push(const Node* element) {
    ++foreignNames_[foldedName(element->elementName)];
    if (isIntegrationPoint(element)) ++integrationPoints_;
  }
  void pop(const Node* element) {
    auto found = foreignNames_.find(foldedName(element->elementName));
    if (found != foreignNames_.end() && --found->second == 0) foreignNames_.erase(found);
    if (isIntegrationPoint(element)) --integrationPoints_;
  }
  // Some open foreign element other than the current one has the name;
  // the current one was compared first.
  bool closesForeign(const Node* current, const Node* token) const {
    const auto found = foreignNames_.find(foldedName(token->elementName));
    if (found == foreignNames_.end()) return false;
    return found->second > (sameName(current, token) ? 1 : 0);
  }
  // Asked only for end tags no foreign element takes; the HTML ancestors
  // are collected at the first such question.
  bool closesHtml(const Node* token) {
    if (!htmlCollected_) {
      htmlCollected_ = true;
      for (const Node* open = root_->parent; open && open->kind != NodeKind::Root;
           open = open->parent)
        htmlNames_.insert(foldedName(open->elementName));
    }
    return htmlNames_.contains(foldedName(token->elementName));
  }
  // Nothing switches to HTML inside integration points, but breakout tags
  // do not apply there either.
  bool inIntegrationPoint() const { return integrationPoints_ > 0; }

 private:
  bool isIntegrationPoint(const Node* element) const {
    const auto names = math_ ? std::span<const std::string_view>(kMathIntegrationPoints)
                             : std::span<const std::string_view>(kSvgIntegrationPoints);
    return nameIsOneOf(element->elementName, names);
  }

  const Node* root_;
  bool math_;
  std::unordered_map<std::string, uint32_t> foreignNames_;  // the root's name included
  std::unordered_set<std::string> htmlNames_;
  bool htmlCollected_ = false;
  uint32_t integrationPoints_ = 0;
};

// A token that ends the subtree goes back to the HTML parser as an HTML tag.
void convertForHtml(Parser* parser, Node* token) {
  lowerElementName(parser->lexer, token);
  token->tagDef = nullptr;
  assignTagDef(parser->tags, token, parser->settings.inputXml,
               parser->lexer && parser->lexer->inForeign);
  noteTagDef(parser->tree, token);
  for (NodeAttribute* attribute = token->attributes; attribute; attribute = attribute->next) {
    if (!attribute->name) continue;
    lowerAttributeName(parser->lexer, attribute);
    attribute->attrDef = lookupAttribute(parser->attributes, attribute->name);
  }
  if (token->kind != NodeKind::EndTag && token->tagDef)
    checkStartTag(parser->lexer, token);
  else if (token->kind != NodeKind::EndTag)
    reportTagError(parser->reporter, nullptr, token, MessageCode::UnknownElement);
}

// Fills the root; returns the token that ended it for the HTML parser, if any.
Node* fillForeign(Parser* parser, Node* root, bool math) {
  Node* element = root;
  Node* held = nullptr;
  OpenElements open(root, math);
  open.push(root);
  auto endElement = [&] {
    open.pop(element);
    element = element->parent;
  };
  for (;;) {
    Node* token = held ? held : getToken(parser, LexerMode::CollapseSpace);
    held = nullptr;
    if (!token) {
      reportTagWarning(parser->reporter, root, root, MessageCode::MissingEndTag);
      return nullptr;
    }
    if (isEndTag(token)) {
      if (sameName(element, token)) {
        freeNode(parser->lexer, token);
        element->closed = true;
        if (element == root) return nullptr;
        endElement();
        continue;
      }
      if (open.closesForeign(element, token) || open.closesHtml(token)) {
        reportTagWarning(parser->reporter, element, token, MessageCode::MissingEndTagBefore);
        if (element == root) return token;
        endElement();
        held = token;
        continue;
      }
      discardToken(parser, element, token);
      continue;
    }
    if (isStartTag(token) || token->kind == NodeKind::EmptyTag) {
      if (isBreakout(token) && !open.inIntegrationPoint()) {
        reportTagWarning(parser->reporter, element, token, MessageCode::MissingEndTagBefore);
        if (element == root) return token;
        endElement();
        held = token;
        continue;
      }
      adjustForeignNames(parser->lexer, token, math);
      appendChild(element, token);
      const bool isVoid = token->elementName && isHtmlVoidElementName(token->elementName);
      if (isStartTag(token) && !isVoid) {
        element = token;
        open.push(element);
      }
      continue;
    }
    if (token->kind == NodeKind::DocTypeDecl) {
      discardToken(parser, element, token);
      continue;
    }
    if (nodeIsText(token) && token->textStart >= token->textEnd) {
      freeNode(parser->lexer, token);
      continue;
    }
    appendChild(element, token);
  }
}

}  // namespace

void parseForeign(Parser* parser, Node* root, LexerMode) {
  Lexer* lexer = parser->lexer;
  // Inline elements left open outside are not re-opened inside the subtree.
  Node* const insertNode = parser->insertNode;
  const std::size_t insertPoint = parser->insertPoint;
  parser->insertNode = nullptr;
  parser->insertPoint = SIZE_MAX;
  lexer->inForeign = true;
  Node* ending = fillForeign(parser, root, nodeIs(root, TagId::Math));
  lexer->inForeign = false;
  parser->insertNode = insertNode;
  parser->insertPoint = insertPoint;
  if (ending) {
    convertForHtml(parser, ending);
    ungetToken(parser);
  }
}

}  // namespace quarv
