// Where wrapping may break a line around punctuation that has no space
// beside it: CJK and general punctuation in Unicode output, and the
// punctuation row of Big5.
#pragma once

#include <cstdint>

namespace quarv {

enum class PunctuationBreak : uint8_t {
  None,
  Before,  // opening brackets and initial quotes
  After,   // every other listed character
};

PunctuationBreak unicodePunctuationBreak(uint32_t c);
// For a Big5 double-byte value (lead byte times 256 plus trail byte).
PunctuationBreak big5PunctuationBreak(uint32_t code);

}  // namespace quarv
