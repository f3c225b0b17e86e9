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
#include "printer/printer.h"
#include "quarv/quarv.h"
#include "reporting/message_reporter.h"
#include "tree/tree.h"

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

  InputStream* input = nullptr;    // only while a stream is parsed
  OutputStream* output = nullptr;  // only while the tree is printed
  MessageReporter reporter;        // its messages, counts and the advice owed

  bool inputHadBom = false;
  FileTimes fileTimes;
  std::optional<std::string> givenDoctype;
};

// A fresh lexer for one parse of the document, reading its input into its
// tree, and its release.
std::unique_ptr<Lexer> createLexer(Document* doc);
void freeLexer(Document* doc);
// The lexer of the parse that runs (null: none) and the stream it reads;
// reports made meanwhile are placed at their positions.
void setLexer(Document* doc, std::unique_ptr<Lexer> lexer);
void setInput(Document* doc, InputStream* input);
// Switches HTML5 mode for the lexer and the dictionaries alike.
void setHtml5Mode(Document* doc, bool on);

// The document's printer, pointed at its tree, lexer, options and the
// stream it is to write to.
PrettyPrinter& printerFor(Document* doc, OutputStream* out);

// The settings of an input stream read for the document (defaults for none).
inline StreamSetup streamSetupFor(Document* doc) {
  return doc ? streamSetupFrom(doc->config, &doc->reporter) : StreamSetup{};
}

// 2 with errors, 1 with warnings or accessibility warnings, else 0.
int documentStatus(const Document* doc);

}  // namespace quarv

#include "document/document_options.h"
