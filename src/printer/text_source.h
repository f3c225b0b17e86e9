// Reading the UTF-8 text that the printers print, one code point at a time:
// node text in the tree's text, names and attribute values.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "charsets/utf8.h"
#include "config/option_store.h"
#include "lexer/lexer.h"
#include "printer/printer.h"

namespace quarv {

// Decodes the code point at p and moves p past it, never beyond end.
inline uint32_t nextCodePoint(const char*& p, const char* end) {
  const auto lead = static_cast<unsigned char>(*p);
  if (lead < 0x80) {
    ++p;
    return lead;
  }
  // The valid two- and three-byte forms, most of the text beyond ASCII, are
  // decoded here; getUtf8 gives the same for them and deals with the rest.
  if (lead >= 0xC2 && lead < 0xF0) {
    const auto second = static_cast<unsigned char>(p[1]);
    if ((second & 0xC0) == 0x80) {
      if (lead < 0xE0) {
        p = std::min(p + 2, end);
        return (uint32_t(lead & 0x1F) << 6) | (second & 0x3F);
      }
      const auto third = static_cast<unsigned char>(p[2]);
      const uint32_t c =
          (uint32_t(lead & 0x0F) << 12) | (uint32_t(second & 0x3F) << 6) | (third & 0x3F);
      if ((third & 0xC0) == 0x80 && c >= 0x800 && c < 0xFFFE) {
        p = std::min(p + 3, end);
        return c;
      }
    }
  }
  uint32_t c;
  const uint32_t extra = getUtf8(p, &c);
  p += 1 + extra;
  if (p > end) p = end;
  return c;
}

// The node's text in the tree's text.
inline std::string_view nodeText(const PrettyPrinter& printer, const Node* node) {
  if (!printer.lexer || !node) return {};
  const std::string& buffer = printer.tree->text;
  const std::size_t end = std::min<std::size_t>(node->textEnd, buffer.size());
  const std::size_t start = std::min<std::size_t>(node->textStart, end);
  return std::string_view(buffer.data() + start, end - start);
}

inline std::string_view stringOrEmpty(const char* text) {
  return text ? std::string_view(text) : std::string_view();
}

// Length in code points, the unit the line counts in.
inline uint32_t codePointLength(std::string_view text) {
  uint32_t length = 0;
  for (unsigned char byte : text)
    if ((byte & 0xC0) != 0x80) ++length;
  return length;
}

}  // namespace quarv
