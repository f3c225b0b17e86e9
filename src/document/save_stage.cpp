// The save stage: output passes, printing through an output stream to a
// file or standard output, and the undoing of this input's option changes.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "base/file_times.h"
#include "base/replacement_file.h"
#include "charsets/output_stream.h"
#include "cleaner/cleaner.h"
#include "cleaner/cleaner_context.h"
#include "config/option_snapshot.h"
#include "document/document.h"
#include "document/html5_mode.h"
#include "document/stages.h"
#include "parser/foreign_leaves.h"
#include "printer/printer.h"
#include "reporting/report.h"
#include "reporting/system_messages.h"

namespace quarv {
namespace {

bool isOn(const Document* doc, OptionId id) {
  return getOptionBool(doc, id);
}

void runOutputPasses(Document* doc) {
  Cleaner cleaner = cleanerFor(doc->lexer.get());
  if (isOn(doc, OptionId::EscapeCdata)) cdataToText(&cleaner);
  if (isOn(doc, OptionId::HideComments)) dropComments(&cleaner);
  // The other passes are not syntactic: they stay out of svg and math.
  const ForeignLeaves leaves(doc->lexer.get());
  if (isOn(doc, OptionId::Clean)) {
    dropFontElements(&cleaner);
    if (!inHtml5Mode(doc)) wbrToSpace(&cleaner);  // a standard element in HTML5
  }
  if (isOn(doc, OptionId::Bare) || (isOn(doc, OptionId::Clean) && isOn(doc, OptionId::AsciiChars)))
    downgradeTypography(&cleaner);
  if (isOn(doc, OptionId::Bare))
    nbspToSpace(&cleaner);
  else
    preNbspToSpace(&cleaner);
}

bool wantsByteOrderMark(const Document* doc) {
  const AutoBool setting = getOptionAutoBool(doc, OptionId::OutputBom);
  return setting == AutoBool::Yes || (setting == AutoBool::Auto && doc->inputHadBom);
}

void printDocument(Document* doc, OutputStream* out) {
  if (wantsByteOrderMark(doc)) writeBom(out);
  doc->output = out;
  PrettyPrinter& printer = printerFor(doc, out);
  if (isOn(doc, OptionId::OutputXml) && !isOn(doc, OptionId::OutputXhtml))
    printXmlTree(doc->printer, &doc->tree.root);
  else if (isOn(doc, OptionId::ShowBodyOnly))
    printBodyOnly(doc->printer);
  else
    printTree(doc->printer, &doc->tree.root);
  endLine(doc->printer);
  doc->output = nullptr;
  printer.out = nullptr;
}

OutputStream* newDocumentOutput(const Document* doc, std::FILE* file) {
  return newOutputStream(file, getOptionEncoding(doc, OptionId::OutputEncoding),
                         int(getOptionInt(doc, OptionId::Newline)));
}

}  // namespace

int saveStreamStage(Document* doc, OutputStream* out) {
  if (!doc || !out) return kStatusInvalid;
  runOutputPasses(doc);
  if (isOn(doc, OptionId::Markup) &&
      (doc->reporter.errorCount == 0 || isOn(doc, OptionId::ForceOutput)))
    printDocument(doc, out);
  restoreOptions(doc);
  return documentStatus(doc);
}

int saveFileStage(Document* doc, const char* path) {
  if (!doc || !path) return kStatusInvalid;
  // Both early returns leave the file alone; the input's option changes are
  // undone all the same, as a completed save would.
  if (doc->reporter.errorCount && isOn(doc, OptionId::WriteBack) &&
      !isOn(doc, OptionId::ForceOutput)) {
    restoreOptions(doc);
    return documentStatus(doc);
  }
  // The file is replaced only once its new content is complete, so a full
  // disk or a killed process never leaves a cut-off page behind.
  ReplacementFile replacement;
  std::string reason;
  if (!openReplacement(path, &replacement, &reason)) {
    reportCannotWrite(&doc->reporter, path, reason.c_str());
    restoreOptions(doc);
    return kStatusCannotOpen;
  }
  OutputStream* out = newDocumentOutput(doc, replacement.file);
  const int status = saveStream(doc, out);
  freeOutputStream(out);
  if (!commitReplacement(&replacement, &reason)) {
    reportCannotWrite(&doc->reporter, path, reason.c_str());
    doc->fileTimes = FileTimes{};
    return documentStatus(doc);
  }
  if (doc->fileTimes.accessed.tv_sec || doc->fileTimes.accessed.tv_nsec) {
    writeFileTimes(replacement.target.c_str(), doc->fileTimes.accessed, doc->fileTimes.modified);
    doc->fileTimes = FileTimes{};
  }
  return status;
}

// Standard output is written unchanged on this platform: there is no text
// mode to switch off around the save.
int saveStdoutStage(Document* doc) {
  if (!doc) return kStatusInvalid;
  OutputStream* out = newDocumentOutput(doc, stdout);
  int status = saveStream(doc, out);
  freeOutputStream(out);
  if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
    const int error = errno ? errno : EIO;
    reportCannotWrite(&doc->reporter, "stdout", std::strerror(error));
    std::clearerr(stdout);
    status = documentStatus(doc);
  }
  std::fflush(stderr);
  return status;
}

void restoreOptions(Document* doc) {
  if (doc) restoreSnapshot(optionsOf(doc));
}

std::FILE* setErrorFile(Document* doc, const char* path) {
  if (!doc || !path) return nullptr;
  std::FILE* file = std::fopen(path, "wb");
  if (!file) {
    doc->reporter.reportCannotOpen(MessageLevel::Error, path);
    return nullptr;
  }
  releaseOutputStream(doc->reporter.errorOutput);
  doc->reporter.errorOutput = newDocumentOutput(doc, file);
  return file;
}

}  // namespace quarv
