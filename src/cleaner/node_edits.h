// Edits of single elements that the cleaning passes share: renaming an
// element, folding an only child into its parent, removing an element while
// keeping its content, and reading attribute values.
#pragma once

#include <string_view>

#include "cleaner/cleaner_context.h"
#include "dictionaries/attribute_table.h"
#include "dictionaries/tag_id.h"

namespace quarv {

struct Cleaner;
struct Node;

// A new implicit element of the tag; its text range is empty, as an
// element's is.
Node* newElement(Cleaner* cleaner, TagId id);
// Gives the element another tag and that tag's name; attributes, children
// and flags stay, and nothing is reported.
void retagElement(Cleaner* cleaner, Node* node, TagId id);
bool hasOneChild(const Node* node);
// The node's only child is freed and its children become the node's.
void stripOnlyChild(Cleaner* cleaner, Node* node);
// Removes the node; its children, if any, take its place. Returns where a
// walk continues: the first of those children, else the former next sibling.
Node* discardContainer(Cleaner* cleaner, Node* node);
// The node's text in the tree's text.
std::string_view nodeText(const Cleaner* cleaner, const Node* node);

}  // namespace quarv
