// Memory for the nodes, attributes and strings of one document. Records are
// carved out of large blocks; a freed node or attribute goes on a free list
// for reuse, and everything goes at once when the document is parsed again
// or released. Under AddressSanitizer freed records are poisoned, so a use
// after free is still caught.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <string_view>
#include <vector>

#include "tree/node.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define QUARV_POISON(address, size) ASAN_POISON_MEMORY_REGION(address, size)
#define QUARV_UNPOISON(address, size) ASAN_UNPOISON_MEMORY_REGION(address, size)
#else
#define QUARV_POISON(address, size) ((void)(address), (void)(size))
#define QUARV_UNPOISON(address, size) ((void)(address), (void)(size))
#endif

namespace quarv {

class NodeArena {
 public:
  NodeArena() = default;
  NodeArena(const NodeArena&) = delete;
  NodeArena& operator=(const NodeArena&) = delete;
  ~NodeArena() { reset(); }

  // A zero-filled record. Inline: every token and node takes one.
  Node* newNode() { return new (record(freeNodes_, sizeof(Node), alignof(Node))) Node{}; }
  NodeAttribute* newAttribute() {
    return new (record(freeAttributes_, sizeof(NodeAttribute), alignof(NodeAttribute)))
        NodeAttribute{};
  }
  void releaseNode(Node* node) { release(freeNodes_, node, sizeof(Node)); }
  void releaseAttribute(NodeAttribute* attribute) {
    release(freeAttributes_, attribute, sizeof(NodeAttribute));
  }
  // A NUL-terminated copy; inline while the current block has room.
  char* copyString(std::string_view text) {
    const std::size_t size = text.size() + 1;
    char* copy;
    if (strings_.remaining >= size) {
      copy = reinterpret_cast<char*>(strings_.at);
      strings_.at += size;
      strings_.remaining -= size;
    } else {
      copy = static_cast<char*>(allocate(strings_, size, 1));
    }
    if (!text.empty()) std::memcpy(copy, text.data(), text.size());
    copy[text.size()] = '\0';
    return copy;
  }
  // Forgets every record and string.
  void reset();

 private:
  // Records and strings are carved from blocks of their own, so that no
  // record needs padding after an odd-sized string.
  struct Cursor {
    std::byte* at = nullptr;
    std::size_t remaining = 0;
  };
  struct FreeRecord {
    FreeRecord* next;
  };

  // Memory for a record: a freed one of its kind if there is one, else the
  // next piece of the current block.
  void* record(FreeRecord*& freeList, std::size_t size, std::size_t alignment) {
    if (FreeRecord* reused = freeList) {
      QUARV_UNPOISON(reused, size);
      freeList = reused->next;
      return reused;
    }
    // Record sizes are multiples of their alignment: the cursor stays aligned.
    if (records_.remaining >= size &&
        reinterpret_cast<std::uintptr_t>(records_.at) % alignment == 0) {
      void* memory = records_.at;
      records_.at += size;
      records_.remaining -= size;
      return memory;
    }
    return allocate(records_, size, alignment);
  }
  void release(FreeRecord*& freeList, void* memory, std::size_t size) {
    if (!memory) return;
    auto* freed = static_cast<FreeRecord*>(memory);
    freed->next = freeList;
    freeList = freed;
    // The link stays readable for the free list; the rest is poisoned.
    QUARV_POISON(static_cast<std::byte*>(memory) + sizeof(FreeRecord), size - sizeof(FreeRecord));
  }
  void* allocate(Cursor& cursor, std::size_t size, std::size_t alignment);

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
