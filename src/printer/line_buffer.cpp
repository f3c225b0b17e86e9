#include "printer/line_buffer.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "charsets/output_stream.h"

namespace quarv {
namespace {

constexpr uint32_t kInitialLineCapacity = 256;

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

void writeChar(PrettyPrinter& printer, uint32_t c) {
  if (printer.out) putChar(c, printer.out);
}

void writeSpaces(PrettyPrinter& printer, int32_t count) {
  if (printer.out && count > 0) putSpaces(std::size_t(count), printer.out);
}

void writeEntries(PrettyPrinter& printer, uint32_t end) {
  if (!printer.out) return;
  putChars(printer.lineChars.data(), end, printer.out);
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
}

// Keeps what follows the break point as the start of the next line. Each
// entry is moved at most once: break points only ever lie at the line's end
// when they are set.
void shiftAfterBreak(PrettyPrinter& printer) {
  if (printer.lineLength <= printer.breakPoint) {
    printer.lineLength = 0;
  } else {
    uint32_t* chars = printer.lineChars.data();
    if (!liesBeforeBreak(printer, printer.indent[0].valueStart)) {
      while (printer.breakPoint < printer.lineLength && chars[printer.breakPoint] == ' ')
        ++printer.breakPoint;
    }
    if (printer.breakPoint >= printer.lineLength) {
      printer.lineLength = 0;
    } else {
      const uint32_t rest = printer.lineLength - printer.breakPoint;
      std::memmove(chars, chars + printer.breakPoint, rest * sizeof(uint32_t));
      printer.lineLength = rest;
    }
  }
  promoteIndent(printer);
}

void writeBrokenLine(PrettyPrinter& printer, bool insideValue) {
  if (indentWanted(printer)) writeSpaces(printer, printer.indent[0].spaces);
  writeEntries(printer, printer.breakPoint);
  if (liesBeforeBreak(printer, printer.indent[0].literalStart))
    writeChar(printer, '\\');
  else if (insideValue)
    writeChar(printer, ' ');
  writeChar(printer, '\n');
  shiftAfterBreak(printer);
}

// Step one of endLine: the whole line goes out, broken first if it is too long.
void flushLine(PrettyPrinter& printer) {
  if (lineIsFull(printer)) breakLine(printer);
  if (indentWanted(printer)) writeSpaces(printer, printer.indent[0].spaces);
  writeEntries(printer, printer.lineLength);
  const int32_t literal = printer.indent[0].literalStart;
  if (literal >= 0 && uint32_t(literal) < printer.lineLength) writeChar(printer, '\\');
  promoteIndent(printer);
  printer.lineLength = 0;
}

}  // namespace

void growLine(PrettyPrinter& printer, uint32_t index) {
  std::size_t capacity =
      printer.lineChars.empty() ? kInitialLineCapacity : printer.lineChars.size();
  while (capacity <= index) capacity *= 2;
  printer.lineChars.resize(capacity, 0);
}

bool markBreak(PrettyPrinter& printer, uint32_t indent) {
  if (uint64_t(printer.lineLength) + indent < printer.settings.wrap) {
    if (printer.indent[0].spaces < 0) printer.indent[0].spaces = int32_t(indent);
    printer.breakPoint = printer.lineLength;
    return true;
  }
  if (printer.activeRecord == 0) {
    printer.indent[1].spaces = int32_t(indent);
    printer.activeRecord = 1;
  }
  return false;
}

bool markBreakInValue(PrettyPrinter& printer, uint32_t indent, int32_t valueStart,
                      int32_t literalStart) {
  const bool fits = uint64_t(printer.lineLength) + indent < printer.settings.wrap;
  if (fits) {
    if (printer.indent[0].spaces < 0) printer.indent[0].spaces = int32_t(indent);
    printer.breakPoint = printer.lineLength;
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
  if (printer.lineLength > 0) flushLine(printer);
  writeChar(printer, '\n');
  printer.indent[0].spaces = int32_t(indent);
}

void endLineIfAny(PrettyPrinter& printer, uint32_t indent) {
  if (printer.lineLength == 0) return;
  flushLine(printer);
  writeChar(printer, '\n');
  printer.indent[0].spaces = int32_t(indent);
}

}  // namespace quarv
