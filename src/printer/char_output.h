// How one character becomes output: markup escapes, non-breaking spaces,
// named and numeric references chosen by the output encoding, and the
// break points that spaces and punctuation give the line.
#pragma once

#include <array>
#include <cstdint>

#include "printer/print_mode.h"

namespace quarv {

struct PrettyPrinter;

// Printable ASCII that every encoding writes as itself, that no rule
// escapes and that offers no break point: text made of it can be appended
// as a run.
inline constexpr std::array<bool, 128> kPlainAscii = [] {
  std::array<bool, 128> plain{};
  for (uint32_t c = 0x21; c < 0x7F; ++c) plain[c] = true;
  for (char c : {'<', '>', '&', '"', '\''}) plain[uint32_t(c)] = false;
  return plain;
}();

inline bool isPlainAscii(uint32_t c) {
  return c < 0x80 && kPlainAscii[c];
}

// Appends the output form of c to the line.
void printChar(PrettyPrinter& printer, uint32_t c, PrintMode mode);

// XML input keeps its references in the text ("&amp;" included): an "&"
// that starts one, at p (just after the "&"), is written as it stands.
bool startsReference(const char* p, const char* end);
void printAmpersand(PrettyPrinter& printer, const char* p, const char* end, PrintMode mode);

// Appends c itself when the output encoding can carry it; otherwise a
// reference to it, so that no character is lost or turned into a byte that
// stands for another one.
void appendCarried(PrettyPrinter& printer, uint32_t c);

}  // namespace quarv
