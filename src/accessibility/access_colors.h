// Colours as the contrast check reads them: a small table of names and
// "#RRGGBB" values, and the brightness and colour difference test.
#pragma once

#include <cstdint>

namespace quarv {

struct AccessColor {
  int32_t red = 0;
  int32_t green = 0;
  int32_t blue = 0;
};

// True when a table name contains the text (letter case counts; the first
// such name wins) or the text is '#' and six characters, each read as a hex
// digit or -1. The colour is set only then.
bool parseColor(const char* text, AccessColor* color);
// Brightness difference above 180 and colour difference above 500.
bool hasGoodContrast(const AccessColor& background, const AccessColor& foreground);

}  // namespace quarv
