#include "charsets/byte_sink.h"

#include <cstring>

namespace quarv {
namespace {

// Large enough that handing the file a block costs little per byte, small
// enough to stay in the cache.
constexpr std::size_t kSinkBufferSize = 64 * 1024;

}  // namespace

void ByteSink::putBytes(const char* bytes, std::size_t count) {
  if (char* at = room(count)) {
    std::memcpy(at, bytes, count);
    used += count;
    return;
  }
  flush();
  writeFileBytes(bytes, count, sinkData);
}

void ByteSink::putByteSlowly(uint32_t byte) {
  if (capacity == 0) {
    writeFileByte(int(byte & 0xFF), sinkData);
    return;
  }
  flush();
  buffer[used++] = char(byte);
}

char* ByteSink::roomSlowly(std::size_t count) {
  if (capacity == 0 || count > capacity) return nullptr;
  flush();
  return buffer.get();
}

void ByteSink::startBuffering() {
  if (!buffer) buffer = std::make_unique_for_overwrite<char[]>(kSinkBufferSize);
  capacity = kSinkBufferSize;
}

void ByteSink::flush() {
  if (used > 0 && sinkData) writeFileBytes(buffer.get(), used, sinkData);
  used = 0;
}

void ByteSink::stopBuffering() {
  flush();
  capacity = 0;
}

}  // namespace quarv
