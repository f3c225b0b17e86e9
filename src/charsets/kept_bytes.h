// Bytes of an input whose encoding cannot be decoded, carried through the
// tree unchanged. Each byte from 0x80 up stands in the text as a lone low
// surrogate, U+DC80 to U+DCFF: no reference and no decoded input can put one
// there (they become U+FFFD), so such a byte is never mistaken for the
// character a reference names, and the output writes the byte back.
#pragma once

#include <cstdint>

namespace quarv {

constexpr uint32_t kKeptByteBase = 0xDC00;

constexpr uint32_t keptByteChar(uint32_t byte) {
  return kKeptByteBase + byte;
}
constexpr bool isKeptByte(uint32_t c) {
  return c >= kKeptByteBase + 0x80 && c <= kKeptByteBase + 0xFF;
}
constexpr uint32_t keptByteValue(uint32_t c) {
  return c - kKeptByteBase;
}

}  // namespace quarv
