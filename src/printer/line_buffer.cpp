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

void writeChar(Document* doc, uint32_t c) {
  if (doc->output) putChar(c, doc->output);
}

void writeSpaces(Document* doc, int32_t count) {
  static constexpr uint32_t kSpaces[] = {' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ',
                                         ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '};
  if (!doc->output) return;
  for (; count > 0; count -= int32_t(std::size(kSpaces)))
    putChars(kSpaces, std::min(std::size_t(count), std::size(kSpaces)), doc->output);
}

void writeEntries(Document* doc, uint32_t end) {
  if (!doc->output) return;
  putChars(doc->printer.lineChars.data(), end, doc->output);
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

void writeBrokenLine(Document* doc, bool insideValue) {
  PrettyPrinter& printer = doc->printer;
  if (indentWanted(printer)) writeSpaces(doc, printer.indent[0].spaces);
  writeEntries(doc, printer.breakPoint);
  if (liesBeforeBreak(printer, printer.indent[0].literalStart))
    writeChar(doc, '\\');
  else if (insideValue)
    writeChar(doc, ' ');
  writeChar(doc, '\n');
  shiftAfterBreak(printer);
}

// Step one of endLine: the whole line goes out, broken first if it is too long.
void flushLine(Document* doc) {
  PrettyPrinter& printer = doc->printer;
  if (lineIsFull(printer)) breakLine(doc);
  if (indentWanted(printer)) writeSpaces(doc, printer.indent[0].spaces);
  writeEntries(doc, printer.lineLength);
  const int32_t literal = printer.indent[0].literalStart;
  if (literal >= 0 && uint32_t(literal) < printer.lineLength) writeChar(doc, '\\');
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

void appendText(Document* doc, std::string_view text) {
  PrettyPrinter& printer = doc->printer;
  const uint32_t end = printer.lineLength + uint32_t(text.size());
  if (end >= printer.lineChars.size()) growLine(printer, end);
  uint32_t* chars = printer.lineChars.data() + printer.lineLength;
  for (unsigned char byte : text) *chars++ = byte;
  printer.lineLength = end;
}

bool markBreak(Document* doc, uint32_t indent) {
  PrettyPrinter& printer = doc->printer;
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

bool markBreakInValue(Document* doc, uint32_t indent, int32_t valueStart, int32_t literalStart) {
  PrettyPrinter& printer = doc->printer;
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

void breakLine(Document* doc) {
  if (doc->printer.breakPoint == 0) return;
  writeBrokenLine(doc, false);
}

void breakValueLine(Document* doc) {
  writeBrokenLine(doc, true);
}

void endLine(Document* doc, uint32_t indent) {
  if (doc->printer.lineLength > 0) flushLine(doc);
  writeChar(doc, '\n');
  doc->printer.indent[0].spaces = int32_t(indent);
}

void endLineIfAny(Document* doc, uint32_t indent) {
  if (doc->printer.lineLength == 0) return;
  flushLine(doc);
  writeChar(doc, '\n');
  doc->printer.indent[0].spaces = int32_t(indent);
}

}  // namespace quarv
