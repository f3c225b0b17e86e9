// The parse stage: open the input, prepare the options and a new lexer,
// check the byte-order mark and run the HTML or XML parser.
#include <sys/stat.h>

#include <cstdio>

#include "base/fatal.h"
#include "base/file_times.h"
#include "charsets/input_stream.h"
#include "config/option_snapshot.h"
#include "document/declared_encoding.h"
#include "document/document.h"
#include "document/stages.h"
#include "lexer/held_tags.h"
#include "parser/parser.h"
#include "reporting/report.h"

namespace quarv {
namespace {

// The whole previous tree and every token go at once with the arena.
void clearPreviousDocument(Document* doc) {
  freeLexer(doc);
  freeAnchors(&doc->attributeDictionary);
  doc->tree.reset();
  releaseRetiredTags(&doc->tagDictionary);
  doc->givenDoctype.reset();
}

// The tree's text takes at most about a byte per byte of input (markup and
// references give fewer), so a file's size is room enough for it: reserved
// at once, it is not copied to ever larger buffers as it grows, and what is
// left over is never touched, so it takes no memory. Clearing the tree for
// the next input keeps the room.
void reserveTextFor(Document* doc, std::FILE* file) {
  struct stat info {};
  if (fstat(fileno(file), &info) != 0 || !S_ISREG(info.st_mode) || info.st_size <= 0) return;
  const auto size = static_cast<unsigned long long>(info.st_size);
  if (size < doc->tree.text.max_size()) doc->tree.text.reserve(std::size_t(size));
}

// Runs a parse over a stream made for the occasion and releases it.
int parseOver(Document* doc, std::FILE* file) {
  reserveTextFor(doc, file);
  InputStream* in = newFileInputStream(streamSetupFor(doc), file,
                                       getOptionEncoding(doc, OptionId::InputEncoding));
  const int status = parseStream(doc, in);
  closeInputStream(in);
  return status;
}

}  // namespace

void failOnBrokenTree(const Document* doc) {
  failOnBrokenTree(doc, checkTreeIntegrity(doc->lexer.get()));
}

void failOnBrokenTree(const Document* doc, bool intact) {
  if (!intact) fatalError("\nPanic - tree has lost its integrity\n");
#if defined(__SANITIZE_ADDRESS__)
  // Instrumented builds also make sure that no way of giving a node its entry
  // escapes the notes that passes are skipped by.
  if (!tagNotesCoverTree(doc->lexer->tree)) fatalError("\nPanic - a node's entry was not noted\n");
#else
  (void)doc;
#endif
}

int parseFileStage(Document* doc, const char* path) {
  if (!doc || !path) return kStatusInvalid;
  std::FILE* file = std::fopen(path, "rb");
  doc->fileTimes = FileTimes{};
  // A directory opens like a file here, and would read as an empty page.
  struct stat info {};
  if (file && (fstat(fileno(file), &info) != 0 || S_ISDIR(info.st_mode))) {
    std::fclose(file);
    file = nullptr;
  }
  if (!file) {
    doc->reporter.reportCannotOpen(MessageLevel::Error, path);
    return kStatusCannotOpen;
  }
  if (getOptionBool(doc, OptionId::KeepTime))
    readFileTimes(path, &doc->fileTimes.accessed, &doc->fileTimes.modified);
  const int status = parseOver(doc, file);
  std::fclose(file);
  return status;
}

int parseStdinStage(Document* doc) {
  if (!doc) return kStatusInvalid;
  return parseOver(doc, stdin);
}

int parseStreamStage(Document* doc, InputStream* in) {
  if (!doc || !in) return kStatusInvalid;
  setInput(doc, in);
  takeSnapshot(optionsOf(doc));
  clearPreviousDocument(doc);
  setLexer(doc, createLexer(doc));
  doc->tree.root.line = doc->lexer->line;
  setNodeColumn(&doc->tree, &doc->tree.root, uint32_t(doc->lexer->column));
  doc->reporter.errorCount = doc->reporter.warningCount = doc->reporter.accessWarningCount = 0;

  doc->inputHadBom = false;
  const std::optional<Encoding> announced = readBom(in);
  if (announced) {
    doc->inputHadBom = true;
    setStreamEncoding(in, *announced);
    setOptionEncoding(doc, OptionId::InputEncoding, *announced);
  }

  const bool xml = getOptionBool(doc, OptionId::InputXml);
  // A mismatch between the mark and input-encoding is shown but not counted.
  if (!xml) doc->reporter.warningCount = 0;
  if (!announced) applyDeclaredEncoding(doc, in);
  // XML marked as UTF-8 is written as UTF-8, as unmarked XML is: the output
  // then reads back the same without its mark.
  if (xml && announced == Encoding::Utf8 && !doc->config.userOutputEncoding) {
    setOptionEncoding(doc, OptionId::OutputEncoding, Encoding::Utf8);
    adjustForOutputEncoding(optionsOf(doc));
  }

  loadLexerSettings(doc->lexer.get());  // the encodings are settled now
  Parser parser = parserFor(doc->lexer.get());
  if (xml)
    parseXmlDocument(&parser);
  else
    parseDocument(&parser);
  finishParser(&parser);
  failOnBrokenTree(doc);
  // Text without a byte to keep is plain ASCII, which every label fits: it
  // is labelled like any ASCII output.
  if (in->keepsBytes && !in->keptAny) doc->lexer->keptCharset.clear();
  setInput(doc, nullptr);
  return documentStatus(doc);
}

}  // namespace quarv
