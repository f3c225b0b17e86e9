// Framesets and the noframes content that stands in for them.
#include "base/advice_bits.h"
#include "parser/parser_internal.h"

namespace quarv {

using namespace parsing;

namespace {

bool accessibilityChecksOff(const Document* doc) {
  return getOptionInt(doc, OptionId::AccessibilityCheck) == 0;
}

}  // namespace

void parseFrameSet(Document* doc, Node* frameset, LexerMode) {
  if (accessibilityChecksOff(doc)) doc->accessAdvice |= AccessAdviceBit::UsesFrames;
  while (Node* token = getToken(doc, LexerMode::SkipSpace)) {
    if (nodeIs(token, TagId::Frameset) && isEndTag(token)) {
      freeNode(doc, token);
      frameset->closed = true;
      trimSpaces(doc, frameset);
      return;
    }
    if (insertMiscNode(frameset, token)) continue;
    if (!token->tagDef) {
      discardToken(doc, frameset, token);
      continue;
    }
    if (nodeIsElement(token) && (modelOf(token) & ContentModelBit::HeadContent)) {
      moveToHead(doc, frameset, token);
      continue;
    }
    if (nodeIs(token, TagId::Body)) {
      ungetToken(doc);
      token = inferElement(doc, TagId::Noframes);
      reportTagWarning(doc, frameset, token, MessageCode::InsertingTag);
    }
    if (modelOf(token) & ContentModelBit::Frames) {
      if (isStartTag(token)) {
        appendChild(frameset, token);
        doc->lexer->excludeBlocks = false;
        parseElement(doc, token, LexerMode::CollapseSpace);
        continue;
      }
      if (token->kind == NodeKind::EmptyTag) {
        appendChild(frameset, token);
        continue;
      }
    }
    discardToken(doc, frameset, token);
  }
  reportTagWarning(doc, frameset, frameset, MessageCode::MissingEndTag);
}

void parseNoFrames(Document* doc, Node* noframes, LexerMode) {
  Lexer* lexer = doc->lexer.get();
  if (accessibilityChecksOff(doc)) doc->accessAdvice |= AccessAdviceBit::HasNoframes;
  while (Node* token = getToken(doc, LexerMode::SkipSpace)) {
    if (nodeIs(token, TagId::Noframes) && isEndTag(token)) {
      freeNode(doc, token);
      noframes->closed = true;
      trimSpaces(doc, noframes);
      return;
    }
    if (nodeIs(token, TagId::Frame) || nodeIs(token, TagId::Frameset)) {
      trimSpaces(doc, noframes);
      if (isEndTag(token)) {
        discardToken(doc, noframes, token);
      } else {
        reportTagWarning(doc, noframes, token, MessageCode::MissingEndTagBefore);
        ungetToken(doc);
      }
      return;
    }
    if (nodeIs(token, TagId::Html)) {
      if (nodeIsElement(token))
        discardToken(doc, noframes, token);
      else
        freeNode(doc, token);
      continue;
    }
    if (insertMiscNode(noframes, token)) continue;
    if (nodeIs(token, TagId::Body) && isStartTag(token)) {
      const bool bodyEndedBefore = lexer->seenEndBody;
      appendChild(noframes, token);
      parseElement(doc, token, LexerMode::SkipSpace);
      if (bodyEndedBefore && findBody(&doc->root) != token) {
        coerceElement(doc, token, TagId::Div, false, false);
        moveToBody(doc, token);
      }
      continue;
    }
    if (nodeIsText(token) || !isEndTag(token)) {
      Node* body = findBody(&doc->root);
      Node* container = body;
      if (!body) {
        if (lexer->seenEndBody) {
          discardToken(doc, noframes, token);
          continue;
        }
        ungetToken(doc);
        token = inferElement(doc, TagId::Body);
        if (getOptionBool(doc, OptionId::OutputXml))
          reportTagWarning(doc, noframes, token, MessageCode::InsertingTag);
        container = noframes;
      } else if (nodeIsText(token)) {
        ungetToken(doc);
        token = inferElement(doc, TagId::P);
        reportTagWarning(doc, noframes, token, MessageCode::ContentAfterBody);
      }
      appendChild(container, token);
      parseElement(doc, token, LexerMode::SkipSpace);
      continue;
    }
    discardToken(doc, noframes, token);
  }
  reportTagWarning(doc, noframes, noframes, MessageCode::MissingEndTag);
}

}  // namespace quarv
