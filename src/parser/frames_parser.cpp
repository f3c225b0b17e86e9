// Framesets and the noframes content that stands in for them.
#include "base/advice_bits.h"
#include "parser/parser_internal.h"

namespace quarv {

using namespace parsing;

namespace {

bool accessibilityChecksOff(const Parser* parser) {
  return parser->settings.accessibilityCheck == 0;
}

}  // namespace

// Reads tokens until the frameset's own end tag. Running out of tokens leaves the loop, and the
// missing end tag is reported with closed left unset.
void parseFrameSet(Parser* parser, Node* frameset, LexerMode) {
  if (accessibilityChecksOff(parser))
    parser->reporter->addAccessAdvice(AccessAdviceBit::UsesFrames);
  while (Node* token = getToken(parser, LexerMode::SkipSpace)) {
    if (nodeIs(token, TagId::Frameset) && isEndTag(token)) {
      freeNode(parser->lexer, token);
      frameset->closed = true;
      trimSpaces(parser, frameset);
      return;
    }
    if (insertMiscNode(frameset, token)) continue;
    // Tokens without a tag entry go here, so the tests below deal only with known tags.
    if (!token->tagDef) {
      discardToken(parser, frameset, token);
      continue;
    }
    if (nodeIsElement(token) && (modelOf(token) & ContentModelBit::HeadContent)) {
      moveToHead(parser, frameset, token);
      continue;
    }
    // The body tag is put back and an inferred noframes takes its place as the current token. The
    // branch below then handles that one, and parsing its content meets the body tag again.
    if (nodeIs(token, TagId::Body)) {
      ungetToken(parser);
      token = inferElement(parser->lexer, TagId::Noframes);
      reportTagWarning(parser->reporter, frameset, token, MessageCode::InsertingTag);
    }
    // Start tags are appended and parsed with their content, empty tags are only appended, and end
    // tags fall through to be discarded.
    if (modelOf(token) & ContentModelBit::Frames) {
      if (isStartTag(token)) {
        appendChild(frameset, token);
        parser->excludeBlocks = false;
        parseElement(parser, token, LexerMode::CollapseSpace);
        continue;
      }
      if (token->kind == NodeKind::EmptyTag) {
        appendChild(frameset, token);
        continue;
      }
    }
    discardToken(parser, frameset, token);
  }
  reportTagWarning(parser->reporter, frameset, frameset, MessageCode::MissingEndTag);
}

void parseNoFrames(Parser* parser, Node* noframes, LexerMode) {
  if (accessibilityChecksOff(parser))
    parser->reporter->addAccessAdvice(AccessAdviceBit::HasNoframes);
  while (Node* token = getToken(parser, LexerMode::SkipSpace)) {
    if (nodeIs(token, TagId::Noframes) && isEndTag(token)) {
      freeNode(parser->lexer, token);
      noframes->closed = true;
      trimSpaces(parser, noframes);
      return;
    }
    // Frames cannot stand inside noframes, so either tag ends it. A start tag is put back for the
    // caller to read.
    if (nodeIs(token, TagId::Frame) || nodeIs(token, TagId::Frameset)) {
      trimSpaces(parser, noframes);
      if (isEndTag(token)) {
        discardToken(parser, noframes, token);
      } else {
        reportTagWarning(parser->reporter, noframes, token, MessageCode::MissingEndTagBefore);
        ungetToken(parser);
      }
      return;
    }
    if (nodeIs(token, TagId::Html)) {
      if (nodeIsElement(token))
        discardToken(parser, noframes, token);
      else
        freeNode(parser->lexer, token);
      continue;
    }
    if (insertMiscNode(noframes, token)) continue;
    if (nodeIs(token, TagId::Body) && isStartTag(token)) {
      // Read before parsing the body, as that may itself set seenEndBody.
      const bool bodyEndedBefore = parser->seenEndBody;
      appendChild(noframes, token);
      parseElement(parser, token, LexerMode::SkipSpace);
      // The document already had a body that ended, and this is a second one. It is turned into a
      // div and moved into the first, so that only one body remains.
      if (bodyEndedBefore && findBody(&parser->tree->root) != token) {
        coerceElement(parser->lexer, token, TagId::Div, false, false);
        moveToBody(parser, token);
      }
      continue;
    }
    // Loose content goes to a body. With none yet, one is inferred inside noframes and the token
    // put back to be read as its content. With one present, the content goes there and not into
    // noframes: for loose text, a p is inferred and the text put back for it, while an element is
    // appended directly.
    if (nodeIsText(token) || !isEndTag(token)) {
      Node* body = findBody(&parser->tree->root);
      Node* container = body;
      if (!body) {
        // A body has ended but none is found in the tree, so no new one is inferred and the token
        // is dropped.
        if (parser->seenEndBody) {
          discardToken(parser, noframes, token);
          continue;
        }
        ungetToken(parser);
        token = inferElement(parser->lexer, TagId::Body);
        if (getOptionBool(parser->options, OptionId::OutputXml))
          reportTagWarning(parser->reporter, noframes, token, MessageCode::InsertingTag);
        container = noframes;
      } else if (nodeIsText(token)) {
        ungetToken(parser);
        token = inferElement(parser->lexer, TagId::P);
        reportTagWarning(parser->reporter, noframes, token, MessageCode::ContentAfterBody);
      }
      appendChild(container, token);
      parseElement(parser, token, LexerMode::SkipSpace);
      continue;
    }
    discardToken(parser, noframes, token);
  }
  reportTagWarning(parser->reporter, noframes, noframes, MessageCode::MissingEndTag);
}

}  // namespace quarv
