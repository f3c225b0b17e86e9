#include "frontend/columns.h"

#include <cstring>

namespace quarv {

std::string nextColumnLine(const char** text, std::size_t width) {
  const char* rest = *text;
  if (!rest) return {};
  const std::size_t length = std::strlen(rest);
  if (length <= width) {
    *text = nullptr;
    return rest;
  }
  // The last space at or before the width: the cut falls there, the space
  // itself is dropped.
  for (std::size_t at = width; at >= 1; --at) {
    if (rest[at] == ' ') {
      *text = rest + at + 1;
      return std::string(rest, at);
    }
  }
  *text = rest + width;
  return std::string(rest, width);
}

}  // namespace quarv
