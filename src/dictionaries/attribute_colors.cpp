/*
 * Translates between sixteen colour names and their "#RRGGBB" values by scanning one constant
 * table, in either direction. The strings returned are literals from that table, so callers must
 * not free or change them. The digit test stands apart and does not consult the table.
 */
#include "dictionaries/attribute_colors.h"

#include "base/ascii.h"

#include "base/string_helpers.h"

namespace quarv {

namespace {

struct ColorName {
  const char* name;
  const char* hex;
};

constexpr ColorName kColors[] = {
    {"black", "#000000"},  {"green", "#008000"}, {"silver", "#C0C0C0"},  {"lime", "#00FF00"},
    {"gray", "#808080"},   {"olive", "#808000"}, {"white", "#FFFFFF"},   {"yellow", "#FFFF00"},
    {"maroon", "#800000"}, {"navy", "#000080"},  {"red", "#FF0000"},     {"blue", "#0000FF"},
    {"purple", "#800080"}, {"teal", "#008080"},  {"fuchsia", "#FF00FF"}, {"aqua", "#00FFFF"},
};

}  // namespace

const char* colorNameToHex(const char* name) {
  if (!name) return nullptr;
  for (const ColorName& color : kColors) {
    if (compareStringsNoCase(color.name, name) == 0) return color.hex;
  }
  return nullptr;
}

const char* colorHexToName(const char* hex) {
  if (!hex) return nullptr;
  for (const ColorName& color : kColors) {
    if (compareStringsNoCase(color.hex, hex) == 0) return color.name;
  }
  return nullptr;
}

bool isHexColor(std::string_view text) {
  // The length leaves no room for a '#': "FF0000" passes, "#FF0000" has seven characters and
  // fails.
  if (text.size() != 6) return false;
  for (char c : text) {
    if (!isAsciiHexDigit(c)) return false;
  }
  return true;
}

}  // namespace quarv
