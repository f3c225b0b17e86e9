// Generated style rules: one class per element name and declaration text,
// kept with the lexer, and the operations that move declarations between
// style and class attributes. The style element that publishes the rules
// is made in style_element.cpp.
#pragma once

#include <string>

namespace quarv {

struct Document;
struct Node;

// The class name of the pair, creating a rule when none exists.
std::string findStyleClass(Document* doc, const char* elementName, const char* declarations);
// Replaces the node's style attribute by the class of its declarations.
void styleToClass(Document* doc, Node* node);
// Folds the child's class into the parent's.
void mergeClasses(Document* doc, Node* child, Node* parent);
// Folds the child's class and style into the parent's; the parent's
// declarations win.
void mergeStyles(Document* doc, Node* child, Node* parent);
// Adds the generated style element to the head when there are rules or
// body colours to publish.
void createStyleElement(Document* doc);

}  // namespace quarv
