/*
 * Keeps a byte buffer that either borrows its bytes or owns a block. Appending goes through grow,
 * which turns a borrowed view into an owned copy before the first write, and ownsData decides
 * whether a block is reallocated or copied, and whether it is freed.
 */
#include "base/text_buffer.h"

#include <cstdlib>
#include <cstring>

#include "base/fatal.h"
#include "base/memory.h"

namespace quarv {
namespace {

void grow(TextBuffer* buffer) {
  // A borrowed view starts from its own length: 300 bytes need 302, so the capacity becomes 600.
  // An empty one starts at 256, since doubling 0 would never end.
  uint64_t capacity = buffer->allocated ? buffer->allocated : 256;
  while (capacity < uint64_t(buffer->size) + 2) capacity *= 2;
  // Sizes are 32-bit: a buffer that cannot grow within them is out of memory.
  if (capacity > UINT32_MAX) {
    fatalError("Out of memory!");
    std::exit(2);
  }

  uint8_t* block;
  if (buffer->ownsData) {
    block = static_cast<uint8_t*>(reallocMemory(buffer->data, capacity));
  } else {
    block = static_cast<uint8_t*>(allocMemory(capacity));
    if (buffer->size) std::memcpy(block, buffer->data, buffer->size);
    clearMemory(block + buffer->size, buffer->allocated - buffer->size);
  }
  clearMemory(block + buffer->allocated, capacity - buffer->allocated);
  buffer->data = block;
  buffer->allocated = static_cast<uint32_t>(capacity);
  buffer->ownsData = true;
}

}  // namespace

TextBuffer::~TextBuffer() {
  freeTextBuffer(this);
}

void initTextBuffer(TextBuffer* buffer, const void* bytes, uint32_t length) {
  freeTextBuffer(buffer);
  // The view is read-only in practice: growing copies before writing.
  buffer->data = static_cast<uint8_t*>(const_cast<void*>(bytes));
  buffer->size = buffer->allocated = length;
  buffer->next = 0;
  buffer->ownsData = false;
}

void clearTextBuffer(TextBuffer* buffer) {
  // An owned block must have been freed or handed on before this, since its pointer is lost here.
  buffer->data = nullptr;
  buffer->size = buffer->allocated = buffer->next = 0;
  buffer->ownsData = false;
}

void freeTextBuffer(TextBuffer* buffer) {
  if (buffer->ownsData) freeMemory(buffer->data);
  clearTextBuffer(buffer);
}

void appendByte(TextBuffer* buffer, uint8_t byte) {
  if (!buffer->ownsData || buffer->allocated < uint64_t(buffer->size) + 2) grow(buffer);
  buffer->data[buffer->size++] = byte;
}

int popByte(TextBuffer* buffer) {
  if (buffer->size == 0) return -1;
  return buffer->data[--buffer->size];
}

}  // namespace quarv
