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

struct Lexer;

// Nodes are made in the lexer's tree, at its token position, with their
// entries from its dictionaries; freeing one forgets its anchors.

// Constructors. Each node starts zero-filled at the lexer's token position.
Node* newNode(Lexer* lexer);
Node* newTokenTextNode(Lexer* lexer);
Node* newTokenNode(Lexer* lexer, NodeKind kind);
Node* newTagToken(Lexer* lexer, NodeKind kind);
Node* newLineNode(Lexer* lexer);
Node* newLiteralTextNode(Lexer* lexer, const char* text);
void appendLiteral(Lexer* lexer, const char* text);
Node* inferElement(Lexer* lexer, TagId id);
Node* cloneNode(Lexer* lexer, const Node* source);

// Attributes.
NodeAttribute* newAttribute(Lexer* lexer);
NodeAttribute* makeAttribute(Lexer* lexer, const char* name, const char* value, int32_t delimiter);
NodeAttribute* addAttribute(Lexer* lexer, Node* node, const char* name, const char* value);
NodeAttribute* setAttribute(Lexer* lexer, Node* node, const char* name, const char* value);
void appendAttribute(Node* node, NodeAttribute* attribute);
void prependAttribute(Node* node, NodeAttribute* attribute);
NodeAttribute* findAttribute(const Node* node, AttributeId id);
NodeAttribute* findAttributeByName(const Node* node, const char* name);
// The value of the node's attribute with that id; null when it is absent or
// has no value.
const char* attributeValue(const Node* node, AttributeId id);
NodeAttribute* duplicateAttributes(Lexer* lexer, const NodeAttribute* list);
void removeAttribute(Lexer* lexer, Node* node, NodeAttribute* attribute);
void freeAttribute(Lexer* lexer, NodeAttribute* attribute);
// A copy of the text owned by the document, for names and values.
char* copyDocumentString(Lexer* lexer, const char* text);
// The same for text that need not end in NUL; it ends at a NUL it holds.
char* copyDocumentText(Lexer* lexer, std::string_view text);
// Names are shared (with the tag or attribute table, a clone, the inline
// stack), so a name is never changed in place: these give the node or the
// attribute a lower-case copy when its name has capitals.
void lowerElementName(Lexer* lexer, Node* node);
void lowerAttributeName(Lexer* lexer, NodeAttribute* attribute);

// Release: freeNode takes the node and every sibling after it, with their
// subtrees; a Root node keeps itself and loses its children.
void freeAttributes(Lexer* lexer, Node* node);
void freeNode(Lexer* lexer, Node* node);

// Tests and finders; a null node answers false or null. The first ones are
// inline: the tree passes ask them of nearly every node they pass.
inline bool nodeIsText(const Node* node) {
  return node && node->kind == NodeKind::Text;
}
inline bool nodeIsElement(const Node* node) {
  return node && (node->kind == NodeKind::StartTag || node->kind == NodeKind::EmptyTag);
}
inline bool nodeHasModel(const Node* node, uint32_t bits) {
  return node && node->tagDef && (node->tagDef->model & bits);
}
inline bool nodeIsInline(const Node* node) {
  return nodeHasModel(node, ContentModelBit::Inline);
}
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
