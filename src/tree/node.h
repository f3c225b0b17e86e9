// Nodes of the document tree and the tokens the tokenizer returns. A node
// does not hold its character data: text lives in its tree's text and a
// node keeps a pair of offsets into it. Attribute names and values are
// strings in the tree's arena; an element name is either the tag table's
// own name or such a string, and is never changed in place.
#pragma once

#include <cstdint>

namespace quarv {

struct TagDef;
struct AttributeDef;

enum class NodeKind : uint8_t {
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

// A "<% %>" or "<? ?>" block that stood where an attribute was expected.
enum class ServerBlock : uint8_t { None, Asp, Php };

struct NodeAttribute {
  NodeAttribute* next = nullptr;
  const AttributeDef* attrDef = nullptr;  // null for names the dictionary lacks
  const char* name = nullptr;
  char* value = nullptr;  // null: written without "=" and value
  char delimiter = '"';   // quote to write the value with
  // Such a block has no name nor value; the tree keeps its node (see
  // attributeBlock), as few attributes have one.
  ServerBlock block = ServerBlock::None;
};

// Columns at or past this value are kept by the tree (see nodeColumn).
inline constexpr uint32_t kFarColumn = (1u << 24) - 1;

// The fields every walk reads come first, within one cache line.
struct Node {
  Node* parent = nullptr;
  Node* prev = nullptr;
  Node* next = nullptr;
  Node* firstChild = nullptr;
  Node* lastChild = nullptr;
  const TagDef* tagDef = nullptr;
  // The token's column, or kFarColumn when the tree keeps a larger one.
  uint32_t nearColumn : 24 = 0;
  NodeKind kind : 4 = NodeKind::Root;
  bool closed : 1 = false;     // element: end tag found; instruction: ended with "?>"
  bool implicit : 1 = false;   // inferred or coerced by the repairer
  bool lineBreak : 1 = false;  // comment: a newline directly followed it
  bool coerced : 1 = false;    // the tree records the element this one replaced
  uint32_t line = 0;
  NodeAttribute* attributes = nullptr;
  const char* elementName = nullptr;
  uint32_t textStart = 0;  // offsets into the tree's text
  uint32_t textEnd = 0;
};

static_assert(sizeof(Node) <= 80, "a node stays within 80 bytes");
static_assert(sizeof(NodeAttribute) <= 40, "an attribute stays within 40 bytes");
static_assert(int(NodeKind::Count) <= 16, "the kind is stored in four bits");

}  // namespace quarv
