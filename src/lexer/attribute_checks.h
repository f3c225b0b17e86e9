// The checks of attribute values. checkAttribute is the generic check that
// the element checks run for every attribute; it narrows the document's
// versions, calls the attribute's own checker and reports attributes the
// element does not take. The checkers validate, normalise and repair values
// and report what they find.
#pragma once

#include "dictionaries/attribute_table.h"

namespace quarv {

struct Document;
struct Node;
struct NodeAttribute;

// Returns the attribute's dictionary entry, read before the attribute may be
// removed as proprietary.
const AttributeDef* checkAttribute(Document* doc, Node* element, NodeAttribute* attribute);
// Joins or drops repeated attributes of one start tag.
void checkRepeatedAttributes(Document* doc, Node* element);

using AttributeCheckFunction = void (*)(Document* doc, Node* element, NodeAttribute* attribute);

// The function of a checker named in the attribute table; null for None.
AttributeCheckFunction attributeCheckFor(AttributeChecker checker);

// The checkers of the attribute table.
void checkUri(Document* doc, Node* element, NodeAttribute* attribute);
void checkOptionalUri(Document* doc, Node* element, NodeAttribute* attribute);  // value optional
void checkColor(Document* doc, Node* element, NodeAttribute* attribute);
void checkBool(Document* doc, Node* element, NodeAttribute* attribute);
void checkNumber(Document* doc, Node* element, NodeAttribute* attribute);
void checkLength(Document* doc, Node* element, NodeAttribute* attribute);
void checkLang(Document* doc, Node* element, NodeAttribute* attribute);
void checkScriptAttribute(Document* doc, Node* element, NodeAttribute* attribute);
void checkAlign(Document* doc, Node* element, NodeAttribute* attribute);
void checkValign(Document* doc, Node* element, NodeAttribute* attribute);
void checkClear(Document* doc, Node* element, NodeAttribute* attribute);
void checkDir(Document* doc, Node* element, NodeAttribute* attribute);
void checkId(Document* doc, Node* element, NodeAttribute* attribute);
void checkName(Document* doc, Node* element, NodeAttribute* attribute);
void checkMethod(Document* doc, Node* element, NodeAttribute* attribute);
void checkScope(Document* doc, Node* element, NodeAttribute* attribute);
void checkScrolling(Document* doc, Node* element, NodeAttribute* attribute);
void checkShape(Document* doc, Node* element, NodeAttribute* attribute);
void checkTarget(Document* doc, Node* element, NodeAttribute* attribute);
void checkType(Document* doc, Node* element, NodeAttribute* attribute);
void checkValueType(Document* doc, Node* element, NodeAttribute* attribute);

}  // namespace quarv
