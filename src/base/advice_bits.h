// The bits of the document's four advice sets: what was met while reading
// and checking, from which the advisory paragraphs at the end of a run are
// chosen. Set by many stages and read by one, so they are named once here.
#pragma once

#include <cstdint>

namespace quarv {

// Encoding advice (Reporter::addEncodingAdvice): character problems met.
namespace EncodingAdviceBit {
inline constexpr uint32_t VendorCharacterDiscarded = 0x1;  // undefined vendor character dropped
inline constexpr uint32_t Character128To159 = 0x2;         // met in another encoding
inline constexpr uint32_t InvalidUtf8 = 0x4;
inline constexpr uint32_t InvalidUtf16 = 0x8;
inline constexpr uint32_t InputEncodingMismatch = 0x10;
inline constexpr uint32_t UriEscaped = 0x20;
inline constexpr uint32_t InvalidNumericReference = 0x40;
}  // namespace EncodingAdviceBit

// Access advice (Reporter::addAccessAdvice): accessibility conditions met while the checks are
// off. A finding of the checks sets the whole field to 1 instead.
namespace AccessAdviceBit {
inline constexpr uint32_t ImageLacksAlt = 0x1;
inline constexpr uint32_t AreaLacksAlt = 0x2;
inline constexpr uint32_t TableLacksSummary = 0x4;
inline constexpr uint32_t ServerSideImageMap = 0x8;
inline constexpr uint32_t UsesFrames = 0x10;
inline constexpr uint32_t HasNoframes = 0x20;
}  // namespace AccessAdviceBit

// Layout advice (Reporter::addLayoutAdvice): presentational markup met.
namespace LayoutAdviceBit {
inline constexpr uint32_t Spacer = 0x1;
inline constexpr uint32_t Layer = 0x2;
inline constexpr uint32_t Nobr = 0x4;
inline constexpr uint32_t Font = 0x8;
inline constexpr uint32_t BodyColours = 0x10;  // body colour attributes became style rules
}  // namespace LayoutAdviceBit

// Form advice (Reporter::addFormAdvice): a flag, any bit set means a form tag was discarded.
namespace FormAdviceBit {
inline constexpr uint32_t DiscardedFormTag = 0x1;
}  // namespace FormAdviceBit

}  // namespace quarv
