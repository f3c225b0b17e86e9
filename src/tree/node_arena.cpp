#include "tree/node_arena.h"

#include <algorithm>
#include <cstring>
#include <new>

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
