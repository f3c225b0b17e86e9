// The Document: everything the core knows about the markup being processed
// (options, tree, tokenizer, printer, streams, counters) and the state it
// carries from one input to the next.
#pragma once

#include <cstdint>
#include <ctime>
#include <memory>
#include <optional>
#include <string>

#include "accessibility/accessibility.h"
#include "config/option_store.h"
#include "dictionaries/attribute_dictionary.h"
#include "dictionaries/tag_dictionary.h"
#include "lexer/lexer.h"
#include "tree/tree.h"
#include "printer/printer.h"
#include "quarv/quarv.h"

namespace quarv {

struct InputStream;
struct OutputStream;

// Access and modification times of an input file, kept for keep-time.
struct FileTimes {
  std::timespec accessed{};
  std::timespec modified{};
};

struct Document {
  Tree tree;  // the current tree and the tokens read for it
  std::unique_ptr<Lexer> lexer;
  OptionStore config;
  TagDictionary tagDictionary;
  AttributeDictionary attributeDictionary;
  AccessibilityState accessibility;
  PrettyPrinter printer;

  InputStream* input = nullptr;         // only while a stream is parsed
  OutputStream* output = nullptr;       // only while the tree is printed
  OutputStream* errorOutput = nullptr;  // standard error, or an owned error-file stream

  ReportFilter reportFilter = nullptr;
  MessageCallback messageCallback = nullptr;
  void* messageUser = nullptr;  // handed back to messageCallback
  UnknownOptionHandler unknownOptionHandler = nullptr;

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

  uint32_t classCounter = 0;  // never reset: generated class names count across inputs
  bool inputHadBom = false;
  FileTimes fileTimes;
  std::optional<std::string> givenDoctype;
};

// 2 with errors, 1 with warnings or accessibility warnings, else 0.
int documentStatus(const Document* doc);

}  // namespace quarv
