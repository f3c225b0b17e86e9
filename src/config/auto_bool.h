// The values of the three-valued options (indent, output-bom, merge-divs...).
#pragma once

#include <cstdint>

namespace quarv {

enum class AutoBool : uint32_t { No = 0, Yes = 1, Auto = 2 };

}  // namespace quarv
