// The tokens a parse routine takes: the one given back, the inline elements
// being re-opened, then the next one the lexer reads.
#include "parser/token_stream.h"

#include "config/option_store.h"
#include "lexer/node_ops.h"
#include "lexer/tokenizer.h"
#include "parser/inline_stack.h"
#include "tree/node.h"

namespace quarv {

Parser parserFor(Lexer* lexer) {
  Parser parser;
  parser.lexer = lexer;
  parser.tree = lexer->tree;
  parser.tags = lexer->tags;
  parser.attributes = lexer->attributes;
  parser.reporter = lexer->reporter;
  parser.options = lexer->options;
  parser.settings.accessibilityCheck = getOptionInt(parser.options, OptionId::AccessibilityCheck);
  parser.settings.outputHtml = getOptionBool(parser.options, OptionId::OutputHtml);
  parser.settings.inputXml = getOptionBool(parser.options, OptionId::InputXml);
  parser.settings.html5 = getOptionInt(parser.options, OptionId::Html5);
  parser.settings.encloseText = getOptionBool(parser.options, OptionId::EncloseText);
  parser.settings.encloseBlockText = getOptionBool(parser.options, OptionId::EncloseBlockText);
  parser.settings.addXmlDecl = getOptionBool(parser.options, OptionId::AddXmlDecl);
  return parser;
}

void finishParser(Parser* parser) {
  if (parser->pushed && parser->token) freeNode(parser->lexer, parser->token);
  parser->pushed = false;
  parser->token = nullptr;
  parser->inlineStack.clear();
}

Node* takeWaitingToken(Parser* parser, LexerMode mode) {
  if (parser->pushed) {
    const bool waits = parser->token && parser->token->kind == NodeKind::Text &&
                       (parser->insertNode || parser->hasInsertPoint());
    if (!waits) {
      parser->pushed = false;
      return parser->token;
    }
  }
  if (parser->insertNode || parser->hasInsertPoint()) {
    // A replayed token is recorded like a read one, so that pushing it back
    // gives it again; but a pushed-back text waiting for the replay to end
    // stays the token to give next.
    Node* replayed = nextReplayedToken(parser);
    if (!parser->pushed) parser->token = replayed;
    return replayed;
  }
  return parser->token = readToken(parser->lexer, mode);
}

void ungetToken(Parser* parser) {
  if (parser) parser->pushed = true;
}

}  // namespace quarv
