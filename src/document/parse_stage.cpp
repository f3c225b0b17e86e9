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
#include "parser/parser.h"
#include "reporting/report.h"

namespace quarv {
namespace {

// The whole previous tree and every token go at once with the arena.
void clearPreviousDocument(Document* doc) {
  freeLexer(doc);
  freeAnchors(doc);
  doc->root = Node{};
  doc->nodes.reset();
  releaseRetiredTags(doc);
  doc->preElements = 0;
  doc->givenDoctype.reset();
}

// Runs a parse over a stream made for the occasion and releases it.
int parseOver(Document* doc, std::FILE* file) {
  InputStream* in = newFileInputStream(doc, file, int(getOptionInt(doc, OptionId::InputEncoding)));
  const int status = parseStream(doc, in);
  closeInputStream(in);
  return status;
}

}  // namespace

void failOnBrokenTree(const Document* doc) {
  if (!checkTreeIntegrity(doc)) fatalError("\nPanic - tree has lost its integrity\n");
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
    reportCannotOpen(doc, MessageLevel::Error, path);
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
  doc->input = in;
  takeSnapshot(doc);
  clearPreviousDocument(doc);
  doc->lexer = createLexer(doc);
  doc->root.line = doc->lexer->line;
  doc->root.column = uint32_t(doc->lexer->column);
  doc->errorCount = doc->warningCount = doc->accessWarningCount = 0;

  doc->inputHadBom = false;
  const int announced = readBom(in);
  if (announced >= 0) {
    doc->inputHadBom = true;
    setStreamEncoding(in, announced);
    setOptionInt(doc, OptionId::InputEncoding, uint32_t(announced));
  }

  const bool xml = getOptionBool(doc, OptionId::InputXml);
  // A mismatch between the mark and input-encoding is shown but not counted.
  if (!xml) doc->warningCount = 0;
  if (announced < 0) applyDeclaredEncoding(doc, in);
  // XML marked as UTF-8 is written as UTF-8, as unmarked XML is: the output
  // then reads back the same without its mark.
  if (xml && announced == int(Encoding::Utf8) && !doc->config.userOutputEncoding) {
    setOptionInt(doc, OptionId::OutputEncoding, uint32_t(announced));
    adjustForOutputEncoding(doc);
  }

  if (xml)
    parseXmlDocument(doc);
  else
    parseDocument(doc);
  failOnBrokenTree(doc);
  // Text without a byte to keep is plain ASCII, which every label fits: it
  // is labelled like any ASCII output.
  if (in->keepsBytes && !in->keptAny) doc->lexer->keptCharset.clear();
  doc->input = nullptr;
  return documentStatus(doc);
}

}  // namespace quarv
