// Making, copying and releasing nodes and attributes, and the small tests
// and finders that every part of the core uses on them.
#pragma once

#include <cstdint>
#include <string_view>

#include "dictionaries/attribute_table.h"
#include "dictionaries/tag_def.h"
#include "dictionaries/tag_id.h"
#include "tree/node.h"

namespace quarv {

struct Document;
struct Lexer;

// Constructors. Each node starts zero-filled at the lexer's token position.
Node* newNode(Lexer* lexer);
Node* newTokenTextNode(Lexer* lexer);
Node* newTokenNode(Document* doc, NodeKind kind);
Node* newTagToken(Document* doc, NodeKind kind);
Node* newLineNode(Lexer* lexer);
Node* newLiteralTextNode(Lexer* lexer, const char* text);
void appendLiteral(Lexer* lexer, const char* text);
Node* inferElement(Document* doc, TagId id);
Node* cloneNode(Document* doc, const Node* source);

// Attributes.
NodeAttribute* newAttribute(Document* doc);
NodeAttribute* makeAttribute(Document* doc, const char* name, const char* value, int32_t delimiter);
NodeAttribute* addAttribute(Document* doc, Node* node, const char* name, const char* value);
NodeAttribute* setAttribute(Document* doc, Node* node, const char* name, const char* value);
void appendAttribute(Node* node, NodeAttribute* attribute);
void prependAttribute(Node* node, NodeAttribute* attribute);
NodeAttribute* findAttribute(const Node* node, AttributeId id);
NodeAttribute* findAttributeByName(const Node* node, const char* name);
NodeAttribute* duplicateAttributes(Document* doc, const NodeAttribute* list);
void removeAttribute(Document* doc, Node* node, NodeAttribute* attribute);
void freeAttribute(Document* doc, NodeAttribute* attribute);
// A copy of the text owned by the document, for names and values.
char* copyDocumentString(Document* doc, const char* text);
// The same for text that need not end in NUL; it ends at a NUL it holds.
char* copyDocumentText(Document* doc, std::string_view text);

// Release: freeNode takes the node and every sibling after it, with their
// subtrees; a Root node keeps itself and loses its children.
void freeAttributes(Document* doc, Node* node);
void freeNode(Document* doc, Node* node);

// Tests and finders; a null node answers false or null.
bool nodeIsText(const Node* node);
bool nodeIsElement(const Node* node);
bool nodeHasModel(const Node* node, uint32_t bits);
bool nodeIsInline(const Node* node);
bool nodeIsEmptyElement(const Node* node);
bool nodeIsHeading(const Node* node);
int headingLevel(const Node* node);
bool nodeIsContainerStartTag(const Node* node);
// Inline: the parsers and printers ask this of nearly every node they pass.
inline bool nodeIs(const Node* node, TagId id) {
  return node && node->tagDef && node->tagDef->id == id;
}
Node* nearestBlockAncestor(const Node* node);
Node* findDocType(const Node* root);
Node* findXmlDecl(const Node* root);
Node* findHtml(const Node* root);
Node* findHead(const Node* root);
Node* findTitle(const Node* root);
Node* findBody(const Node* root);

}  // namespace quarv
