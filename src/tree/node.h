// Nodes of the document tree and the tokens the tokenizer returns. A node
// does not hold its character data: text lives in its tree's text and a
// node keeps a pair of offsets into it. Names and attribute values are
// strings the node owns.
#pragma once

#include <cstdint>

namespace quarv {

struct TagDef;
struct AttributeDef;

enum class NodeKind : int32_t {
  Root = 0,
  DocTypeDecl,
  Comment,
  ProcessingInstruction,
  Text,
  StartTag,
  EndTag,
  EmptyTag,
  CDataSection,
  MarkedSection,
  AspSection,
  JsteSection,
  PhpSection,
  XmlDeclaration,
  Count
};

struct Node;

struct NodeAttribute {
  NodeAttribute* next = nullptr;
  const AttributeDef* attrDef = nullptr;  // null for names the dictionary lacks
  Node* asp = nullptr;      // a "<% %>" block that stood where an attribute was expected
  Node* php = nullptr;      // likewise a "<? ?>" block
  int32_t delimiter = '"';  // quote to write the value with
  char* name = nullptr;
  char* value = nullptr;  // null: written without "=" and value
};

struct Node {
  Node* parent = nullptr;
  Node* prev = nullptr;
  Node* next = nullptr;
  Node* firstChild = nullptr;
  Node* lastChild = nullptr;
  NodeAttribute* attributes = nullptr;
  const TagDef* coercedFrom = nullptr;  // the element this one replaced, if any
  const TagDef* tagDef = nullptr;
  char* elementName = nullptr;
  uint32_t textStart = 0;  // offsets into the tree's text
  uint32_t textEnd = 0;
  NodeKind kind = NodeKind::Root;
  uint32_t line = 0;
  uint32_t column = 0;
  bool closed = false;     // element: end tag found; instruction: ended with "?>"
  bool implicit = false;   // inferred or coerced by the repairer
  bool lineBreak = false;  // comment: a newline directly followed it
};

}  // namespace quarv
