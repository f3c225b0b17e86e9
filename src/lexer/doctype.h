// Document type decisions: the DOCTYPE written for HTML and XHTML output,
// the generator meta element and the XML declaration.
#pragma once

namespace quarv {

struct Document;
struct Node;

// The value of the DOCTYPE's PUBLIC identifier, or null.
const char* docTypePublicId(const Node* doctype);
bool isXhtml(const Document* doc);
// The version the DOCTYPE's public identifier names, into the lexer's
// givenVersion.
void determineGivenVersion(Document* doc, Node* doctype);

void setXhtmlDoctype(Document* doc);
void fixDoctype(Document* doc);
void addGeneratorMeta(Document* doc);
void fixXmlDeclaration(Document* doc);

}  // namespace quarv
