// File names as messages show them: control characters (ESC, BEL, ...) are
// written as \xHH so that a name cannot drive the terminal that shows it.
#pragma once

#include <string>
#include <string_view>

namespace quarv {

std::string printableName(std::string_view name);

}  // namespace quarv
