// The token stream of the parse routines.
#pragma once

#include "lexer/lexer.h"
#include "parser/parser.h"

namespace quarv {

// The next token, owned by the caller, or null at the end of the input: the
// token given back, else the next inline element being re-opened, else the
// next one read.
Node* getToken(Parser* parser, LexerMode mode);
// Makes the last token the next one again.
void ungetToken(Parser* parser);

}  // namespace quarv
