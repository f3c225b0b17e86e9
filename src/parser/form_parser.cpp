// Selection lists and option groups: they keep their options (and scripts,
// in a select) and drop everything else. The text of option and textarea
// fields is read by parseText.
#include "parser/content_parsing.h"

namespace quarv {

using namespace parsing;

namespace {

// An unclosed select or option group would otherwise swallow the rest of the
// document: the end tag of an enclosing element ends it.
bool endsAtEnclosingEndTag(Parser* parser, Node* element, Node* token) {
  if (!isEndTag(token) || !hasAncestorTag(parser, element, token->tagDef)) return false;
  if (!hasModel(element, ContentModelBit::OptionalEndTag))
    reportTagWarning(parser->reporter, element, token, MessageCode::MissingEndTagBefore);
  ungetToken(parser);
  trimSpaces(parser, element);
  return true;
}

bool isTablePart(const Node* node) {
  return nodeIs(node, TagId::Table) || nodeIs(node, TagId::Caption) || nodeIs(node, TagId::Tbody) ||
         nodeIs(node, TagId::Thead) || nodeIs(node, TagId::Tfoot) || nodeIs(node, TagId::Tr) ||
         nodeIs(node, TagId::Td) || nodeIs(node, TagId::Th);
}

// A list opened in a table: moved out in front of it, or inside a cell.
bool isInTable(const Parser* parser, const Node* select) {
  if (parser->exiled) return true;
  for (const TagId id : {TagId::Td, TagId::Th, TagId::Caption, TagId::Table})
    if (hasAncestorTag(parser, select, tagForId(parser->tags, id))) return true;
  return false;
}

// Browsers end a list at a field that cannot stand in it, and, in a table,
// at the tags of the table's parts: what follows is not dropped with the
// list's stray content.
bool endsSelectBefore(Parser* parser, Node* select, bool inTable, Node* token) {
  if (!nodeIs(select, TagId::Select) || !(isStartTag(token) || isEndTag(token))) return false;
  const bool field =
      isStartTag(token) && (nodeIs(token, TagId::Input) || nodeIs(token, TagId::Textarea) ||
                            nodeIs(token, TagId::Keygen));
  if (!field && !(inTable && isTablePart(token))) return false;
  reportTagWarning(parser->reporter, select, token, MessageCode::MissingEndTagBefore);
  ungetToken(parser);
  trimSpaces(parser->lexer, select);
  return true;
}

}  // namespace

void parseSelect(Parser* parser, Node* select, LexerMode) {
  clearInsertPoint(parser);
  const bool inTable = isInTable(parser, select);
  while (Node* token = getToken(parser, LexerMode::SkipSpace)) {
    if (isEndTagOf(token, select)) {
      freeNode(parser->lexer, token);
      select->closed = true;
      trimSpaces(parser, select);
      return;
    }
    if (insertMiscNode(select, token)) continue;
    if (isStartTag(token) && (nodeIs(token, TagId::Option) || nodeIs(token, TagId::Optgroup) ||
                              nodeIs(token, TagId::Script))) {
      appendAndParse(parser, select, token, LexerMode::SkipSpace);
      continue;
    }
    if (endsAtEnclosingEndTag(parser, select, token) ||
        endsSelectBefore(parser, select, inTable, token))
      return;
    // A select start tag closes the list, as its end tag would.
    if (isStartTag(token) && nodeIs(token, TagId::Select) && nodeIs(select, TagId::Select)) {
      discardToken(parser, select, token);
      trimSpaces(parser->lexer, select);
      return;
    }
    // A datalist keeps its fallback content: text and phrasing elements.
    if (nodeIs(select, TagId::Datalist)) {
      if (nodeIsText(token)) {
        appendChild(select, token);
        continue;
      }
      if (nodeIsElement(token) && hasModel(token, ContentModelBit::Inline)) {
        appendAndParse(parser, select, token, LexerMode::CollapseSpace);
        continue;
      }
    }
    discardToken(parser, select, token);
  }
  reportTagWarning(parser->reporter, select, select, MessageCode::MissingEndTag);
}

void parseOptGroup(Parser* parser, Node* optGroup, LexerMode) {
  clearInsertPoint(parser);
  while (Node* token = getToken(parser, LexerMode::SkipSpace)) {
    if (isEndTagOf(token, optGroup)) {
      freeNode(parser->lexer, token);
      optGroup->closed = true;
      trimSpaces(parser, optGroup);
      return;
    }
    if (insertMiscNode(optGroup, token)) continue;
    if (isStartTag(token) && (nodeIs(token, TagId::Option) || nodeIs(token, TagId::Optgroup))) {
      if (nodeIs(token, TagId::Optgroup))
        reportTagWarning(parser->reporter, optGroup, token, MessageCode::CantBeNested);
      appendAndParse(parser, optGroup, token, LexerMode::CollapseSpace);
      continue;
    }
    if (endsAtEnclosingEndTag(parser, optGroup, token)) return;
    discardToken(parser, optGroup, token);
  }
}

}  // namespace quarv
