// Linking operations on the document tree, shared by the parsers and the
// cleaning passes. They keep parent, sibling and first/last child links
// consistent; none of them reports or allocates.
#pragma once

namespace quarv {

struct Parser;
struct Lexer;
struct Node;

void appendChild(Node* parent, Node* node);
void prependChild(Node* parent, Node* node);
void insertBefore(Node* element, Node* node);
void insertAfter(Node* element, Node* node);
void insertAsParent(Node* newParent, Node* node);
void detachNode(Node* node);
// Detaches and frees the node with its subtree; returns its former next sibling.
Node* discardNode(Lexer* lexer, Node* node);
void relinkNode(Node* node);

}  // namespace quarv
