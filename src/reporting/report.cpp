#include "reporting/report.h"

#include <algorithm>
#include <cstdio>

#include "base/printable_name.h"
#include "charsets/encoding.h"
#include "charsets/output_stream.h"
#include "charsets/utf8.h"
#include "config/option_store.h"
#include "document/document.h"

namespace quarv {
namespace {

constexpr std::size_t kMessageBufferSize = 2048;
constexpr std::size_t kPositionBufferSize = 64;

// Message texts are UTF-8 (names and values come from the document). A
// Unicode error stream gets the characters; a byte-oriented one gets the
// bytes unchanged, which is what a terminal expects here.
void writeText(OutputStream* out, const char* text) {
  const auto encoding = Encoding(out->encoding);
  const bool unicode = encoding == Encoding::Utf8 || encoding == Encoding::Utf16le ||
                       encoding == Encoding::Utf16be || encoding == Encoding::Utf16;
  for (const char* p = text; *p;) {
    const auto byte = static_cast<unsigned char>(*p);
    if (byte < 0x80) {
      putChar(byte, out);
      ++p;
      continue;
    }
    if (!unicode) {
      // Past any code page, so that no byte of a UTF-8 sequence is remapped.
      out->sink.putByte(byte);
      ++p;
      continue;
    }
    uint32_t c = 0;
    p += getUtf8(p, &c) + 1;
    putChar(c, out);
  }
}

// The shared standard-error stream is made before any option is read, so
// it takes the document's line-end convention at each write.
OutputStream* messageStream(Document* doc) {
  OutputStream* out = doc->errorOutput;
  if (out && out == standardErrorStream()) out->newline = int(getOptionInt(doc, OptionId::Newline));
  return out;
}

// Counts the message and tells whether it may be shown.
bool countMessage(Document* doc, MessageLevel level) {
  bool shown = doc->errorCount < getOptionInt(doc, OptionId::ShowErrors);
  switch (level) {
    case MessageLevel::Info:
      ++doc->infoCount;
      break;
    case MessageLevel::Warning:
      ++doc->warningCount;
      shown = shown && getOptionBool(doc, OptionId::ShowWarnings);
      break;
    case MessageLevel::Config:
      ++doc->configErrorCount;
      break;
    case MessageLevel::Access:
      ++doc->accessWarningCount;
      break;
    case MessageLevel::Error:
      ++doc->errorCount;
      break;
    case MessageLevel::DocumentLevel:
      ++doc->documentErrorCount;
      break;
    default:
      break;
  }
  return shown;
}

void writePosition(const Document* doc, OutputStream* out, uint32_t line, uint32_t column) {
  char numbers[kPositionBufferSize];
  const char* file = getOptionString(doc, OptionId::GnuEmacsFile);
  if (getOptionBool(doc, OptionId::GnuEmacs) && file && *file) {
    // The file name goes out on its own: formatted together with the numbers
    // into the fixed buffer, a long name would cut off the line and column
    // that an editor needs to find the place.
    writeText(out, printableName(file).c_str());
    std::snprintf(numbers, sizeof numbers, ":%u:%u: ", line, column);
  } else {
    std::snprintf(numbers, sizeof numbers, "line %u column %u - ", line, column);
  }
  writeText(out, numbers);
}

}  // namespace

const char* levelPrefix(MessageLevel level) {
  static const char* const kPrefixes[] = {
      "Info: ", "Warning: ", "Config: ", "Access: ", "Error: ", "Document: ", "panic: "};
  const auto index = uint32_t(level);
  return index < uint32_t(MessageLevel::Count) ? kPrefixes[index] : "";
}

void writeMessage(Document* doc, MessageLevel level, uint32_t line, uint32_t column,
                  const char* format, va_list args) {
  if (!doc || !format || !countMessage(doc, level)) return;

  char text[kMessageBufferSize];
  std::vsnprintf(text, sizeof text, format, args);
  if (doc->reportFilter && !doc->reportFilter(doc, level, line, column, text)) return;

  OutputStream* out = messageStream(doc);
  if (!out) return;
  if (line > 0 && column > 0) writePosition(doc, out, line, column);
  writeText(out, levelPrefix(level));
  writeText(out, text);
  putChar('\n', out);
}

ReportPosition lexerPosition(const Document* doc) {
  const Lexer* lexer = doc ? doc->lexer.get() : nullptr;
  if (!lexer) return {};
  return {lexer->line, uint32_t(std::max(lexer->column, int32_t(0)))};
}

void reportGeneral(Document* doc, MessageLevel level, const char* format, ...) {
  va_list args;
  va_start(args, format);
  writeMessage(doc, level, 0, 0, format, args);
  va_end(args);
}

void reportAtLexer(Document* doc, MessageLevel level, const char* format, ...) {
  va_list args;
  va_start(args, format);
  const ReportPosition position = lexerPosition(doc);
  writeMessage(doc, level, position.line, position.column, format, args);
  va_end(args);
}

void reportAt(Document* doc, MessageLevel level, const Node* node, const char* format, ...) {
  va_list args;
  va_start(args, format);
  const ReportPosition position =
      node ? ReportPosition{node->line, node->column} : lexerPosition(doc);
  writeMessage(doc, level, position.line, position.column, format, args);
  va_end(args);
}

void reportAtPosition(Document* doc, MessageLevel level, ReportPosition position,
                      const char* format, ...) {
  va_list args;
  va_start(args, format);
  writeMessage(doc, level, position.line, position.column, format, args);
  va_end(args);
}

void writeGeneralText(Document* doc, const char* format, ...) {
  if (!doc || !format || !doc->errorOutput || getOptionBool(doc, OptionId::Quiet)) return;
  char text[kMessageBufferSize];
  va_list args;
  va_start(args, format);
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  writeText(messageStream(doc), text);
}

void reportCannotOpen(Document* doc, MessageLevel level, const char* path) {
  reportGeneral(doc, level, "Can't open \"%s\"\n", printableName(path ? path : "NULL").c_str());
}

void reportUnknownOption(Document* doc, const char* name) {
  reportGeneral(doc, MessageLevel::Config, "unknown option: %s", name ? name : "NULL");
}

void reportMalformedOption(Document* doc, const char* name) {
  reportGeneral(doc, MessageLevel::Config, "missing or malformed argument for option: %s",
                name ? name : "NULL");
}

void setLexerPosition(Document* doc, uint32_t line, uint32_t column) {
  if (!doc || !doc->lexer) return;
  doc->lexer->line = line;
  doc->lexer->column = int32_t(column);
}

void addEncodingAdvice(Document* doc, uint32_t bits) {
  if (doc) doc->encodingAdvice |= bits;
}

}  // namespace quarv
