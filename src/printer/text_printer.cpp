// Text nodes and the bodies of comments, sections and instructions, and the
// names of elements, attributes and instruction targets.
#include <algorithm>
#include <cstring>

#include "lexer/node_ops.h"
#include "printer/char_output.h"
#include "printer/line_buffer.h"
#include "printer/name_output.h"
#include "printer/node_printers.h"
#include "printer/text_source.h"

namespace quarv {
namespace {

using namespace PrintModeBit;

bool isBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r';
}

// Skips at most `limit` blanks.
const char* skipBlanks(const char* p, const char* end, uint32_t limit) {
  for (uint32_t skipped = 0; p < end && skipped < limit && isBlank(*p); ++skipped) ++p;
  return p;
}

// Where the text ends once the blanks after its final newline are dropped;
// the newline itself stays.
std::size_t endWithoutTrailingBlanks(std::string_view text) {
  std::size_t end = text.size();
  while (end > 0 && isBlank(text[end - 1])) --end;
  return end > 0 && text[end - 1] == '\n' ? end : text.size();
}

}  // namespace

bool measureDictionaryName(uint8_t& length, const char* name) {
  const std::size_t measured = std::strlen(name);
  if (measured == 0 || measured > UINT8_MAX) return false;
  for (std::size_t i = 0; i < measured; ++i)
    if (static_cast<unsigned char>(name[i]) >= 0x80) return false;
  length = uint8_t(measured);
  return true;
}

void appendName(PrettyPrinter& printer, const char* name, bool upperCase) {
  if (!name) return;
  // Names are ASCII but for the odd one: they go on the line as they are
  // read, in blocks, without measuring them first.
  constexpr std::size_t kBlock = 32;
  const char* p = name;
  for (std::size_t count = kBlock; count == kBlock; p += count) {
    char* out = reserveLine(printer, kBlock);
    // A signed char is positive for ASCII but NUL.
    if (upperCase) {
      for (count = 0; count<kBlock&& static_cast<signed char>(p[count])> 0; ++count)
        out[count] = p[count] >= 'a' && p[count] <= 'z' ? char(p[count] - ('a' - 'A')) : p[count];
    } else {
      for (count = 0; count<kBlock&& static_cast<signed char>(p[count])> 0; ++count)
        out[count] = p[count];
    }
    commitAscii(printer, count);
  }
  if (*p == 0) return;
  const char* end = p + std::strlen(p);
  while (p < end) {
    uint32_t c = nextCodePoint(p, end);
    if (upperCase && c >= 'a' && c <= 'z') c -= 'a' - 'A';
    appendCarried(printer, c);
  }
}

void appendUtf8(PrettyPrinter& printer, std::string_view text) {
  const char* p = text.data();
  const char* end = p + text.size();
  while (p < end) appendCarried(printer, nextCodePoint(p, end));
}

int trailingBlanksAfterNewline(const PrettyPrinter& printer, const Node* node) {
  if (!nodeIsText(node)) return -1;
  const std::string_view text = nodeText(printer, node);
  std::size_t end = text.size();
  while (end > 0 && isBlank(text[end - 1])) --end;
  if (end == 0 || text[end - 1] != '\n') return -1;
  return int(text.size() - end);
}

void printText(PrettyPrinter& printer, PrintMode mode, uint32_t indent, const Node* node) {
  const std::string_view text = nodeText(printer, node);
  // Script and style content and the DOCTYPE's internal subset are
  // re-indented: their own leading blanks give way to the printer's.
  const bool isText = nodeIsText(node);
  const bool reindents = isText && (mode & (CommentText | Literal));
  const char* p = text.data();
  const char* end = p + (reindents ? endWithoutTrailingBlanks(text) : text.size());
  if (reindents) p = skipBlanks(p, end, indent);
  const bool keepsControlSpace = isText && mode == 0;
  // HTML input has its tabs expanded as it is read: a tab in preformatted
  // text came from a reference too.
  const bool keepsTab = isText && (mode & PrintModeBit::Preformatted) && !printer.settings.inputXml;
  const RunSpaces spaces = runSpacesFor(mode);
  // Comment and literal text writes markup characters as they stand, so
  // they join its runs.
  const bool markupKept = keepsMarkup(mode);
  // The text lies in the tree's text, which may be read past its end.
  const std::string& buffer = printer.tree->text;
  const char* readable = text.empty() ? end : buffer.data() + buffer.size();
  while (p < end) {
    breakIfOverlong(printer, indent);
    const auto byte = static_cast<unsigned char>(*p);
    const bool full = lineIsFull(printer);
    if (isRunAscii(byte, markupKept) || (byte == ' ' && spaces != RunSpaces::Stop && !full)) {
      // Within the room left on the line no break check can break it, so as
      // much as fits goes at once. A full line with nowhere to break takes
      // plain characters up to the next break point, a space.
      if (full) {
        p = appendAsciiRun(printer, p, end, UINT64_MAX, RunSpaces::Stop, readable, markupKept);
      } else {
        const uint64_t room = printer.settings.wrap - printer.lineLength -
                              uint64_t(std::max(printer.indent[0].spaces, 0));
        p = appendAsciiRun(printer, p, end, room, spaces, readable, markupKept);
      }
      continue;
    }
    const uint32_t c = nextCodePoint(p, end);
    if ((keepsControlSpace && (c == '\n' || c == '\t' || c == '\r')) || (keepsTab && c == '\t')) {
      // Text outside preformatted content is read with its white space
      // collapsed, so such a character stands in the tree only because a
      // reference wrote it; written raw it would become a space, or vanish
      // at an edge, on the next reading.
      appendText(printer, c == '\n' ? "&#10;" : c == '\t' ? "&#9;" : "&#13;");
    } else if (c == '\n') {
      endLine(printer, indent);
      if (reindents) p = skipBlanks(p, end, indent);
    } else if (c == '&') {
      printAmpersand(printer, p, end, mode);
    } else {
      printChar(printer, c, mode);
    }
  }
}

}  // namespace quarv
