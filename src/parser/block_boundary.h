// Whether removing an empty block would run the text on either side of it
// together: a browser breaks the line at a block, even an empty one.
#pragma once

namespace quarv {

struct Lexer;
struct Node;

bool separatesWords(const Node* node, const Lexer* lexer);

}  // namespace quarv
