// ByteSink: where an OutputStream's encoded bytes go, a C file stream.
// A buffered sink collects the bytes in a block of its own and hands the file
// whole blocks, so that a page costs a few library calls instead of one per
// run of characters. Unbuffered, each byte goes to the file at once, which
// keeps the order of streams that other code writes to as well (standard
// error, the error file).
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>

#include "base/file_io.h"

namespace quarv {

struct ByteSink {
  std::FILE* sinkData = nullptr;
  std::unique_ptr<char[]> buffer;  // made on the first startBuffering, kept until the end
  std::size_t used = 0;            // bytes in the buffer not yet handed to the file
  std::size_t capacity = 0;        // 0: unbuffered

  ByteSink() = default;
  explicit ByteSink(std::FILE* file) : sinkData(file) {}
  ByteSink(const ByteSink&) = delete;
  ByteSink& operator=(const ByteSink&) = delete;

  // Writes the low 8 bits of the value.
  void putByte(uint32_t byte) {
    if (used < capacity)
      buffer[used++] = char(byte);
    else
      putByteSlowly(byte);
  }
  void putBytes(const char* bytes, std::size_t count);
  // Room for count bytes at the end of the buffer, flushing it first when it
  // is too full; null when the sink is unbuffered or count exceeds the
  // buffer. What is written there counts once commit takes it.
  char* room(std::size_t count) {
    return capacity - used >= count && capacity > 0 ? buffer.get() + used : roomSlowly(count);
  }
  void commit(std::size_t count) { used += count; }

  // From here on bytes collect in the buffer.
  void startBuffering();
  // Hands the file what the buffer holds.
  void flush();
  // Flushes, and from here on each byte goes to the file at once.
  void stopBuffering();

 private:
  void putByteSlowly(uint32_t byte);
  char* roomSlowly(std::size_t count);
};

}  // namespace quarv
