// Generated style rules: one class per element name and declaration text,
// kept with the tree, and the operations that move declarations between
// style and class attributes. The cleaner publishes the rules in a style
// element.
#pragma once

#include <string>

namespace quarv {

struct Lexer;
struct Node;

// The class name of the pair, creating a rule when none exists.
std::string findStyleClass(Lexer* lexer, const char* elementName, const char* declarations);
// Gives the node the class of the declarations.
void addStyleClass(Lexer* lexer, Node* node, const char* declarations);
// Replaces the node's style attribute by the class of its declarations.
void styleToClass(Lexer* lexer, Node* node);
// Folds the child's class into the parent's.
void mergeClasses(Lexer* lexer, Node* child, Node* parent);
// Folds the child's class and style into the parent's; the parent's
// declarations win.
void mergeStyles(Lexer* lexer, Node* child, Node* parent);

}  // namespace quarv
