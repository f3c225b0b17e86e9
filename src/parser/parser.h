// Entry points of the parsers: the error-correcting HTML parser and the XML
// parser, each reading the document's whole token stream into its root.
#pragma once

#include "lexer/lexer.h"

namespace quarv {

struct Document;
struct Node;

void parseDocument(Document* doc);
void parseXmlDocument(Document* doc);
void parseXmlElement(Document* doc, Node* element, LexerMode mode);
// True when the element's content keeps its white space as written.
bool preservesWhitespace(const Document* doc, const Node* element);
// True when every link of the document's tree agrees with its neighbours'.
bool checkTreeIntegrity(const Document* doc);
// The versions the tree as it stands would be given when it is read back.
VersionMask writtenVersions(const Document* doc);
// Removes empty elements that carry nothing, over the whole tree.
void dropEmptyElements(Document* doc);

}  // namespace quarv
