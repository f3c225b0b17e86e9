// The line form: how the line buffer holds its characters. ASCII is its own
// byte and a character that UTF-8 output writes in its standard form is that
// form, so for the usual outputs a line is already, escapes apart, the bytes
// to write. Any other value (a kept input byte, U+FFFE, U+FFFF, a value past
// Unicode) is the escape byte FF followed by six continuation bytes holding
// its 32 bits: FF never begins a standard form, and no byte of an escape is
// ASCII, so a space or a newline in the line is always a character.
#pragma once

#include <cstdint>

#include "charsets/kept_bytes.h"

namespace quarv {

inline constexpr unsigned char kLineEscape = 0xFF;
// The most bytes one character takes.
inline constexpr uint32_t kLineFormMost = 7;

// True when UTF-8 output writes c as its standard form.
inline bool hasStandardForm(uint32_t c) {
  return c <= 0x10FFFF && c != 0xFFFE && c != 0xFFFF && !isKeptByte(c);
}

// Writes the form of c, which is not ASCII, and returns its length.
inline uint32_t encodeLineForm(uint32_t c, char* out) {
  if (!hasStandardForm(c)) {
    out[0] = char(kLineEscape);
    for (int i = 0; i < 6; ++i) out[1 + i] = char(0x80 | ((c >> (30 - 6 * i)) & 0x3F));
    return 7;
  }
  if (c < 0x800) {
    out[0] = char(0xC0 | (c >> 6));
    out[1] = char(0x80 | (c & 0x3F));
    return 2;
  }
  if (c < 0x10000) {
    out[0] = char(0xE0 | (c >> 12));
    out[1] = char(0x80 | ((c >> 6) & 0x3F));
    out[2] = char(0x80 | (c & 0x3F));
    return 3;
  }
  out[0] = char(0xF0 | (c >> 18));
  out[1] = char(0x80 | ((c >> 12) & 0x3F));
  out[2] = char(0x80 | ((c >> 6) & 0x3F));
  out[3] = char(0x80 | (c & 0x3F));
  return 4;
}

// Decodes the character at p, which begins a form, and moves p past it.
inline uint32_t decodeLineForm(const char*& p) {
  const auto lead = static_cast<unsigned char>(*p);
  const auto next = [&p](int i) { return uint32_t(static_cast<unsigned char>(p[i]) & 0x3F); };
  uint32_t c;
  if (lead < 0x80) {
    c = lead;
    p += 1;
  } else if (lead == kLineEscape) {
    c = 0;
    for (int i = 1; i <= 6; ++i) c = (c << 6) | next(i);
    p += 7;
  } else if (lead < 0xE0) {
    c = (uint32_t(lead & 0x1F) << 6) | next(1);
    p += 2;
  } else if (lead < 0xF0) {
    c = (uint32_t(lead & 0x0F) << 12) | (next(1) << 6) | next(2);
    p += 3;
  } else {
    c = (uint32_t(lead & 0x07) << 18) | (next(1) << 12) | (next(2) << 6) | next(3);
    p += 4;
  }
  return c;
}

}  // namespace quarv
