#include "config/css_names.h"

#include "base/ascii.h"

namespace quarv {

bool isValidCssName(std::string_view name) {
  constexpr int kMostEscapeDigits = 4;
  int escape = 0;  // 0 outside an escape, else 1 + the digits read in it
  for (std::size_t i = 0; i < name.size(); ++i) {
    const auto c = static_cast<unsigned char>(name[i]);
    if (c == '\\') {
      escape = 1;
    } else if (c >= '0' && c <= '9') {
      if (escape > 0) {
        if (++escape > kMostEscapeDigits + 1) return false;
      } else if (i == 0) {
        return false;
      }
    } else if (escape > 0) {
      escape = 0;  // any character may follow a backslash or its digits
    } else if (!isAsciiLetter(c) && !(c == '-' && i > 0) && c <= 160) {
      return false;
    }
  }
  return true;
}

}  // namespace quarv
