// ASCII-only letter classes and case folding. Markup names fold A-Z and a-z
// only; bytes above 127 never change, whatever the document's encoding.
#pragma once

namespace quarv {

constexpr bool isAsciiUpper(int c) {
  return c >= 'A' && c <= 'Z';
}
constexpr bool isAsciiLower(int c) {
  return c >= 'a' && c <= 'z';
}
constexpr bool isAsciiLetter(int c) {
  return isAsciiUpper(c) || isAsciiLower(c);
}
constexpr bool isAsciiHexDigit(int c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Every other value, negative or above 127 included, is returned unchanged.
constexpr int toLowerAscii(int c) {
  return isAsciiUpper(c) ? c + ('a' - 'A') : c;
}
constexpr int toUpperAscii(int c) {
  return isAsciiLower(c) ? c - ('a' - 'A') : c;
}

}  // namespace quarv
