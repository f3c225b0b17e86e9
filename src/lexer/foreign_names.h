// Names in svg and math content: folded to lower case, then given the case
// browsers build them with (linearGradient, viewBox, definitionURL), so that
// correctly cased input is unchanged.
#pragma once

namespace quarv {

struct Lexer;

struct Node;

// Folds the element's name and its attribute names and adjusts them for an
// svg (math false) or math subtree. The attributes lose their dictionary
// entries: foreign attributes are not HTML attributes.
void adjustForeignNames(Lexer* lexer, Node* element, bool math);
// Adjusts the attributes only (the svg or math root, whose name is HTML).
void adjustForeignAttributeNames(Lexer* lexer, Node* element, bool math);

}  // namespace quarv
