#include "fuzz_support.h"

#include "document/memory_io.h"

namespace quarv::fuzz {

int runPipeline(Document* doc, const uint8_t* data, std::size_t size, std::string* output) {
  int status = parseBytes(doc, data, size);
  if (status >= 0) status = cleanAndRepair(doc);
  if (status >= 0) status = runDiagnostics(doc);
  if (status >= 0) return saveToString(doc, output);
  restoreOptions(doc);
  return status;
}

}  // namespace quarv::fuzz
