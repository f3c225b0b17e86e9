// Byte-at-a-time access to C file streams for the character streams. The
// streams own their files for the whole read or write, so the per-call
// locking of fgetc and fputc buys nothing; the unlocked forms keep the
// per-byte cost at a few instructions.
#pragma once

#include <cstddef>
#include <cstdio>

namespace quarv {

inline int readFileByte(std::FILE* file) {
#if defined(_WIN32)
  return _fgetc_nolock(file);
#else
  return getc_unlocked(file);
#endif
}

inline void writeFileByte(int byte, std::FILE* file) {
#if defined(_WIN32)
  _fputc_nolock(byte, file);
#else
  putc_unlocked(byte, file);
#endif
}

inline void writeFileBytes(const char* bytes, std::size_t count, std::FILE* file) {
#if defined(_WIN32)
  _fwrite_nolock(bytes, 1, count, file);
#else
  fwrite_unlocked(bytes, 1, count, file);
#endif
}

}  // namespace quarv
