// Access to C file streams for the character streams. The streams own their
// files for the whole read or write, so the per-call locking of fread and
// fputc buys nothing; the unlocked forms keep the per-byte cost at a few
// instructions.
#pragma once

#include <cstddef>
#include <cstdio>

namespace quarv {

// Up to count bytes; fewer only at the end of the file or on an error.
inline std::size_t readFileBytes(void* bytes, std::size_t count, std::FILE* file) {
#if defined(_WIN32)
  return _fread_nolock(bytes, 1, count, file);
#else
  return fread_unlocked(bytes, 1, count, file);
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
