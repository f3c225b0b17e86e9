// XML input: the tree follows the tags as written. Only end tags that close
// nothing and text outside any element are dropped, and white space that is
// all of an edge text goes unless white space is preserved.
#include "base/string_helpers.h"
#include "lexer/doctype.h"
#include "parser/parser.h"
#include "parser/parser_internal.h"
#include "parser/xml_declaration.h"

namespace quarv {

using namespace parsing;

namespace {

bool beginsWithSpace(const Parser* parser, const Node* text) {
  return nodeIsText(text) && text->textStart < text->textEnd &&
         parser->tree->text[text->textStart] == ' ';
}

bool endsWithSpace(const Parser* parser, const Node* text) {
  return nodeIsText(text) && text->textStart < text->textEnd &&
         parser->tree->text[text->textEnd - 1] == ' ';
}

// Only a space that is all of an edge text goes: it is layout. One next to
// words is character data of mixed content, which the document keeps.
void trimEdges(Parser* parser, Node* element) {
  if (Node* first = element->firstChild;
      beginsWithSpace(parser, first) && first->textEnd - first->textStart == 1)
    discardNode(parser->lexer, first);
  if (Node* last = element->lastChild;
      endsWithSpace(parser, last) && last->textEnd - last->textStart == 1)
    discardNode(parser->lexer, last);
}

}  // namespace

bool preservesWhitespace(const Lexer* lexer, const Node* element) {
  for (const NodeAttribute* attribute = element->attributes; attribute;
       attribute = attribute->next) {
    if (attribute->name && std::string_view(attribute->name) == "xml:space")
      return attribute->value && equalsNoCase(attribute->value, "preserve");
  }
  if (!element->elementName) return false;
  // XML elements carry the generic entry: their names decide.
  const TagDef* def = element->tagDef;
  if (lexer && lexer->tags->xmlTagDef && def == lexer->tags->xmlTagDef.get())
    def = findTag(lexer->tags, element->elementName);
  if (def && (def->id == TagId::Pre || def->id == TagId::Script || def->id == TagId::Style))
    return true;
  if (isPreformatted(def)) return true;
  return equalsNoCase(element->elementName, "xsl:text");
}

void parseXmlElement(Parser* parser, Node* element, LexerMode mode) {
  if (preservesWhitespace(parser->lexer, element)) mode = LexerMode::KeepSpace;
  // Skipping leading white space in every text would lose the space between
  // words around child elements; content edges are trimmed below instead.
  if (mode == LexerMode::SkipSpace) mode = LexerMode::CollapseSpace;
  while (Node* token = getToken(parser, mode)) {
    if (isEndTag(token)) {
      if (token->elementName && element->elementName &&
          std::string_view(token->elementName) == element->elementName) {
        freeNode(parser->lexer, token);
        element->closed = true;
        break;
      }
      reportTagError(parser->reporter, element, token, MessageCode::UnexpectedEndTagIn);
      freeNode(parser->lexer, token);
      continue;
    }
    if (isStartTag(token)) {
      parseXmlElement(parser, token, mode);
      appendChild(element, token);
      continue;
    }
    appendChild(element, token);
  }
  if (mode != LexerMode::KeepSpace) trimEdges(parser, element);
}

void parseXmlDocument(Parser* parser) {
  Node* root = &parser->tree->root;
  while (Node* token = getToken(parser, LexerMode::SkipSpace)) {
    if (isEndTag(token)) {
      reportTagWarning(parser->reporter, nullptr, token, MessageCode::UnexpectedEndTag);
      freeNode(parser->lexer, token);
      continue;
    }
    if (insertMiscNode(root, token)) continue;
    if (token->kind == NodeKind::DocTypeDecl) {
      if (findDocType(root))
        discardToken(parser, nullptr, token);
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
      parseXmlElement(parser, token, LexerMode::SkipSpace);
      continue;
    }
    discardToken(parser, nullptr, token);
  }
  if (parser->settings.addXmlDecl) fixXmlDeclaration(parser->lexer);
}

}  // namespace quarv
