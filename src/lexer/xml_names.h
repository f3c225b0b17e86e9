// Character classes of XML names for any code point, after the character
// classes appendix (Appendix B) of the XML 1.0 Recommendation, and the name
// and name-token tests built on them.
#pragma once

#include <cstdint>
#include <string_view>

namespace quarv {

// The Letter production: BaseChar or Ideographic.
bool isXmlLetter(uint32_t c);
// The NameChar production: Letter, Digit, ".", "-", "_", ":", CombiningChar or
// Extender.
bool isXmlNameChar(uint32_t c);

// A UTF-8 string whose first character is an XML letter, "_" or ":" and whose
// other characters are XML name characters. Empty or malformed UTF-8: invalid.
bool isValidXmlName(std::string_view utf8);
// A UTF-8 string of XML name characters only. Empty or malformed UTF-8: invalid.
bool isValidNmToken(std::string_view utf8);

}  // namespace quarv
