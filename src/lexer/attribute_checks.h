// The checks of attribute values. checkAttribute is the generic check that
// the element checks run for every attribute; it narrows the document's
// versions, calls the attribute's own checker and reports attributes the
// element does not take. The checkers validate, normalise and repair values
// and report what they find.
#pragma once

#include "dictionaries/attribute_table.h"

namespace quarv {

struct Lexer;

struct Node;
struct NodeAttribute;

// Returns the attribute's dictionary entry, read before the attribute may be
// removed as proprietary.
const AttributeDef* checkAttribute(Lexer* lexer, Node* element, NodeAttribute* attribute);
// Joins or drops repeated attributes of one start tag.
void checkRepeatedAttributes(Lexer* lexer, Node* element);

using AttributeCheckFunction = void (*)(Lexer* lexer, Node* element, NodeAttribute* attribute);

// The function of a checker named in the attribute table; null for None.
AttributeCheckFunction attributeCheckFor(AttributeChecker checker);

// The checkers of the attribute table.
void checkUri(Lexer* lexer, Node* element, NodeAttribute* attribute);
void checkOptionalUri(Lexer* lexer, Node* element, NodeAttribute* attribute);  // value optional
void checkColor(Lexer* lexer, Node* element, NodeAttribute* attribute);
void checkBool(Lexer* lexer, Node* element, NodeAttribute* attribute);
void checkNumber(Lexer* lexer, Node* element, NodeAttribute* attribute);
void checkLength(Lexer* lexer, Node* element, NodeAttribute* attribute);
void checkLang(Lexer* lexer, Node* element, NodeAttribute* attribute);
void checkScriptAttribute(Lexer* lexer, Node* element, NodeAttribute* attribute);
void checkAlign(Lexer* lexer, Node* element, NodeAttribute* attribute);
void checkValign(Lexer* lexer, Node* element, NodeAttribute* attribute);
void checkClear(Lexer* lexer, Node* element, NodeAttribute* attribute);
void checkDir(Lexer* lexer, Node* element, NodeAttribute* attribute);
void checkId(Lexer* lexer, Node* element, NodeAttribute* attribute);
void checkName(Lexer* lexer, Node* element, NodeAttribute* attribute);
void checkMethod(Lexer* lexer, Node* element, NodeAttribute* attribute);
void checkScope(Lexer* lexer, Node* element, NodeAttribute* attribute);
void checkScrolling(Lexer* lexer, Node* element, NodeAttribute* attribute);
void checkShape(Lexer* lexer, Node* element, NodeAttribute* attribute);
void checkTarget(Lexer* lexer, Node* element, NodeAttribute* attribute);
void checkType(Lexer* lexer, Node* element, NodeAttribute* attribute);
void checkValueType(Lexer* lexer, Node* element, NodeAttribute* attribute);

}  // namespace quarv
