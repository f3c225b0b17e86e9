// Passes over the finished HTML tree: obsolete elements, white space at
// element boundaries, and wrapping of loose body text in paragraphs.
#pragma once

namespace quarv {

struct Document;
struct Node;

void replaceObsoleteElements(Document* doc, Node* node);
// Moves spaces at the edges of inline elements out of them, innermost first.
void moveEdgeSpacesOut(Document* doc, Node* node);
void trimBoundaryWhitespace(Document* doc, Node* node);
void encloseBodyText(Document* doc);
void encloseBlockText(Document* doc, Node* node);

}  // namespace quarv
