// Passes over the finished HTML tree: obsolete elements, white space at
// element boundaries, and wrapping of loose body text in paragraphs.
#pragma once

namespace quarv {

struct Lexer;
struct Node;

void replaceObsoleteElements(Lexer* lexer, Node* node);
// Moves spaces at the edges of inline elements out of them, innermost first.
void moveEdgeSpacesOut(Lexer* lexer, Node* node);
void trimBoundaryWhitespace(Lexer* lexer, Node* node);
// insidePre: a preformatted element stands above node.
void trimBoundaryWhitespace(Lexer* lexer, Node* node, bool insidePre);
void encloseBodyText(Lexer* lexer);
void encloseBlockText(Lexer* lexer, Node* node);

}  // namespace quarv
