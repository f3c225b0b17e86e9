#include "base/memory.h"

#include <cstdlib>
#include <cstring>
#include <new>

#include "base/fatal.h"

namespace quarv {
namespace {

AllocateHook allocateHook = nullptr;
ReallocateHook reallocateHook = nullptr;
FreeHook freeHook = nullptr;

constexpr const char* kOutOfMemory = "Out of memory!";

// No caller can do anything with a null block, so when a panic hook returns
// from the report the process still ends.
[[noreturn]] void outOfMemory() {
  fatalError(kOutOfMemory);
  std::exit(2);
}

void newHandler() {
  outOfMemory();
}

}  // namespace

void setAllocatorHooks(AllocateHook allocate, ReallocateHook reallocate, FreeHook free) {
  allocateHook = allocate;
  reallocateHook = reallocate;
  freeHook = free;
}

void* allocMemory(std::size_t size) {
  // A zero-byte request still gets a distinct block, so null always means failure.
  if (size == 0) size = 1;
  void* block = allocateHook ? allocateHook(size) : std::malloc(size);
  if (!block) outOfMemory();
  return block;
}

void* reallocMemory(void* block, std::size_t size) {
  if (!block) return allocMemory(size);
  if (size == 0) size = 1;
  void* grown = reallocateHook ? reallocateHook(block, size) : std::realloc(block, size);
  if (!grown) outOfMemory();
  return grown;
}

void freeMemory(void* block) {
  if (!block) return;
  if (freeHook)
    freeHook(block);
  else
    std::free(block);
}

void clearMemory(void* block, std::size_t size) {
  if (block && size) std::memset(block, 0, size);
}

void installOutOfMemoryHandler() {
  std::set_new_handler(newHandler);
}

}  // namespace quarv
