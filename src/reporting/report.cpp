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

// Holds a stream's file for one message: the standard-error stream is
// shared by every document, whatever thread it is on, and its line-end
// setting changes with the document that writes.
class StreamLock {
 public:
  explicit StreamLock(OutputStream* out) : file_(out->sink.sinkData) {
    if (file_) flockfile(file_);
  }
  ~StreamLock() {
    if (file_) funlockfile(file_);
  }
  StreamLock(const StreamLock&) = delete;
  StreamLock& operator=(const StreamLock&) = delete;

 private:
  std::FILE* file_;
};

void writeFormattedText(Document* doc, int code, const char* format, va_list args) {
  if (!doc || !format || getOptionBool(doc, OptionId::Quiet)) return;
  if (!doc->errorOutput && !doc->messageCallback) return;
  char text[kMessageBufferSize];
  std::vsnprintf(text, sizeof text, format, args);
  if (doc->messageCallback)
    doc->messageCallback(doc, Message{MessageLevel::Info, 0, 0, code, text, true, false},
                         doc->messageUser);
  if (!doc->errorOutput) return;
  OutputStream* out = doc->errorOutput;
  const StreamLock lock(out);
  writeText(messageStream(doc), text);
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

void writeMessage(Document* doc, MessageLevel level, int code, uint32_t line, uint32_t column,
                  const char* format, va_list args) {
  if (!doc || !format) return;
  bool shown = countMessage(doc, level);
  // Hidden messages are formatted only for a callback that wants them.
  if (!shown && !doc->messageCallback) return;

  char text[kMessageBufferSize];
  std::vsnprintf(text, sizeof text, format, args);
  if (shown && doc->reportFilter) shown = doc->reportFilter(doc, level, line, column, text);
  if (doc->messageCallback)
    doc->messageCallback(doc, Message{level, line, column, code, text, shown, true},
                         doc->messageUser);
  if (!shown) return;

  if (!doc->errorOutput) return;
  const StreamLock lock(doc->errorOutput);
  OutputStream* out = messageStream(doc);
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
  writeMessage(doc, level, kCodeNone, 0, 0, format, args);
  va_end(args);
}

void reportAtLexer(Document* doc, MessageLevel level, const char* format, ...) {
  va_list args;
  va_start(args, format);
  const ReportPosition position = lexerPosition(doc);
  writeMessage(doc, level, kCodeNone, position.line, position.column, format, args);
  va_end(args);
}

void reportAt(Document* doc, MessageLevel level, const Node* node, const char* format, ...) {
  va_list args;
  va_start(args, format);
  const ReportPosition position =
      node ? ReportPosition{node->line, node->column} : lexerPosition(doc);
  writeMessage(doc, level, kCodeNone, position.line, position.column, format, args);
  va_end(args);
}

void reportAtPosition(Document* doc, MessageLevel level, ReportPosition position,
                      const char* format, ...) {
  va_list args;
  va_start(args, format);
  writeMessage(doc, level, kCodeNone, position.line, position.column, format, args);
  va_end(args);
}

void reportCoded(Document* doc, MessageLevel level, int code, ReportPosition position,
                 const char* format, ...) {
  va_list args;
  va_start(args, format);
  writeMessage(doc, level, code, position.line, position.column, format, args);
  va_end(args);
}

void writeGeneralText(Document* doc, const char* format, ...) {
  va_list args;
  va_start(args, format);
  writeFormattedText(doc, kCodeAdvice, format, args);
  va_end(args);
}

void writeCodedText(Document* doc, int code, const char* format, ...) {
  va_list args;
  va_start(args, format);
  writeFormattedText(doc, code, format, args);
  va_end(args);
}

void reportCannotOpen(Document* doc, MessageLevel level, const char* path) {
  reportCoded(doc, level, kCodeCannotOpen, {}, "Can't open \"%s\"\n",
              printableName(path ? path : "NULL").c_str());
}

void reportUnknownOption(Document* doc, const char* name) {
  reportCoded(doc, MessageLevel::Config, kCodeUnknownOption, {}, "unknown option: %s",
              name ? name : "NULL");
}

void reportMalformedOption(Document* doc, const char* name) {
  reportCoded(doc, MessageLevel::Config, kCodeMalformedOption, {},
              "missing or malformed argument for option: %s", name ? name : "NULL");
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
