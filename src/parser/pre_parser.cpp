// Preformatted content, whose white space is kept as written, and the text
// of option and textarea fields. A block inside a pre splits it in two; a
// paragraph inside it becomes a line break.
#include "parser/content_parsing.h"

namespace quarv {

using namespace parsing;

namespace {

bool fitsInPre(const Node* token) {
  return !nodeIs(token, TagId::Param) &&
         hasModel(token, ContentModelBit::Inline | ContentModelBit::UserDefined);
}

// <p> in preformatted text stands for a line break.
void placeParagraphBreak(Document* doc, Node* pre, Node* token) {
  reportTagWarning(doc, pre, token, MessageCode::UsingBr);
  trimSpaces(doc, pre);
  coerceElement(doc, token, TagId::Br, false, false);
  freeAttributes(doc, token);
  appendChild(pre, token);
}

// The block goes after the pre and a new pre continues after the block;
// returns the new pre.
Node* splitPre(Document* doc, Node* pre, Node* block) {
  insertAfter(pre, block);
  reportTagWarning(doc, pre, block, MessageCode::MissingEndTagBefore);
  parseElement(doc, block, LexerMode::SkipSpace);
  Node* next = inferElement(doc, TagId::Pre);
  insertAfter(block, next);
  reportTagWarning(doc, pre, next, MessageCode::InsertingTag);
  return next;
}

// xmp and plaintext hold literal text, as browsers read them: markup in them
// is shown, not parsed. plaintext runs to the end of the input.
void parseLiteralText(Document* doc, Node* element) {
  Lexer* lexer = doc->lexer.get();
  lexer->rawContainer = element;
  Node* content = getToken(doc, LexerMode::RawContent);
  lexer->rawContainer = nullptr;
  if (content && content->textStart < content->textEnd)
    appendChild(element, content);
  else if (content)
    freeNode(doc, content);
  Node* next = getToken(doc, LexerMode::SkipSpace);
  if (isEndTagOf(next, element)) {
    freeNode(doc, next);
    element->closed = true;
    return;
  }
  if (next) ungetToken(doc);
}

}  // namespace

void parsePre(Document* doc, Node* pre, LexerMode) {
  if (modelOf(pre) & ContentModelBit::Empty) return;
  if (nodeIs(pre, TagId::Xmp) || nodeIs(pre, TagId::Plaintext)) {
    parseLiteralText(doc, pre);
    return;
  }
  replayInline(doc, nullptr);
  while (Node* token = getToken(doc, LexerMode::KeepSpace)) {
    if (isEndTag(token) && token->tagDef &&
        (token->tagDef == pre->tagDef || hasAncestorTag(doc, pre, token->tagDef))) {
      if (nodeIs(token, TagId::Body) || nodeIs(token, TagId::Html)) {
        discardToken(doc, pre, token);
        continue;
      }
      if (token->tagDef == pre->tagDef) {
        freeNode(doc, token);
      } else {
        reportTagWarning(doc, pre, token, MessageCode::MissingEndTagBefore);
        ungetToken(doc);
      }
      pre->closed = true;
      trimSpaces(doc, pre);
      return;
    }
    if (nodeIsText(token)) {
      appendChild(pre, token);
      continue;
    }
    if (insertMiscNode(pre, token)) continue;
    // Unknown elements and a second html, head or body have no place in
    // the tree, inside a pre or after it; but a pre in an object in the
    // head ends where the body begins.
    if (nodeIs(token, TagId::Body) && hasAncestor(pre, TagId::Head)) {
      reportTagWarning(doc, pre, token, MessageCode::MissingEndTagBefore);
      ungetToken(doc);
      trimSpaces(doc, pre);
      return;
    }
    if (!token->tagDef ||
        (nodeIsElement(token) && hasModel(token, ContentModelBit::HtmlStructure))) {
      discardToken(doc, pre, token);
      continue;
    }
    if (nodeIs(token, TagId::P)) {
      if (nodeIsElement(token))
        placeParagraphBreak(doc, pre, token);
      else
        discardToken(doc, pre, token);
      continue;
    }
    if (fitsInPre(token) && nodeIsElement(token)) {
      if (nodeIs(token, TagId::Br)) trimSpaces(doc, pre);
      appendAndParse(doc, pre, token, LexerMode::KeepSpace);
      continue;
    }
    if (!fitsInPre(token) && nodeIsElement(token)) {
      pre = splitPre(doc, pre, token);
      continue;
    }
    discardToken(doc, pre, token);
  }
  reportTagWarning(doc, pre, pre, MessageCode::MissingEndTag);
}

void parseText(Document* doc, Node* field, LexerMode) {
  clearInsertPoint(doc);
  const ContentModel model = modelOf(field);
  const LexerMode mode =
      nodeIs(field, TagId::Textarea) ? LexerMode::KeepSpace : LexerMode::CollapseSpace;
  while (Node* token = getToken(doc, mode)) {
    if (isEndTagOf(token, field)) {
      freeNode(doc, token);
      field->closed = true;
      trimSpaces(doc, field);
      return;
    }
    if (insertMiscNode(field, token)) continue;
    if (nodeIsText(token)) {
      if (token->textStart >= token->textEnd)
        freeNode(doc, token);
      else
        appendChild(field, token);
      continue;
    }
    if (!token->tagDef || !hasModel(token, ContentModelBit::Inline) ||
        hasModel(token, ContentModelBit::FormField)) {
      if (!(model & ContentModelBit::OptionalEndTag))
        reportTagWarning(doc, field, token, MessageCode::MissingEndTagBefore);
      ungetToken(doc);
      trimSpaces(doc, field);
      return;
    }
    discardToken(doc, field, token);
  }
  if (!(model & ContentModelBit::OptionalEndTag))
    reportTagWarning(doc, field, field, MessageCode::MissingEndTag);
}

}  // namespace quarv
