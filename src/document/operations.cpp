// The public operations that read, change or write the tree. Each runs its
// stage on the large-stack runner, so that a deeply nested document is as
// safe through the library, from any thread, as through the command line.
// A stage that calls another stays on the thread it is on.
#include <cstdio>
#include <string>

#include "base/large_stack.h"
#include "document/document.h"
#include "document/stages.h"

namespace quarv {
namespace {

void appendToString(void* user, const char* bytes, std::size_t length) {
  static_cast<std::string*>(user)->append(bytes, length);
}

// Standard output is process-wide: a save holds its lock for the whole
// document, so that two threads' documents never interleave.
class StdoutLock {
 public:
  StdoutLock() { flockfile(stdout); }
  ~StdoutLock() { funlockfile(stdout); }
  StdoutLock(const StdoutLock&) = delete;
  StdoutLock& operator=(const StdoutLock&) = delete;
};

}  // namespace

int parseFile(Document* doc, const char* path) {
  return runWithLargeStack([&] { return parseFileStage(doc, path); });
}

int parseStdin(Document* doc) {
  return runWithLargeStack([&] { return parseStdinStage(doc); });
}

int parseStream(Document* doc, InputStream* in) {
  return runWithLargeStack([&] { return parseStreamStage(doc, in); });
}

int parseBuffer(Document* doc, const void* bytes, std::size_t length) {
  return runWithLargeStack([&] { return parseBufferStage(doc, bytes, length); });
}

int cleanAndRepair(Document* doc) {
  return runWithLargeStack([&] { return cleanStage(doc); });
}

int runDiagnostics(Document* doc) {
  return runWithLargeStack([&] { return diagnosticsStage(doc); });
}

int saveFile(Document* doc, const char* path) {
  return runWithLargeStack([&] { return saveFileStage(doc, path); });
}

int saveStdout(Document* doc) {
  if (!doc) return kStatusInvalid;
  // Taken on the thread that writes: its flushes lock the stream again.
  return runWithLargeStack([&] {
    const StdoutLock lock;
    return saveStdoutStage(doc);
  });
}

int saveStream(Document* doc, OutputStream* out) {
  return runWithLargeStack([&] { return saveStreamStage(doc, out); });
}

int saveString(Document* doc, std::string* out) {
  if (!doc || !out) return kStatusInvalid;
  out->clear();
  return runWithLargeStack([&] { return saveSinkStage(doc, appendToString, out); });
}

int saveSink(Document* doc, OutputSink sink, void* user) {
  return runWithLargeStack([&] { return saveSinkStage(doc, sink, user); });
}

}  // namespace quarv
