#include "frontend/check_mode.h"
#include "frontend/output_rule.h"

#include <cstdio>
#include <string>

#include "config/option_store.h"
#include "document/document.h"

namespace quarv {
namespace {

// The whole of a stream; false when reading failed (a directory, say).
bool readAll(std::FILE* file, std::string* bytes) {
  char chunk[64 * 1024];
  std::size_t got;
  while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0) bytes->append(chunk, got);
  return !std::ferror(file);
}

bool readInput(const char* path, std::string* bytes) {
  if (!path) return readAll(stdin, bytes);
  std::FILE* file = std::fopen(path, "rb");
  if (!file) return false;
  const bool read = readAll(file, bytes);
  std::fclose(file);
  return read;
}

}  // namespace

CheckOutcome checkInput(Document* doc, const char* path) {
  CheckOutcome outcome;
  std::string input;
  // An input that cannot be read goes to the ordinary parse, which reports
  // it as it does for any run.
  int status = readInput(path, &input) ? parseBuffer(doc, input.data(), input.size())
                                       : parseFile(doc, path ? path : "stdin");
  if (status < 0) return outcome;
  outcome.processed = true;
  status = cleanAndRepair(doc);
  if (status >= 0) status = runDiagnostics(doc);
  // What a save would write; an input whose output would be withheld (errors
  // without force-output, markup off) has nothing to compare.
  if (!writesOutput(doc, status)) {
    restoreOptions(doc);
    return outcome;
  }
  std::string output;
  // A failed save leaves the output empty, which counts as a difference.
  (void)saveString(doc, &output);
  outcome.differs = output != input;
  return outcome;
}

}  // namespace quarv
