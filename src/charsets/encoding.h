// The codes of the fourteen encodings, apart from their names, for code that
// needs the codes alone.
#pragma once

#include <cstdint>

namespace quarv {

// Codes of the fourteen encodings; the option store keeps them as integers,
// everything else passes them as this type.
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

// utf16le, utf16be or utf16: the encodings whose units are two bytes.
constexpr bool isUtf16Encoding(Encoding encoding) {
  return encoding == Encoding::Utf16le || encoding == Encoding::Utf16be ||
         encoding == Encoding::Utf16;
}

}  // namespace quarv
