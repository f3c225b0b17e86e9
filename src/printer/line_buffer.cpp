#include "printer/line_buffer.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "charsets/output_stream.h"
#include "printer/line_form.h"
#include "printer/line_output.h"

namespace quarv {
namespace {

constexpr std::size_t kInitialLineCapacity = 1024;

// A mark lies before the break when the line being written contains it.
bool liesBeforeBreak(const PrettyPrinter& printer, int32_t mark) {
  return mark == 0 || (mark > 0 && uint32_t(mark) < printer.breakPoint);
}

bool indentWanted(const PrettyPrinter& printer) {
  const IndentRecord& record = printer.indent[0];
  return record.spaces > 0 &&
         (!liesBeforeBreak(printer, record.valueStart) || printer.settings.indentAttributes) &&
         !liesBeforeBreak(printer, record.literalStart);
}

void writeNewline(PrettyPrinter& printer) {
  if (printer.out) putNewline(printer.out);
}

// Writes the line's bytes up to end, a character boundary, with the
// indentation it wants, the tail unless it is 0, and a newline.
void writeLineUpTo(PrettyPrinter& printer, std::size_t end, char tail) {
  if (!printer.out) return;
  const std::size_t spaces = indentWanted(printer) ? std::size_t(printer.indent[0].spaces) : 0;
  writeLine(spaces, printer.lineText.data(), end, tail, printer.out);
}

void promoteIndent(PrettyPrinter& printer) {
  if (printer.activeRecord == 1) {
    printer.indent[0] = printer.indent[1];
    printer.indent[1] = IndentRecord{};
  }
  IndentRecord& record = printer.indent[0];
  const int32_t breakPoint = int32_t(printer.breakPoint);
  if (breakPoint > 0) {
    if (record.literalStart > breakPoint) record.literalStart -= breakPoint;
    if (record.valueStart > breakPoint) record.valueStart -= breakPoint;
  } else {
    // Without a break point the open marks continue from the next line's start.
    if (record.literalStart > 0) record.literalStart = 0;
    if (record.valueStart > 0) record.valueStart = 0;
  }
  printer.activeRecord = 0;
  printer.breakPoint = 0;
  printer.breakByte = 0;
}

void clearLine(PrettyPrinter& printer) {
  printer.lineLength = 0;
  printer.lineBytes = 0;
}

// Keeps what follows the break point as the start of the next line. Each
// byte is moved at most once: break points only ever lie at the line's end
// when they are set.
void shiftAfterBreak(PrettyPrinter& printer) {
  if (printer.lineLength <= printer.breakPoint) {
    clearLine(printer);
  } else {
    char* text = printer.lineText.data();
    if (!liesBeforeBreak(printer, printer.indent[0].valueStart)) {
      // A space is a character of its own: no byte of another one is ASCII.
      while (printer.breakPoint < printer.lineLength && text[printer.breakByte] == ' ') {
        ++printer.breakPoint;
        ++printer.breakByte;
      }
    }
    if (printer.breakPoint >= printer.lineLength) {
      clearLine(printer);
    } else {
      const std::size_t rest = printer.lineBytes - printer.breakByte;
      std::memmove(text, text + printer.breakByte, rest);
      printer.lineLength -= printer.breakPoint;
      printer.lineBytes = rest;
    }
  }
  promoteIndent(printer);
}

void writeBrokenLine(PrettyPrinter& printer, bool insideValue) {
  const char tail = liesBeforeBreak(printer, printer.indent[0].literalStart) ? '\\'
                    : insideValue                                            ? ' '
                                                                             : 0;
  writeLineUpTo(printer, printer.breakByte, tail);
  shiftAfterBreak(printer);
}

// The whole line goes out with its newline, broken first if it is too long.
void flushLine(PrettyPrinter& printer) {
  if (lineIsFull(printer)) breakLine(printer);
  const int32_t literal = printer.indent[0].literalStart;
  writeLineUpTo(printer, printer.lineBytes,
                literal >= 0 && uint32_t(literal) < printer.lineLength ? '\\' : 0);
  promoteIndent(printer);
  clearLine(printer);
}

}  // namespace

void growLine(PrettyPrinter& printer, std::size_t bytes) {
  std::size_t capacity = printer.lineText.empty() ? kInitialLineCapacity : printer.lineText.size();
  while (capacity < bytes + kLinePadding) capacity *= 2;
  printer.lineText.resize(capacity);
}

void appendWideChar(PrettyPrinter& printer, uint32_t c) {
  char* out = reserveLine(printer, kLineFormMost);
  printer.lineBytes += encodeLineForm(c, out);
  ++printer.lineLength;
}

void markPendingIndent(PrettyPrinter& printer, uint32_t indent) {
  if (printer.activeRecord == 0) {
    printer.indent[1].spaces = int32_t(indent);
    printer.activeRecord = 1;
  }
}

bool markBreakInValue(PrettyPrinter& printer, uint32_t indent, int32_t valueStart,
                      int32_t literalStart) {
  const bool fits = uint64_t(printer.lineLength) + indent < printer.settings.wrap;
  if (fits) {
    if (printer.indent[0].spaces < 0) printer.indent[0].spaces = int32_t(indent);
    setBreakHere(printer);
  } else if (printer.activeRecord == 0) {
    printer.indent[1].spaces = int32_t(indent);
    printer.activeRecord = 1;
    IndentRecord& current = printer.indent[0];
    if (current.literalStart > int32_t(printer.breakPoint)) current.literalStart = -1;
    if (current.valueStart > int32_t(printer.breakPoint)) current.valueStart = -1;
  }
  IndentRecord& active = printer.indent[printer.activeRecord];
  active.valueStart = valueStart;
  active.literalStart = literalStart;
  return fits;
}

void breakLine(PrettyPrinter& printer) {
  if (printer.breakPoint == 0) return;
  writeBrokenLine(printer, false);
}

void breakValueLine(PrettyPrinter& printer) {
  writeBrokenLine(printer, true);
}

void endLine(PrettyPrinter& printer, uint32_t indent) {
  if (printer.lineLength > 0)
    flushLine(printer);
  else
    writeNewline(printer);
  printer.indent[0].spaces = int32_t(indent);
}

void endLineIfAny(PrettyPrinter& printer, uint32_t indent) {
  if (printer.lineLength == 0) return;
  flushLine(printer);
  printer.indent[0].spaces = int32_t(indent);
}

}  // namespace quarv
