// The sixteen named colours and their hexadecimal values, used by the colour
// check and by the cleaner when it turns colour attributes into style rules.
#pragma once

#include <string_view>

namespace quarv {

// "#RRGGBB" in upper case for a colour name (any case), else null.
const char* colorNameToHex(const char* name);
// The lower-case name for a "#RRGGBB" value (any case), else null.
const char* colorHexToName(const char* hex);
// Exactly six characters, each a hexadecimal digit in either case.
bool isHexColor(std::string_view text);

}  // namespace quarv
