// Allocation for the processing core. Nothing here returns failure to its
// caller: when memory runs out the process ends through fatalError with
// "Out of memory!". An embedding program may route allocation through its own
// hooks; the console program never does.
#pragma once

#include <cstddef>

namespace quarv {

using AllocateHook = void* (*)(std::size_t size);
using ReallocateHook = void* (*)(void* block, std::size_t size);
using FreeHook = void (*)(void* block);

// Installs the process-wide allocator hooks; a null hook falls back to the
// standard library. Set them, if at all, before any document is created, and
// as a consistent set: blocks are freed by whichever free is current.
void setAllocatorHooks(AllocateHook allocate, ReallocateHook reallocate, FreeHook free);

void* allocMemory(std::size_t size);
// A null block is allocated as by allocMemory.
void* reallocMemory(void* block, std::size_t size);
// A null block is ignored.
void freeMemory(void* block);
void clearMemory(void* block, std::size_t size);

// Makes a failing operator new end the process the same way as a failing
// allocMemory. The driver calls it once at start-up.
void installOutOfMemoryHandler();

}  // namespace quarv
