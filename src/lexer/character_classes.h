// Character classes of the tokenizer for code points 0 to 127; every code
// point above 127 has none. Case folding of markup goes through them, so it
// touches ASCII letters only.
#pragma once

#include <array>
#include <cstdint>

namespace quarv {

namespace CharClass {
inline constexpr uint8_t Digit = 0x01;
inline constexpr uint8_t Letter = 0x02;
inline constexpr uint8_t NameChar = 0x04;  // letters, digits and "-.:_"
inline constexpr uint8_t White = 0x08;     // space, tab, CR, LF, form feed
inline constexpr uint8_t Newline = 0x10;   // CR, LF, form feed
inline constexpr uint8_t Lower = 0x20;
inline constexpr uint8_t Upper = 0x40;
}  // namespace CharClass

namespace detail {
constexpr std::array<uint8_t, 128> makeCharClasses() {
  namespace cc = CharClass;
  std::array<uint8_t, 128> classes{};
  for (int c = '0'; c <= '9'; ++c) classes[c] = cc::Digit | cc::NameChar;
  for (int c = 'a'; c <= 'z'; ++c) classes[c] = cc::Letter | cc::NameChar | cc::Lower;
  for (int c = 'A'; c <= 'Z'; ++c) classes[c] = cc::Letter | cc::NameChar | cc::Upper;
  for (char c : {'-', '.', ':', '_'}) classes[uint8_t(c)] = cc::NameChar;
  for (char c : {' ', '\t'}) classes[uint8_t(c)] = cc::White;
  for (char c : {'\r', '\n', '\f'}) classes[uint8_t(c)] = cc::White | cc::Newline;
  return classes;
}
}  // namespace detail

inline constexpr std::array<uint8_t, 128> kCharClasses = detail::makeCharClasses();

constexpr bool hasCharClass(int32_t c, uint8_t bits) {
  return c >= 0 && c < 128 && (kCharClasses[std::size_t(c)] & bits) != 0;
}
constexpr bool isDigitChar(int32_t c) {
  return hasCharClass(c, CharClass::Digit);
}
constexpr bool isLetterChar(int32_t c) {
  return hasCharClass(c, CharClass::Letter);
}
constexpr bool isNameChar(int32_t c) {
  return hasCharClass(c, CharClass::NameChar);
}
constexpr bool isWhite(int32_t c) {
  return hasCharClass(c, CharClass::White);
}
constexpr bool isNewline(int32_t c) {
  return hasCharClass(c, CharClass::Newline);
}
constexpr bool isUpperChar(int32_t c) {
  return hasCharClass(c, CharClass::Upper);
}
constexpr bool isLowerChar(int32_t c) {
  return hasCharClass(c, CharClass::Lower);
}
constexpr int32_t foldToLower(int32_t c) {
  return isUpperChar(c) ? c + ('a' - 'A') : c;
}
constexpr int32_t foldToUpper(int32_t c) {
  return isLowerChar(c) ? c - ('a' - 'A') : c;
}

// The table is built at compile time; kept for the start-up sequence.
void initCharacterClasses();

}  // namespace quarv
