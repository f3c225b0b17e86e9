// Configuration settings read from bytes in memory, for the fuzz targets and
// the tests, which have no files to hand. Documents themselves are parsed and
// saved in memory through the public parseBuffer and saveString.
#pragma once

#include <cstddef>

namespace quarv {

struct Document;

// Reads configuration lines from the bytes as a file would be read: 1 when a
// setting was rejected, else 0.
[[nodiscard]] int loadConfigBytes(Document* doc, const void* bytes, std::size_t length);

}  // namespace quarv
