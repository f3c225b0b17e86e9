// TextBuffer: a growable byte buffer. It either borrows bytes it was set up
// over (a read-only view used as a byte source) or owns a block it grew by
// appending. A borrowed block is never written to nor freed: the first
// append copies it into an owned block.
#pragma once

#include <cstdint>

namespace quarv {

struct TextBuffer {
  uint8_t* data = nullptr;
  uint32_t size = 0;       // bytes in use
  uint32_t allocated = 0;  // bytes in the block
  uint32_t next = 0;       // read position when the buffer serves as a byte source
  bool ownsData = false;

  TextBuffer() = default;
  TextBuffer(const TextBuffer&) = delete;
  TextBuffer& operator=(const TextBuffer&) = delete;
  ~TextBuffer();
};

// Borrows the bytes: size and allocated become length, next 0.
void initTextBuffer(TextBuffer* buffer, const void* bytes, uint32_t length);
// Sets every field to zero without freeing anything.
void clearTextBuffer(TextBuffer* buffer);
// Frees an owned block, then clears.
void freeTextBuffer(TextBuffer* buffer);
// Grows (256 bytes first, then doubling, new bytes zeroed) when fewer than two
// bytes are free, then stores the byte at size.
void appendByte(TextBuffer* buffer, uint8_t byte);
// Removes and returns the last byte; -1 when the buffer is empty.
int popByte(TextBuffer* buffer);

}  // namespace quarv
