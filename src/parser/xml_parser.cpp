// XML input: the tree follows the tags as written. Only end tags that close
// nothing and text outside any element are dropped, and element content
// loses a space at each edge unless its white space is preserved.
#include "parser/xml_declaration.h"
#include "base/string_helpers.h"
#include "lexer/doctype.h"
#include "parser/parser.h"
#include "parser/parser_internal.h"

namespace quarv {

using namespace parsing;

namespace {

bool beginsWithSpace(const Document* doc, const Node* text) {
  return nodeIsText(text) && text->textStart < text->textEnd &&
         doc->tree.text[text->textStart] == ' ';
}

bool endsWithSpace(const Document* doc, const Node* text) {
  return nodeIsText(text) && text->textStart < text->textEnd &&
         doc->tree.text[text->textEnd - 1] == ' ';
}

void trimEdges(Document* doc, Node* element) {
  if (Node* first = element->firstChild; beginsWithSpace(doc, first)) {
    ++first->textStart;
    if (first->textStart >= first->textEnd) discardNode(doc, first);
  }
  if (Node* last = element->lastChild; endsWithSpace(doc, last)) {
    --last->textEnd;
    if (last->textStart >= last->textEnd) discardNode(doc, last);
  }
}

}  // namespace

bool preservesWhitespace(const Document* doc, const Node* element) {
  for (const NodeAttribute* attribute = element->attributes; attribute;
       attribute = attribute->next) {
    if (attribute->name && std::string_view(attribute->name) == "xml:space")
      return attribute->value && equalsNoCase(attribute->value, "preserve");
  }
  if (!element->elementName) return false;
  // XML elements carry the generic entry: their names decide.
  const TagDef* def = element->tagDef;
  if (doc && doc->tagDictionary.xmlTagDef && def == doc->tagDictionary.xmlTagDef.get())
    def = findTag(&doc->tagDictionary, element->elementName);
  if (def && (def->id == TagId::Pre || def->id == TagId::Script || def->id == TagId::Style))
    return true;
  if (def && def->parse == ParseRoutine::Pre) return true;
  return equalsNoCase(element->elementName, "xsl:text");
}

void parseXmlElement(Document* doc, Node* element, LexerMode mode) {
  if (preservesWhitespace(doc, element)) mode = LexerMode::KeepSpace;
  // Skipping leading white space in every text would lose the space between
  // words around child elements; content edges are trimmed below instead.
  if (mode == LexerMode::SkipSpace) mode = LexerMode::CollapseSpace;
  while (Node* token = getToken(doc, mode)) {
    if (isEndTag(token)) {
      if (token->elementName && element->elementName &&
          std::string_view(token->elementName) == element->elementName) {
        freeNode(doc, token);
        element->closed = true;
        break;
      }
      reportTagError(&doc->reporter, element, token, MessageCode::UnexpectedEndTagIn);
      freeNode(doc, token);
      continue;
    }
    if (isStartTag(token)) {
      parseXmlElement(doc, token, mode);
      appendChild(element, token);
      continue;
    }
    appendChild(element, token);
  }
  if (mode != LexerMode::KeepSpace) trimEdges(doc, element);
}

void parseXmlDocument(Document* doc) {
  Node* root = &doc->tree.root;
  while (Node* token = getToken(doc, LexerMode::SkipSpace)) {
    if (isEndTag(token)) {
      reportTagWarning(&doc->reporter, nullptr, token, MessageCode::UnexpectedEndTag);
      freeNode(doc, token);
      continue;
    }
    if (insertMiscNode(root, token)) continue;
    if (token->kind == NodeKind::DocTypeDecl) {
      if (findDocType(root))
        discardToken(doc, nullptr, token);
      else
        appendChild(root, token);
      continue;
    }
    if (token->kind == NodeKind::EmptyTag) {
      appendChild(root, token);
      continue;
    }
    if (isStartTag(token)) {
      appendChild(root, token);
      parseXmlElement(doc, token, LexerMode::SkipSpace);
      continue;
    }
    discardToken(doc, nullptr, token);
  }
  if (getOptionBool(doc, OptionId::AddXmlDecl)) fixXmlDeclaration(doc);
}

}  // namespace quarv
