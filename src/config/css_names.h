// The check that a text can serve as a CSS class name (or its prefix).
#pragma once

#include <string_view>

namespace quarv {

// Letters, "-" after the first character, digits after the first character,
// bytes above 160, and backslash escapes of up to four digits. The empty
// name is valid.
bool isValidCssName(std::string_view name);

}  // namespace quarv
