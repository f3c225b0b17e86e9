// Charset names as documents write them (in meta elements and XML
// declarations), mapped onto the fourteen encodings.
#pragma once

#include <optional>
#include <string_view>

#include "charsets/encoding.h"

namespace quarv {

// The encoding a charset name stands for, comparing without regard to ASCII
// case; none when the name is none of the fourteen encodings.
std::optional<Encoding> encodingByCharsetName(std::string_view name);

// True when a document that says `name` is correctly labelled for output in
// `encoding` (the three UTF-16 forms all answer to "utf-16").
bool charsetNameFits(std::string_view name, Encoding encoding);

}  // namespace quarv
