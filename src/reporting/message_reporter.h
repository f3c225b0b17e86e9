// The reporter of one Document: turns problems into messages through the
// catalogue and the message rules, counts them by level, applies the show
// limits and the filter, and writes them to the error output. It also keeps
// the advice owed at the end of the run.
#pragma once

#include <cstdint>

#include "base/reporter.h"
#include "quarv/quarv.h"

namespace quarv {

struct InputStream;
struct Lexer;
struct OptionStore;
struct OutputStream;
struct Tree;

class MessageReporter final : public Reporter {
 public:
  Document* owner = nullptr;             // handed to the filter and the callback
  const OptionStore* options = nullptr;  // the owner's options
  Lexer* lexer = nullptr;                // while a parse runs: reports are placed at its token
  const InputStream* input = nullptr;    // while a stream is read
  const Tree* tree = nullptr;            // the owner's tree, which keeps far columns
  OutputStream* errorOutput = nullptr;   // standard error, or an owned error-file stream

  ReportFilter reportFilter = nullptr;
  MessageCallback messageCallback = nullptr;
  void* messageUser = nullptr;  // handed back to messageCallback

  uint32_t configErrorCount = 0;
  uint32_t errorCount = 0;
  uint32_t warningCount = 0;
  uint32_t accessWarningCount = 0;
  uint32_t infoCount = 0;
  uint32_t documentErrorCount = 0;

  uint32_t accessAdvice = 0;
  uint32_t layoutAdvice = 0;
  uint32_t encodingAdvice = 0;
  uint32_t formAdvice = 0;

  void report(MessageCode code, const Problem& problem) override;
  void reportAccess(const Node* node, AccessCode code) override;
  void writeText(const char* text) override;
  void addEncodingAdvice(uint32_t bits) override;
  void addAccessAdvice(uint32_t bits) override { accessAdvice |= bits; }
  void addLayoutAdvice(uint32_t bits) override { layoutAdvice |= bits; }
  void addFormAdvice(uint32_t bits) override { formAdvice |= bits; }
  void setPosition(uint32_t line, uint32_t column) override;
  void reportCannotOpen(MessageLevel level, const char* path) override;
  void reportUnknownOption(const char* name) override;
  void reportMalformedOption(const char* name) override;
};

}  // namespace quarv
