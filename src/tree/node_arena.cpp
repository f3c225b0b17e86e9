#include "tree/node_arena.h"

#include <algorithm>
#include <cstring>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define QUARV_POISON(address, size) ASAN_POISON_MEMORY_REGION(address, size)
#define QUARV_UNPOISON(address, size) ASAN_UNPOISON_MEMORY_REGION(address, size)
#else
#define QUARV_POISON(address, size) ((void)(address), (void)(size))
#define QUARV_UNPOISON(address, size) ((void)(address), (void)(size))
#endif

namespace quarv {
namespace {

// Blocks start small, for the many small pages, and grow with the document
// so that a large one is carved out of a few hundred blocks at most.
constexpr std::size_t kFirstBlockSize = 64 * 1024;
constexpr std::size_t kLargestBlockSize = 4 * 1024 * 1024;

static_assert(sizeof(Node) >= sizeof(void*) && sizeof(NodeAttribute) >= sizeof(void*));

}  // namespace

void* NodeArena::allocate(Cursor& cursor, std::size_t size, std::size_t alignment) {
  const auto misalignment = reinterpret_cast<std::uintptr_t>(cursor.at) % alignment;
  const std::size_t padding = misalignment ? alignment - misalignment : 0;
  if (!cursor.at || cursor.remaining < size + padding) {
    // Not zero-filled here: each record is initialised when it is handed out.
    const std::size_t grown = std::clamp(reserved_ / 4, kFirstBlockSize, kLargestBlockSize);
    const std::size_t blockSize = std::max(size + alignment, grown);
    blocks_.push_back({std::make_unique_for_overwrite<std::byte[]>(blockSize), blockSize});
    reserved_ += blockSize;
    cursor.at = blocks_.back().bytes.get();
    cursor.remaining = blockSize;
    return allocate(cursor, size, alignment);
  }
  std::byte* result = cursor.at + padding;
  cursor.at = result + size;
  cursor.remaining -= size + padding;
  return result;
}

Node* NodeArena::newNode() {
  void* memory;
  if (freeNodes_) {
    FreeRecord* record = freeNodes_;
    QUARV_UNPOISON(record, sizeof(Node));
    freeNodes_ = record->next;
    memory = record;
  } else {
    memory = allocate(records_, sizeof(Node), alignof(Node));
  }
  return new (memory) Node{};
}

NodeAttribute* NodeArena::newAttribute() {
  void* memory;
  if (freeAttributes_) {
    FreeRecord* record = freeAttributes_;
    QUARV_UNPOISON(record, sizeof(NodeAttribute));
    freeAttributes_ = record->next;
    memory = record;
  } else {
    memory = allocate(records_, sizeof(NodeAttribute), alignof(NodeAttribute));
  }
  return new (memory) NodeAttribute{};
}

void NodeArena::releaseNode(Node* node) {
  if (!node) return;
  auto* record = reinterpret_cast<FreeRecord*>(node);
  record->next = freeNodes_;
  freeNodes_ = record;
  // The link stays readable for the free list; the rest is poisoned.
  QUARV_POISON(reinterpret_cast<std::byte*>(node) + sizeof(FreeRecord),
               sizeof(Node) - sizeof(FreeRecord));
}

void NodeArena::releaseAttribute(NodeAttribute* attribute) {
  if (!attribute) return;
  auto* record = reinterpret_cast<FreeRecord*>(attribute);
  record->next = freeAttributes_;
  freeAttributes_ = record;
  QUARV_POISON(reinterpret_cast<std::byte*>(attribute) + sizeof(FreeRecord),
               sizeof(NodeAttribute) - sizeof(FreeRecord));
}

char* NodeArena::copyString(std::string_view text) {
  auto* copy = static_cast<char*>(allocate(strings_, text.size() + 1, 1));
  if (!text.empty()) std::memcpy(copy, text.data(), text.size());
  copy[text.size()] = '\0';
  return copy;
}

void NodeArena::reset() {
  for (auto& block : blocks_) QUARV_UNPOISON(block.bytes.get(), block.size);
  blocks_.clear();
  reserved_ = 0;
  records_ = Cursor{};
  strings_ = Cursor{};
  freeNodes_ = nullptr;
  freeAttributes_ = nullptr;
}

}  // namespace quarv
