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
  if (!hasModel(element, ContentModelBit::OptionalEndTag))
    reportTagWarning(doc, element, token, MessageCode::MissingEndTagBefore);
  ungetToken(doc);
  trimSpaces(doc, element);
  return true;
}

}  // namespace

void parseSelect(Document* doc, Node* select, LexerMode) {
  clearInsertPoint(doc);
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
    if (endsAtEnclosingEndTag(doc, select, token)) return;
    // A datalist keeps its fallback content: text and phrasing elements.
    if (nodeIs(select, TagId::Datalist)) {
      if (nodeIsText(token)) {
        appendChild(select, token);
        continue;
      }
      if (nodeIsElement(token) && hasModel(token, ContentModelBit::Inline)) {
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
