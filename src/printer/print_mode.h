// The mode bits the printers pass down to the character output: what a
// space becomes, whether characters are escaped and where a line may break.
#pragma once

#include <cstdint>

namespace quarv {

using PrintMode = uint32_t;

namespace PrintModeBit {
inline constexpr PrintMode Preformatted = 0x1;  // no break points at spaces or punctuation
inline constexpr PrintMode CommentText = 0x2;   // copied unchanged, no break points at spaces
inline constexpr PrintMode AttrValue = 0x4;     // the attribute printer marks break points itself
inline constexpr PrintMode NoBreak = 0x8;       // a space becomes a non-breaking space reference
inline constexpr PrintMode Literal = 0x10;      // copied unchanged, no break points at spaces
}  // namespace PrintModeBit

}  // namespace quarv
