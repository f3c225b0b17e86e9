/*
 * Turns a colour attribute's text into red, green and blue parts and judges whether two colours
 * differ enough to be read against each other. parseColor consults the table of names first and
 * then the # form, and hasGoodContrast works on two colours already parsed. Callers should use the
 * colour only after parseColor returns true, since it is left untouched otherwise.
 */
#include <cstdlib>
#include <cstring>
#include <iterator>

#include "accessibility/access_colors.h"

namespace quarv {
namespace {

struct NamedColor {
  const char* name;
  AccessColor color;
};

// Searched in this order. The values are the checker's own: silver and grey
// are not the usual ones, and maroon's red is 192.
constexpr NamedColor kAccessColors[] = {
    {"black", {0, 0, 0}},       {"silver", {128, 128, 128}}, {"grey", {192, 192, 192}},
    {"white", {255, 255, 255}}, {"maroon", {192, 0, 0}},     {"red", {255, 0, 0}},
    {"purple", {128, 0, 128}},  {"fuchsia", {255, 0, 255}},  {"green", {0, 128, 0}},
    {"lime", {0, 255, 0}},      {"olive", {128, 128, 0}},    {"yellow", {255, 255, 0}},
    {"navy", {0, 0, 128}},      {"blue", {0, 0, 255}},       {"teal", {0, 128, 128}},
    {"aqua", {0, 255, 255}},
};
static_assert(std::size(kAccessColors) == 16);

int32_t hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

int32_t hexPair(const char* digits) {
  // The pair "c0" gives 16 * 12 + 0 = 192.
  return 16 * hexDigit(digits[0]) + hexDigit(digits[1]);
}

int32_t brightness(const AccessColor& c) {
  // The weights add up to 1000, so parts from 0 to 255 give a result in the same range.
  return (299 * c.red + 587 * c.green + 114 * c.blue) / 1000;
}

}  // namespace

bool parseColor(const char* text, AccessColor* color) {
  if (!text) return false;
  for (const NamedColor& entry : kAccessColors) {
    if (std::strstr(entry.name, text)) {
      *color = entry.color;
      return true;
    }
  }
  // Takes # and six digits only; the short form #fff returns false.
  if (std::strlen(text) == 7 && text[0] == '#') {
    *color = {hexPair(text + 1), hexPair(text + 3), hexPair(text + 5)};
    return true;
  }
  return false;
}

bool hasGoodContrast(const AccessColor& background, const AccessColor& foreground) {
  const int32_t brightnessDifference = std::abs(brightness(background) - brightness(foreground));
  const int32_t colorDifference = std::abs(background.red - foreground.red) +
                                  std::abs(background.green - foreground.green) +
                                  std::abs(background.blue - foreground.blue);
  // Both limits must be exceeded. Red on white differs by 510 in colour but only by 255 - 76 = 179
  // in brightness, so it fails.
  return brightnessDifference > 180 && colorDifference > 500;
}

}  // namespace quarv
