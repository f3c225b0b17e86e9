// Edits of single elements that the cleaning passes share: renaming an
// element, folding an only child into its parent, removing an element while
// keeping its content, and reading attribute values.
#pragma once

#include <string_view>

#include "dictionaries/attribute_table.h"
#include "dictionaries/tag_id.h"

namespace quarv {

struct Document;
struct Node;

// A new implicit element of the tag; its text range is empty, as an
// element's is.
Node* newElement(Document* doc, TagId id);
// Gives the element another tag and that tag's name; attributes, children
// and flags stay, and nothing is reported.
void retagElement(Document* doc, Node* node, TagId id);
bool hasOneChild(const Node* node);
// The node's only child is freed and its children become the node's.
void stripOnlyChild(Document* doc, Node* node);
// Removes the node; its children, if any, take its place. Returns where a
// walk continues: the first of those children, else the former next sibling.
Node* discardContainer(Document* doc, Node* node);
// The value of the node's attribute with that id; null when it is absent or
// has no value.
const char* attributeValue(const Node* node, AttributeId id);
// The node's text in the lexer's buffer.
std::string_view nodeText(const Document* doc, const Node* node);

}  // namespace quarv
