// Character replacements in the text of nodes, done in place in the lexer's
// buffer: each replacement is one byte where the character took two or
// three, so a node's text only ever gets shorter.
#pragma once

namespace quarv {

struct Lexer;
struct Node;

// U+00A0 becomes a space in the text of node, its following siblings and
// all their descendants.
void nbspToSpace(Lexer* lexer, Node* node);

}  // namespace quarv
