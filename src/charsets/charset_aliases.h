// Charset names as documents write them (in meta elements and XML
// declarations), mapped onto the fourteen encodings.
#pragma once

#include <string_view>

namespace quarv {

// The encoding code a charset name stands for, comparing without regard to
// ASCII case, or -1 when the name is none of the fourteen encodings.
int encodingByCharsetName(std::string_view name);

// True when a document that says `name` is correctly labelled for output in
// `encoding` (the three UTF-16 forms all answer to "utf-16").
bool charsetNameFits(std::string_view name, int encoding);

}  // namespace quarv
