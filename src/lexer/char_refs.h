// Named and numeric character references in text and attribute values.
#pragma once

#include <cstdint>
#include <string_view>

#include "lexer/lexer.h"

namespace quarv {

// Called with the "&" just appended to the lexer's buffer: replaces the
// reference by the character it denotes, or leaves it as typed, and reports
// what is malformed.
// inAttribute: the reference stands in an attribute value.
void parseCharRef(Lexer* lexer, LexerMode mode, bool inAttribute = false);

struct EntityRef {
  bool found = false;
  uint32_t code = 0;
  VersionMask versions = 0;
};
// The reference text begins with "&"; numeric references are always found.
EntityRef lookupEntityRef(std::string_view text, bool isXml);

}  // namespace quarv
