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
void placeParagraphBreak(Parser* parser, Node* pre, Node* token) {
  reportTagWarning(parser->reporter, pre, token, MessageCode::UsingBr);
  trimSpaces(parser, pre);
  coerceElement(parser->lexer, token, TagId::Br, false, false);
  freeAttributes(parser->lexer, token);
  appendChild(pre, token);
}

// The block goes after the pre and a new pre continues after the block;
// returns the new pre.
Node* splitPre(Parser* parser, Node* pre, Node* block) {
  insertAfter(pre, block);
  reportTagWarning(parser->reporter, pre, block, MessageCode::MissingEndTagBefore);
  parseElement(parser, block, LexerMode::SkipSpace);
  Node* next = inferElement(parser->lexer, TagId::Pre);
  insertAfter(block, next);
  reportTagWarning(parser->reporter, pre, next, MessageCode::InsertingTag);
  return next;
}

// xmp and plaintext hold literal text, as browsers read them: markup in them
// is shown, not parsed. plaintext runs to the end of the input.
void parseLiteralText(Parser* parser, Node* element) {
  Lexer* lexer = parser->lexer;
  lexer->rawContainer = element;
  Node* content = getToken(parser, LexerMode::RawContent);
  lexer->rawContainer = nullptr;
  if (content && content->textStart < content->textEnd)
    appendChild(element, content);
  else if (content)
    freeNode(parser->lexer, content);
  Node* next = getToken(parser, LexerMode::SkipSpace);
  if (isEndTagOf(next, element)) {
    freeNode(parser->lexer, next);
    element->closed = true;
    return;
  }
  if (next) ungetToken(parser);
}

}  // namespace

void parsePre(Parser* parser, Node* pre, LexerMode) {
  if (modelOf(pre) & ContentModelBit::Empty) return;
  if (nodeIs(pre, TagId::Xmp) || nodeIs(pre, TagId::Plaintext)) {
    parseLiteralText(parser, pre);
    return;
  }
  replayInline(parser, nullptr);
  while (Node* token = getToken(parser, LexerMode::KeepSpace)) {
    if (isEndTag(token) && token->tagDef &&
        (token->tagDef == pre->tagDef || hasAncestorTag(parser, pre, token->tagDef) ||
         closesLeftOpenHeading(parser, pre, token))) {
      if (nodeIs(token, TagId::Body) || nodeIs(token, TagId::Html)) {
        discardToken(parser, pre, token);
        continue;
      }
      if (token->tagDef == pre->tagDef) {
        freeNode(parser->lexer, token);
      } else {
        reportTagWarning(parser->reporter, pre, token, MessageCode::MissingEndTagBefore);
        ungetToken(parser);
      }
      pre->closed = true;
      trimSpaces(parser, pre);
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
      reportTagWarning(parser->reporter, pre, token, MessageCode::MissingEndTagBefore);
      ungetToken(parser);
      trimSpaces(parser, pre);
      return;
    }
    if (!token->tagDef ||
        (nodeIsElement(token) && hasModel(token, ContentModelBit::HtmlStructure))) {
      discardToken(parser, pre, token);
      continue;
    }
    if (nodeIs(token, TagId::P)) {
      if (nodeIsElement(token))
        placeParagraphBreak(parser, pre, token);
      else
        discardToken(parser, pre, token);
      continue;
    }
    if (fitsInPre(token) && nodeIsElement(token)) {
      if (nodeIs(token, TagId::Br)) trimSpaces(parser, pre);
      appendAndParse(parser, pre, token, LexerMode::KeepSpace);
      continue;
    }
    if (!fitsInPre(token) && nodeIsElement(token)) {
      pre = splitPre(parser, pre, token);
      continue;
    }
    discardToken(parser, pre, token);
  }
  reportTagWarning(parser->reporter, pre, pre, MessageCode::MissingEndTag);
}

void parseText(Parser* parser, Node* field, LexerMode) {
  clearInsertPoint(parser);
  const ContentModel model = modelOf(field);
  const LexerMode mode =
      nodeIs(field, TagId::Textarea) ? LexerMode::KeepSpace : LexerMode::CollapseSpace;
  while (Node* token = getToken(parser, mode)) {
    if (isEndTagOf(token, field)) {
      freeNode(parser->lexer, token);
      field->closed = true;
      trimSpaces(parser, field);
      return;
    }
    if (insertMiscNode(field, token)) continue;
    if (nodeIsText(token)) {
      if (token->textStart >= token->textEnd)
        freeNode(parser->lexer, token);
      else
        appendChild(field, token);
      continue;
    }
    // An input or keygen ends an option, and its list, as in browsers.
    const bool endsOption = nodeIs(field, TagId::Option) &&
                            (nodeIs(token, TagId::Input) || nodeIs(token, TagId::Keygen));
    if (!token->tagDef || !hasModel(token, ContentModelBit::Inline) ||
        hasModel(token, ContentModelBit::FormField) || endsOption) {
      if (!(model & ContentModelBit::OptionalEndTag))
        reportTagWarning(parser->reporter, field, token, MessageCode::MissingEndTagBefore);
      ungetToken(parser);
      trimSpaces(parser, field);
      return;
    }
    discardToken(parser, field, token);
  }
  if (!(model & ContentModelBit::OptionalEndTag))
    reportTagWarning(parser->reporter, field, field, MessageCode::MissingEndTag);
}

}  // namespace quarv
