// Selection lists and option groups: they keep their options (and scripts,
// in a select) and drop everything else. The text of option and textarea
// fields is read by parseText.
#include "parser/content_parsing.h"

namespace quarv {

using namespace parsing;

namespace {

// An unclosed select or option group would otherwise swallow the rest of the
// document: the end tag of an enclosing element ends it.
bool endsAtEnclosingEndTag(Document* doc, Node* element, Node* token) {
  if (!isEndTag(token) || !hasAncestorTag(doc, element, token->tagDef)) return false;
  if (!hasModel(element, OptionalEndTag))
    reportTagWarning(doc, element, token, MessageCode::MissingEndTagBefore);
  ungetToken(doc);
  trimSpaces(doc, element);
  return true;
}

bool isTablePart(const Node* node) {
  return nodeIs(node, TagId::Table) || nodeIs(node, TagId::Caption) || nodeIs(node, TagId::Tbody) ||
         nodeIs(node, TagId::Thead) || nodeIs(node, TagId::Tfoot) || nodeIs(node, TagId::Tr) ||
         nodeIs(node, TagId::Td) || nodeIs(node, TagId::Th);
}

// A list opened in a table: moved out in front of it, or inside a cell.
bool isInTable(const Document* doc, const Node* select) {
  if (doc->lexer->exiled) return true;
  for (const TagId id : {TagId::Td, TagId::Th, TagId::Caption, TagId::Table})
    if (hasAncestorTag(doc, select, tagForId(doc, id))) return true;
  return false;
}

// Browsers end a list at a field that cannot stand in it, and, in a table,
// at the tags of the table's parts: what follows is not dropped with the
// list's stray content.
bool endsSelectBefore(Document* doc, Node* select, bool inTable, Node* token) {
  if (!nodeIs(select, TagId::Select) || !(isStartTag(token) || isEndTag(token))) return false;
  const bool field =
      isStartTag(token) && (nodeIs(token, TagId::Input) || nodeIs(token, TagId::Textarea) ||
                            nodeIs(token, TagId::Keygen));
  if (!field && !(inTable && isTablePart(token))) return false;
  reportTagWarning(doc, select, token, MessageCode::MissingEndTagBefore);
  ungetToken(doc);
  trimSpaces(doc, select);
  return true;
}

}  // namespace

void parseSelect(Document* doc, Node* select, LexerMode) {
  clearInsertPoint(doc);
  const bool inTable = isInTable(doc, select);
  while (Node* token = getToken(doc, LexerMode::SkipSpace)) {
    if (isEndTagOf(token, select)) {
      freeNode(doc, token);
      select->closed = true;
      trimSpaces(doc, select);
      return;
    }
    if (insertMiscNode(select, token)) continue;
    if (isStartTag(token) && (nodeIs(token, TagId::Option) || nodeIs(token, TagId::Optgroup) ||
                              nodeIs(token, TagId::Script))) {
      appendAndParse(doc, select, token, LexerMode::SkipSpace);
      continue;
    }
    if (endsAtEnclosingEndTag(doc, select, token) || endsSelectBefore(doc, select, inTable, token))
      return;
    // A select start tag closes the list, as its end tag would.
    if (isStartTag(token) && nodeIs(token, TagId::Select) && nodeIs(select, TagId::Select)) {
      discardToken(doc, select, token);
      trimSpaces(doc, select);
      return;
    }
    // A datalist keeps its fallback content: text and phrasing elements.
    if (nodeIs(select, TagId::Datalist)) {
      if (nodeIsText(token)) {
        appendChild(select, token);
        continue;
      }
      if (nodeIsElement(token) && hasModel(token, Inline)) {
        appendAndParse(doc, select, token, LexerMode::CollapseSpace);
        continue;
      }
    }
    discardToken(doc, select, token);
  }
  reportTagWarning(doc, select, select, MessageCode::MissingEndTag);
}

void parseOptGroup(Document* doc, Node* optGroup, LexerMode) {
  clearInsertPoint(doc);
  while (Node* token = getToken(doc, LexerMode::SkipSpace)) {
    if (isEndTagOf(token, optGroup)) {
      freeNode(doc, token);
      optGroup->closed = true;
      trimSpaces(doc, optGroup);
      return;
    }
    if (insertMiscNode(optGroup, token)) continue;
    if (isStartTag(token) && (nodeIs(token, TagId::Option) || nodeIs(token, TagId::Optgroup))) {
      if (nodeIs(token, TagId::Optgroup))
        reportTagWarning(doc, optGroup, token, MessageCode::CantBeNested);
      appendAndParse(doc, optGroup, token, LexerMode::CollapseSpace);
      continue;
    }
    if (endsAtEnclosingEndTag(doc, optGroup, token)) return;
    discardToken(doc, optGroup, token);
  }
}

}  // namespace quarv
