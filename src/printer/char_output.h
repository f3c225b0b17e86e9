// How one character becomes output: markup escapes, non-breaking spaces,
// named and numeric references chosen by the output encoding, and the
// break points that spaces and punctuation give the line.
#pragma once

#include <cstdint>

#include "printer/print_mode.h"

namespace quarv {

struct Document;

// Appends the output form of c to the line.
void printChar(Document* doc, uint32_t c, PrintMode mode);

// Appends c itself when the output encoding can carry it; otherwise a
// reference to it, so that no character is lost or turned into a byte that
// stands for another one.
void appendCarried(Document* doc, uint32_t c);

}  // namespace quarv
