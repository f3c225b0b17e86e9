// Encoding codes and their names: the option names accepted by the encoding
// options and the charset names written in messages and meta elements.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "charsets/encoding.h"

namespace quarv {

// Newline styles of output streams.
enum class Newline : uint32_t { Lf = 0, Crlf, Cr, Count };

// "us-ascii", "utf-8", ...; "unknown" for raw, iso2022 and codes out of range.
const char* charsetName(Encoding encoding);
// "ascii", "utf8", ...; "unknown" for codes out of range.
const char* encodingName(Encoding encoding);
// The encoding whose option name equals the name ignoring ASCII case.
std::optional<Encoding> encodingByName(std::string_view name);

}  // namespace quarv
