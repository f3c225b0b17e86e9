// The token stream of the parse routines.
#pragma once

#include "lexer/lexer.h"
#include "lexer/tokenizer.h"
#include "parser/parser.h"

namespace quarv {

// getToken when a token was given back or inline elements are being
// re-opened.
Node* takeWaitingToken(Parser* parser, LexerMode mode);

// The next token, owned by the caller, or null at the end of the input: the
// token given back, else the next inline element being re-opened, else the
// next one read. Inline: most tokens are simply read.
inline Node* getToken(Parser* parser, LexerMode mode) {
  if (!parser->pushed && !parser->insertNode && !parser->hasInsertPoint())
    return parser->token = readToken(parser->lexer, mode);
  return takeWaitingToken(parser, mode);
}
// Makes the last token the next one again.
void ungetToken(Parser* parser);

}  // namespace quarv
