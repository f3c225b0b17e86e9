// ByteSink: where an OutputStream's encoded bytes go, a C file stream.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "base/file_io.h"

namespace quarv {

struct ByteSink {
  std::FILE* sinkData = nullptr;
  // Writes the low 8 bits of the value.
  void putByte(uint32_t byte) const { writeFileByte(int(byte & 0xFF), sinkData); }
  void putBytes(const char* bytes, std::size_t count) const {
    writeFileBytes(bytes, count, sinkData);
  }
};

}  // namespace quarv
