// Upkeep and queries of the open-elements index (lexer/open_elements.h).
#pragma once

namespace quarv {

struct Document;
struct Node;
struct TagDef;

// Around a parse routine: the node becomes the innermost open element.
void openElement(Document* doc, const Node* node);
void closeElement(Document* doc);

// A proper ancestor of node is an element of that dictionary entry. Answered
// from the counts when node is the innermost open element still under the
// parent it had; otherwise by walking up the tree.
bool hasAncestorTag(const Document* doc, const Node* node, const TagDef* tag);

}  // namespace quarv
