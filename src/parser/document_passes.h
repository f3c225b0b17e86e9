// Passes over the finished HTML tree: obsolete elements, white space at
// element boundaries, and wrapping of loose body text in paragraphs.
#pragma once

namespace quarv {

struct Lexer;
struct Node;

void replaceObsoleteElements(Lexer* lexer, Node* node);
// The two white-space passes return whether a text they emptied and
// discarded was the last child of its element: only then can there be an
// element left to prune as empty.
// Moves spaces at the edges of inline elements out of them, innermost first.
bool moveEdgeSpacesOut(Lexer* lexer, Node* node);
bool trimBoundaryWhitespace(Lexer* lexer, Node* node);
// insidePre: a preformatted element stands above node.
bool trimBoundaryWhitespace(Lexer* lexer, Node* node, bool insidePre);
void encloseBodyText(Lexer* lexer);
void encloseBlockText(Lexer* lexer, Node* node);

}  // namespace quarv
