// The message writer: every diagnostic is counted by level, filtered by the
// show limits, prefixed with its position and level and written as one line
// to the document's error output.
#pragma once

#include <cstdarg>
#include <cstdint>

#include "base/advice_bits.h"
#include "quarv/quarv.h"
#include "reporting/message_reporter.h"

namespace quarv {

struct Node;

// The line prefix of a level ("Warning: "...).
const char* levelPrefix(MessageLevel level);

// code: the message's code for the message callback (kCodeNone when it has
// none).
void writeMessage(MessageReporter* rep, MessageLevel level, int code, uint32_t line,
                  uint32_t column, const char* format, va_list args);
// Where a report made now at the lexer would be placed: line and column 0
// (no position prefix) when there is no lexer.
struct ReportPosition {
  uint32_t line = 0;
  uint32_t column = 0;
};
ReportPosition lexerPosition(const MessageReporter* rep);

// Without a position prefix.
void reportGeneral(MessageReporter* rep, MessageLevel level, const char* format, ...)
    __attribute__((format(printf, 3, 4)));
// At the lexer's current position; without a prefix when there is no lexer.
void reportAtLexer(MessageReporter* rep, MessageLevel level, const char* format, ...)
    __attribute__((format(printf, 3, 4)));
// At the node's position, or the lexer's for a null node.
void reportAt(MessageReporter* rep, MessageLevel level, const Node* node, const char* format, ...)
    __attribute__((format(printf, 4, 5)));
// At the given line and column; no position prefix unless both are above 0.
void reportAtPosition(MessageReporter* rep, MessageLevel level, ReportPosition position,
                      const char* format, ...) __attribute__((format(printf, 4, 5)));
// At the given position, with the code the message callback receives.
void reportCoded(MessageReporter* rep, MessageLevel level, int code, ReportPosition position,
                 const char* format, ...) __attribute__((format(printf, 5, 6)));
// Text written as it is, with no prefix or newline; nothing when quiet is set.
// The message callback receives it with kCodeAdvice.
void writeGeneralText(MessageReporter* rep, const char* format, ...)
    __attribute__((format(printf, 2, 3)));
// The same with the code the message callback receives.
void writeCodedText(MessageReporter* rep, int code, const char* format, ...)
    __attribute__((format(printf, 3, 4)));

}  // namespace quarv
