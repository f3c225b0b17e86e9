// The line buffer: the printers append characters to the line being
// composed, mark where it may break and say how far the next line is
// indented; these operations decide when a line is written to the output
// stream, where an over-long line breaks and how much indentation it gets.
// Nothing reaches the output stream any other way.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "config/option_store.h"
#include "lexer/lexer.h"
#include "printer/printer.h"

namespace quarv {

// Past the bytes in use the line always has this many more, so that runs
// can be read and written sixteen bytes at a time.
inline constexpr std::size_t kLinePadding = 16;

// Makes room for the given number of bytes in all, and the padding.
void growLine(PrettyPrinter& printer, std::size_t bytes);

// Makes room for count more bytes and returns where they go.
inline char* reserveLine(PrettyPrinter& printer, std::size_t count) {
  const std::size_t end = printer.lineBytes + count;
  if (end + kLinePadding > printer.lineText.size()) growLine(printer, end);
  return printer.lineText.data() + printer.lineBytes;
}

// Counts count ASCII characters written where reserveLine said.
inline void commitAscii(PrettyPrinter& printer, std::size_t count) {
  printer.lineLength += uint32_t(count);
  printer.lineBytes += count;
}

// appendChar's path for characters beyond ASCII.
void appendWideChar(PrettyPrinter& printer, uint32_t c);

inline void appendChar(PrettyPrinter& printer, uint32_t c) {
  if (c >= 0x80) {
    appendWideChar(printer, c);
    return;
  }
  *reserveLine(printer, 1) = char(c);
  commitAscii(printer, 1);
}

// Appends ASCII text.
inline void appendText(PrettyPrinter& printer, std::string_view text) {
  if (text.empty()) return;
  std::memcpy(reserveLine(printer, text.size()), text.data(), text.size());
  commitAscii(printer, text.size());
}

// The line may break at its end as it stands.
inline void setBreakHere(PrettyPrinter& printer) {
  printer.breakPoint = printer.lineLength;
  printer.breakByte = printer.lineBytes;
}

// True when the line, with its indentation, has reached the wrap width.
inline bool lineIsFull(const PrettyPrinter& printer) {
  const uint64_t spaces = uint64_t(std::max(printer.indent[0].spaces, 0));
  return printer.lineLength + spaces >= printer.settings.wrap;
}

// markBreak's path for a line that no longer fits.
void markPendingIndent(PrettyPrinter& printer, uint32_t indent);

// Marks the end of the line as a break point when the line still fits;
// otherwise the line after the pending break gets the indentation.
inline bool markBreak(PrettyPrinter& printer, uint32_t indent) {
  if (uint64_t(printer.lineLength) + indent < printer.settings.wrap) {
    if (printer.indent[0].spaces < 0) printer.indent[0].spaces = int32_t(indent);
    setBreakHere(printer);
    return true;
  }
  markPendingIndent(printer, indent);
  return false;
}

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
