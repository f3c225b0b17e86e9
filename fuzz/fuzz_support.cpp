/*
 * Takes a document through the pipeline, each step only after a non-negative status, and returns
 * the last status.
 */
#include "fuzz_support.h"

#include "quarv/quarv.h"

namespace quarv::fuzz {

int runPipeline(Document* doc, const uint8_t* data, std::size_t size, std::string* output) {
  int status = parseBuffer(doc, data, size);
  if (status >= 0) status = cleanAndRepair(doc);
  if (status >= 0) status = runDiagnostics(doc);
  if (status >= 0) return saveString(doc, output);
  // Saving restores the options itself, so a run that stops earlier must do it here.
  restoreOptions(doc);
  return status;
}

}  // namespace quarv::fuzz
