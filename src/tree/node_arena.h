// Memory for the nodes, attributes and strings of one document. Records are
// carved out of large blocks; a freed node or attribute goes on a free list
// for reuse, and everything goes at once when the document is parsed again
// or released. Under AddressSanitizer freed records are poisoned, so a use
// after free is still caught.
#pragma once

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

#include "tree/node.h"

namespace quarv {

class NodeArena {
 public:
  NodeArena() = default;
  NodeArena(const NodeArena&) = delete;
  NodeArena& operator=(const NodeArena&) = delete;
  ~NodeArena() { reset(); }

  // A zero-filled record.
  Node* newNode();
  NodeAttribute* newAttribute();
  void releaseNode(Node* node);
  void releaseAttribute(NodeAttribute* attribute);
  // A NUL-terminated copy.
  char* copyString(std::string_view text);
  // Forgets every record and string.
  void reset();

 private:
  // Records and strings are carved from blocks of their own, so that no
  // record needs padding after an odd-sized string.
  struct Cursor {
    std::byte* at = nullptr;
    std::size_t remaining = 0;
  };
  void* allocate(Cursor& cursor, std::size_t size, std::size_t alignment);

  struct FreeRecord {
    FreeRecord* next;
  };
  struct Block {
    std::unique_ptr<std::byte[]> bytes;
    std::size_t size;
  };
  std::vector<Block> blocks_;
  std::size_t reserved_ = 0;  // bytes in all blocks
  Cursor records_;
  Cursor strings_;
  FreeRecord* freeNodes_ = nullptr;
  FreeRecord* freeAttributes_ = nullptr;
};

}  // namespace quarv
