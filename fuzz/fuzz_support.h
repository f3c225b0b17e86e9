// Shared by the fuzz targets: a Document whose reports are formatted but not
// written, and one pass of the whole pipeline over bytes in memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "quarv/quarv.h"

namespace quarv::fuzz {

struct OptionPair {
  const char* name;
  const char* value;
};

// Reports are built and counted as usual; writing them would only slow the
// fuzzer down.
inline bool dropReport(Document*, MessageLevel, uint32_t, uint32_t, const char*) {
  return false;
}

// Parse, clean and repair, diagnostics and a save into a string, stopping
// where the program would stop.
int runPipeline(Document* doc, const uint8_t* data, std::size_t size, std::string* output);

}  // namespace quarv::fuzz
