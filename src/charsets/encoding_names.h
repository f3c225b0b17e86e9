// Encoding codes and their names: the option names accepted by the encoding
// options and the charset names written in messages and meta elements.
#pragma once

#include <cstdint>
#include <string_view>

namespace quarv {

// Codes of the fourteen encodings; the option store keeps them as integers.
enum class Encoding : uint32_t {
  Raw = 0,
  Ascii,
  Latin0,
  Latin1,
  Utf8,
  Iso2022,
  Mac,
  Win1252,
  Ibm858,
  Utf16le,
  Utf16be,
  Utf16,
  Big5,
  ShiftJis,
  Count
};

// Newline styles of output streams.
enum class Newline : uint32_t { Lf = 0, Crlf, Cr, Count };

// "us-ascii", "utf-8", ...; "unknown" for raw, iso2022 and codes out of range.
const char* charsetName(int code);
// "ascii", "utf8", ...; "unknown" for codes out of range.
const char* encodingName(int code);
// The code whose option name equals the name ignoring ASCII case, or -1.
int encodingByName(std::string_view name);

}  // namespace quarv
