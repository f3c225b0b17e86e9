// Document type decisions: the DOCTYPE written for HTML and XHTML output,
// the generator meta element and the XML declaration.
#pragma once

namespace quarv {

struct Document;
struct Node;

// The first DOCTYPE node among the root's children, or null.
Node* findDocType(const Document* doc);
// The value of the DOCTYPE's PUBLIC identifier, or null.
const char* docTypePublicId(const Node* doctype);
bool isXhtml(const Document* doc);

void setXhtmlDoctype(Document* doc);
void fixDoctype(Document* doc);
void addGeneratorMeta(Document* doc);
void fixXmlDeclaration(Document* doc);
// Unlinks a node and its subtree from the tree.
void detachNode(Document* doc, Node* node);

}  // namespace quarv
