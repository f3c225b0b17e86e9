// Loading the printers' options at the start of a walk, and the temporary
// changes the printers make while they print.
#pragma once

#include <cstdint>

namespace quarv {

struct PrettyPrinter;

// Wrapping switched off for a stretch of output: every line fits.
inline constexpr uint32_t kWrapOff = 0xFFFFFFFFu;

void loadPrintSettings(PrettyPrinter& printer);
// Printing that must not wrap or must keep case (sections, the XML
// declaration, script) changes the settings alone, around the part it
// prints; the options stay as the user set them.
void setPrintWrap(PrettyPrinter& printer, uint32_t wrap);
void setPrintUppercaseAttributes(PrettyPrinter& printer, bool on);

}  // namespace quarv
