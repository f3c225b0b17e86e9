// Nodes of the document tree. The full node model grows with the tokenizer;
// for now a node carries its kind, position and links.
#pragma once

#include <cstdint>

namespace quarv {

enum class NodeKind : uint32_t {
  Root = 0,
  DocTypeDecl,
  Comment,
  ProcessingInstruction,
  Text,
  StartTag,
  EndTag,
  EmptyTag,
  CdataSection,
  Section,
  Asp,
  Jste,
  Php,
  XmlDeclaration,
  Count
};

struct Node {
  NodeKind kind = NodeKind::Root;
  Node* parent = nullptr;
  Node* prev = nullptr;
  Node* next = nullptr;
  Node* content = nullptr;  // first child
  Node* last = nullptr;     // last child
  uint32_t line = 0;
  uint32_t column = 0;
};

}  // namespace quarv
