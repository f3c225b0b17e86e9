// The line buffer: the printers append code points to the line being
// composed, mark where it may break and say how far the next line is
// indented; these operations decide when a line is written to the output
// stream, where an over-long line breaks and how much indentation it gets.
// Nothing reaches the output stream any other way.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "config/option_store.h"
#include "lexer/lexer.h"
#include "printer/printer.h"

namespace quarv {

// Makes room for an entry at the given index.
void growLine(PrettyPrinter& printer, uint32_t index);

inline void appendChar(PrettyPrinter& printer, uint32_t c) {
  if (printer.lineLength + 1 >= printer.lineChars.size()) growLine(printer, printer.lineLength + 1);
  printer.lineChars[printer.lineLength++] = c;
}

// Makes room for count more entries.
inline uint32_t* reserveLine(PrettyPrinter& printer, std::size_t count) {
  const std::size_t end = printer.lineLength + count;
  if (end >= printer.lineChars.size()) growLine(printer, uint32_t(end));
  return printer.lineChars.data() + printer.lineLength;
}

// Appends ASCII text, one entry per byte.
inline void appendText(PrettyPrinter& printer, std::string_view text) {
  uint32_t* chars = reserveLine(printer, text.size());
  for (unsigned char byte : text) *chars++ = byte;
  printer.lineLength += uint32_t(text.size());
}

// True when the line, with its indentation, has reached the wrap width.
inline bool lineIsFull(const PrettyPrinter& printer) {
  const uint64_t spaces = uint64_t(std::max(printer.indent[0].spaces, 0));
  return printer.lineLength + spaces >= printer.settings.wrap;
}

// Marks the end of the line as a break point when the line still fits;
// otherwise the line after the pending break gets the indentation.
bool markBreak(PrettyPrinter& printer, uint32_t indent);
// The same inside an attribute value, which also records where the value
// and a string literal in it begin.
bool markBreakInValue(PrettyPrinter& printer, uint32_t indent, int32_t valueStart,
                      int32_t literalStart);

void breakLine(PrettyPrinter& printer);
void breakValueLine(PrettyPrinter& printer);

// Breaks the line at its break point when it has reached the wrap width.
inline bool breakIfOverlong(PrettyPrinter& printer, uint32_t indent) {
  if (!lineIsFull(printer)) return false;
  breakLine(printer);
  if (printer.indent[0].spaces < 0) printer.indent[0].spaces = int32_t(indent);
  return true;
}

// Writes the line (an empty one too) and a newline; the next line gets the
// given indentation.
void endLine(PrettyPrinter& printer, uint32_t indent);
// The same, but only when the line is not empty.
void endLineIfAny(PrettyPrinter& printer, uint32_t indent);

}  // namespace quarv
