/*
 * Copies a name byte by byte, leaving bytes above 0x7F alone so UTF-8 stays intact.
 */
#include "base/printable_name.h"

#include <cstdio>

namespace quarv {

std::string printableName(std::string_view name) {
  std::string shown;
  shown.reserve(name.size());
  for (const char c : name) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F) {
      // Four characters and a terminator: ESC becomes \x1b.
      char escaped[5];
      std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
      shown += escaped;
    } else {
      shown += c;
    }
  }
  return shown;
}

}  // namespace quarv
