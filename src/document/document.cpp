// Creation and release of the Document, its counters and status.
#include "document/document.h"

#include <limits>

#include "charsets/output_stream.h"
#include "config/option_store.h"
#include "lexer/character_classes.h"

namespace quarv {

// Builds a Document, joins its parts by raw pointers and takes them down again. The reporter and
// option store point into the Document itself, so it must stay at one address for its whole life.
// Lexer and input are replaced through the setters here, which also update the copies held
// elsewhere.
Document* createDocument() {
  auto* doc = new Document;
  initCharacterClasses();
  initTagDictionary(&doc->tagDictionary);
  initAttributeDictionary(&doc->attributeDictionary);
  doc->config.reporter = &doc->reporter;
  doc->config.tags = &doc->tagDictionary;
  initOptionStore(optionsOf(doc));
  initPrinter(doc->printer);
  doc->reporter.owner = doc;
  doc->reporter.options = &doc->config;
  doc->reporter.tree = &doc->tree;
  doc->reporter.errorOutput = standardErrorStream();
  return doc;
}

namespace {

constexpr std::size_t kInitialTextCapacity = 8192;

}  // namespace

// The new lexer is not yet the document's: it borrows the document's parts, and setLexer must
// install it before reports can use its positions.
std::unique_ptr<Lexer> createLexer(Document* doc) {
  auto lexer = std::make_unique<Lexer>();
  lexer->tree = &doc->tree;
  lexer->input = doc->input;
  lexer->tags = &doc->tagDictionary;
  lexer->attributes = &doc->attributeDictionary;
  lexer->reporter = &doc->reporter;
  lexer->options = &doc->config;
  loadLexerSettings(lexer.get());
  // Text storage that already holds 8192 or more is left as it is.
  if (doc->tree.text.capacity() < kInitialTextCapacity)
    doc->tree.text.reserve(kInitialTextCapacity);
  return lexer;
}

// One printer is reused and pointed afresh on each call; its lexer pointer goes stale once
// setLexer replaces the lexer.
PrettyPrinter& printerFor(Document* doc, OutputStream* out) {
  PrettyPrinter& printer = doc->printer;
  printer.tree = &doc->tree;
  printer.lexer = doc->lexer.get();
  printer.options = &doc->config;
  printer.out = out;
  return printer;
}

void freeLexer(Document* doc) {
  setLexer(doc, nullptr);
}

// Takes ownership and destroys the previous lexer, so the reporter's raw pointer is refreshed at
// once. The dictionaries follow the new lexer's mode; with null they leave HTML5 mode.
void setLexer(Document* doc, std::unique_ptr<Lexer> lexer) {
  doc->lexer = std::move(lexer);
  doc->reporter.lexer = doc->lexer.get();
  setHtml5Mode(doc, doc->lexer && doc->lexer->isHtml5);
}

void setHtml5Mode(Document* doc, bool on) {
  if (doc->lexer) setHtml5Mode(doc->lexer.get(), on);
  doc->tagDictionary.html5 = on;
  doc->attributeDictionary.html5 = on;
}

// Stores the pointer without owning the stream; a lexer created earlier is redirected too.
void setInput(Document* doc, InputStream* input) {
  doc->input = input;
  doc->reporter.input = input;
  if (doc->lexer) doc->lexer->input = input;
}

// The lexer goes before the dictionaries, because freeing it still writes their HTML5 flags.
void releaseDocument(Document* doc) {
  if (!doc) return;
  releaseOutputStream(doc->reporter.errorOutput);
  doc->reporter.errorOutput = nullptr;
  freePrinter(doc->printer);
  freeLexer(doc);
  doc->tree.reset();
  doc->givenDoctype.reset();
  releaseOptionStore(optionsOf(doc));
  freeAttributeDictionary(&doc->attributeDictionary);
  freeTagDictionary(&doc->tagDictionary);
  delete doc;
}

// Errors outrank warnings: one error and five warnings give 2, accessibility warnings alone give
// 1.
int documentStatus(const Document* doc) {
  if (!doc) return kStatusInvalid;
  if (doc->reporter.errorCount) return 2;
  if (doc->reporter.warningCount || doc->reporter.accessWarningCount) return 1;
  return 0;
}

// Null gives 4294967295, which can't be mistaken for a count of zero.
uint32_t errorCount(const Document* doc) {
  return doc ? doc->reporter.errorCount : std::numeric_limits<uint32_t>::max();
}

uint32_t warningCount(const Document* doc) {
  return doc ? doc->reporter.warningCount : std::numeric_limits<uint32_t>::max();
}

uint32_t accessWarningCount(const Document* doc) {
  return doc ? doc->reporter.accessWarningCount : std::numeric_limits<uint32_t>::max();
}

void setReportFilter(Document* doc, ReportFilter filter) {
  if (doc) doc->reporter.reportFilter = filter;
}

// Clearing the callback also drops the user pointer, so no stale one is kept.
void setMessageCallback(Document* doc, MessageCallback callback, void* user) {
  if (!doc) return;
  doc->reporter.messageCallback = callback;
  doc->reporter.messageUser = callback ? user : nullptr;
}

const char* releaseDate() {
  return "14 February 2006";
}

const char* version() {
  return QUARV_VERSION;
}

}  // namespace quarv
