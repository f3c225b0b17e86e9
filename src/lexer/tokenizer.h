// The tokenizer: turns the document's character stream into free-standing
// nodes, one per call, in the text mode the parser asks for.
#pragma once

#include <cstdint>

#include "lexer/lexer.h"

namespace quarv {

struct Node;

// The next token read from the input, owned by the caller, or null at the
// end of the input.
Node* readToken(Lexer* lexer, LexerMode mode);
// Reads the rest of a tag name whose first letter is at the lexer's text
// start; returns the character that ended it (consumed, not stored).
int32_t parseTagName(Lexer* lexer);
// The checks of an HTML start tag: versions, proprietary and obsolete
// elements, repeated attributes. Foreign tags handed back to the HTML
// parser get them late.
void checkStartTag(Lexer* lexer, Node* token);

}  // namespace quarv
