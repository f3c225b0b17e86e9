#include "reporting/report.h"

#include <cstdio>

#include "charsets/output_stream.h"
#include "document/document.h"

namespace quarv {
namespace {

constexpr std::size_t kMessageBufferSize = 2048;
constexpr std::size_t kPositionBufferSize = 64;

void writeText(OutputStream* out, const char* text) {
  for (const char* p = text; *p; ++p) putChar(static_cast<unsigned char>(*p), out);
}

// Counts the message and tells whether it may be shown.
bool countMessage(Document* doc, MessageLevel level) {
  bool shown = doc->errorCount < getOptionInt(doc, OptionId::ShowErrors);
  switch (level) {
    case MessageLevel::Info: ++doc->infoCount; break;
    case MessageLevel::Warning:
      ++doc->warningCount;
      shown = shown && getOptionBool(doc, OptionId::ShowWarnings);
      break;
    case MessageLevel::Config: ++doc->configErrorCount; break;
    case MessageLevel::Access: ++doc->accessWarningCount; break;
    case MessageLevel::Error: ++doc->errorCount; break;
    case MessageLevel::DocumentLevel: ++doc->documentErrorCount; break;
    default: break;
  }
  return shown;
}

}  // namespace

const char* levelPrefix(MessageLevel level) {
  static const char* const kPrefixes[] = {"Info: ",  "Warning: ",  "Config: ", "Access: ",
                                          "Error: ", "Document: ", "panic: "};
  const auto index = uint32_t(level);
  return index < uint32_t(MessageLevel::Count) ? kPrefixes[index] : "";
}

void writeMessage(Document* doc, MessageLevel level, uint32_t line, uint32_t column,
                  const char* format, va_list args) {
  if (!doc || !countMessage(doc, level)) return;

  char text[kMessageBufferSize];
  std::vsnprintf(text, sizeof text, format, args);
  if (doc->reportFilter && !doc->reportFilter(doc, level, line, column, text)) return;

  OutputStream* out = doc->errorOutput;
  if (line > 0 && column > 0) {
    char position[kPositionBufferSize];
    const char* file = getOptionString(doc, OptionId::GnuEmacsFile);
    if (getOptionBool(doc, OptionId::GnuEmacs) && file)
      std::snprintf(position, sizeof position, "%s:%u:%u: ", file, line, column);
    else
      std::snprintf(position, sizeof position, "line %u column %u - ", line, column);
    writeText(out, position);
  }
  writeText(out, levelPrefix(level));
  writeText(out, text);
  putChar('\n', out);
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
  const Lexer* lexer = doc ? doc->lexer.get() : nullptr;
  writeMessage(doc, level, lexer ? lexer->lines : 0, lexer ? lexer->columns : 0, format, args);
  va_end(args);
}

void reportAt(Document* doc, MessageLevel level, const Node* node, const char* format, ...) {
  va_list args;
  va_start(args, format);
  const Lexer* lexer = doc ? doc->lexer.get() : nullptr;
  uint32_t line = node ? node->line : lexer ? lexer->lines : 0;
  uint32_t column = node ? node->column : lexer ? lexer->columns : 0;
  writeMessage(doc, level, line, column, format, args);
  va_end(args);
}

void writeGeneralText(Document* doc, const char* format, ...) {
  if (!doc || getOptionBool(doc, OptionId::Quiet)) return;
  char text[kMessageBufferSize];
  va_list args;
  va_start(args, format);
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  writeText(doc->errorOutput, text);
}

void setLexerPosition(Document* doc, uint32_t line, uint32_t column) {
  if (!doc || !doc->lexer) return;
  doc->lexer->lines = line;
  doc->lexer->columns = column;
}

void addEncodingAdvice(Document* doc, uint32_t bits) {
  if (doc) doc->encodingAdvice |= bits;
}

}  // namespace quarv
