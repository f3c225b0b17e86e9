// UTF-16 surrogate helpers shared by the UTF-16 decoder of the input stream,
// the UTF-16 encoder of the output stream and numeric character references.
#pragma once

#include <cstdint>

namespace quarv {

constexpr bool isValidUnicode(uint32_t c) {
  return c <= 0x10FFFF;
}
constexpr bool isHighSurrogate(uint32_t unit) {
  return unit >= 0xD800 && unit <= 0xDBFF;
}
constexpr bool isLowSurrogate(uint32_t unit) {
  return unit >= 0xDC00 && unit <= 0xDFFF;
}
constexpr bool needsSurrogates(uint32_t c) {
  return c > 0xFFFF;
}

// Note the order: the low surrogate comes first.
constexpr uint32_t combineSurrogatePair(uint32_t low, uint32_t high) {
  return (high - 0xD800) * 0x400 + (low - 0xDC00) + 0x10000;
}

// A supplementary character that is not one of the noncharacters ending in
// FFFE or FFFF.
constexpr bool isValidCombined(uint32_t c) {
  return c >= 0x10000 && (c & 0xFFFF) != 0xFFFE && (c & 0xFFFF) != 0xFFFF;
}

// False, with nothing stored, for characters that have no surrogate form.
constexpr bool splitSurrogatePair(uint32_t c, uint32_t* high, uint32_t* low) {
  if (!isValidCombined(c)) return false;
  *high = (c - 0x10000) / 0x400 + 0xD800;
  *low = c % 0x400 + 0xDC00;
  return true;
}

}  // namespace quarv
