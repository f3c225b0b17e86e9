#include "reporting/report.h"

#include <algorithm>
#include <cstdio>

#include "base/printable_name.h"
#include "charsets/encoding.h"
#include "charsets/output_stream.h"
#include "charsets/utf8.h"
#include "config/option_store.h"
#include "lexer/lexer.h"
#include "reporting/message_reporter.h"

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
OutputStream* messageStream(MessageReporter* rep) {
  OutputStream* out = rep->errorOutput;
  if (out && out == standardErrorStream())
    out->newline = int(getOptionInt(*rep->options, OptionId::Newline));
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

void writeFormattedText(MessageReporter* rep, int code, const char* format, va_list args) {
  if (!rep || !format || getOptionBool(*rep->options, OptionId::Quiet)) return;
  if (!rep->errorOutput && !rep->messageCallback) return;
  char text[kMessageBufferSize];
  std::vsnprintf(text, sizeof text, format, args);
  if (rep->messageCallback)
    rep->messageCallback(rep->owner, Message{MessageLevel::Info, 0, 0, code, text, true, false},
                         rep->messageUser);
  if (!rep->errorOutput) return;
  OutputStream* out = rep->errorOutput;
  const StreamLock lock(out);
  writeText(messageStream(rep), text);
}

// Counts the message and tells whether it may be shown.
bool countMessage(MessageReporter* rep, MessageLevel level) {
  bool shown = rep->errorCount < getOptionInt(*rep->options, OptionId::ShowErrors);
  switch (level) {
    case MessageLevel::Info:
      ++rep->infoCount;
      break;
    case MessageLevel::Warning:
      ++rep->warningCount;
      shown = shown && getOptionBool(*rep->options, OptionId::ShowWarnings);
      break;
    case MessageLevel::Config:
      ++rep->configErrorCount;
      break;
    case MessageLevel::Access:
      ++rep->accessWarningCount;
      break;
    case MessageLevel::Error:
      ++rep->errorCount;
      break;
    case MessageLevel::DocumentLevel:
      ++rep->documentErrorCount;
      break;
    default:
      break;
  }
  return shown;
}

void writePosition(const MessageReporter* rep, OutputStream* out, uint32_t line, uint32_t column) {
  char numbers[kPositionBufferSize];
  const char* file = getOptionString(*rep->options, OptionId::GnuEmacsFile);
  if (getOptionBool(*rep->options, OptionId::GnuEmacs) && file && *file) {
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

void writeMessage(MessageReporter* rep, MessageLevel level, int code, uint32_t line,
                  uint32_t column, const char* format, va_list args) {
  if (!rep || !format) return;
  bool shown = countMessage(rep, level);
  // Hidden messages are formatted only for a callback that wants them.
  if (!shown && !rep->messageCallback) return;

  char text[kMessageBufferSize];
  std::vsnprintf(text, sizeof text, format, args);
  if (shown && rep->reportFilter) shown = rep->reportFilter(rep->owner, level, line, column, text);
  if (rep->messageCallback)
    rep->messageCallback(rep->owner, Message{level, line, column, code, text, shown, true},
                         rep->messageUser);
  if (!shown) return;

  if (!rep->errorOutput) return;
  const StreamLock lock(rep->errorOutput);
  OutputStream* out = messageStream(rep);
  if (line > 0 && column > 0) writePosition(rep, out, line, column);
  writeText(out, levelPrefix(level));
  writeText(out, text);
  putChar('\n', out);
}

ReportPosition lexerPosition(const MessageReporter* rep) {
  const Lexer* lexer = rep ? rep->lexer : nullptr;
  if (!lexer) return {};
  return {lexer->line, uint32_t(std::max(lexer->column, int32_t(0)))};
}

void reportGeneral(MessageReporter* rep, MessageLevel level, const char* format, ...) {
  va_list args;
  va_start(args, format);
  writeMessage(rep, level, kCodeNone, 0, 0, format, args);
  va_end(args);
}

void reportAtLexer(MessageReporter* rep, MessageLevel level, const char* format, ...) {
  va_list args;
  va_start(args, format);
  const ReportPosition position = lexerPosition(rep);
  writeMessage(rep, level, kCodeNone, position.line, position.column, format, args);
  va_end(args);
}

void reportAt(MessageReporter* rep, MessageLevel level, const Node* node, const char* format, ...) {
  va_list args;
  va_start(args, format);
  const ReportPosition position =
      node ? ReportPosition{node->line, nodeColumn(rep->tree, node)} : lexerPosition(rep);
  writeMessage(rep, level, kCodeNone, position.line, position.column, format, args);
  va_end(args);
}

void reportAtPosition(MessageReporter* rep, MessageLevel level, ReportPosition position,
                      const char* format, ...) {
  va_list args;
  va_start(args, format);
  writeMessage(rep, level, kCodeNone, position.line, position.column, format, args);
  va_end(args);
}

void reportCoded(MessageReporter* rep, MessageLevel level, int code, ReportPosition position,
                 const char* format, ...) {
  va_list args;
  va_start(args, format);
  writeMessage(rep, level, code, position.line, position.column, format, args);
  va_end(args);
}

void writeGeneralText(MessageReporter* rep, const char* format, ...) {
  va_list args;
  va_start(args, format);
  writeFormattedText(rep, kCodeAdvice, format, args);
  va_end(args);
}

void writeCodedText(MessageReporter* rep, int code, const char* format, ...) {
  va_list args;
  va_start(args, format);
  writeFormattedText(rep, code, format, args);
  va_end(args);
}

void MessageReporter::writeText(const char* text) {
  writeGeneralText(this, "%s", text);
}

void MessageReporter::reportCannotOpen(MessageLevel level, const char* path) {
  reportCoded(this, level, kCodeCannotOpen, {}, "Can't open \"%s\"\n",
              printableName(path ? path : "NULL").c_str());
}

void MessageReporter::reportUnknownOption(const char* name) {
  reportCoded(this, MessageLevel::Config, kCodeUnknownOption, {}, "unknown option: %s",
              name ? name : "NULL");
}

void MessageReporter::reportMalformedOption(const char* name) {
  reportCoded(this, MessageLevel::Config, kCodeMalformedOption, {},
              "missing or malformed argument for option: %s", name ? name : "NULL");
}

void MessageReporter::setPosition(uint32_t line, uint32_t column) {
  if (!lexer) return;
  lexer->line = line;
  lexer->column = int32_t(column);
}

void MessageReporter::addEncodingAdvice(uint32_t bits) {
  encodingAdvice |= bits;
}

}  // namespace quarv
