// The character reference names that browsers know beyond those of the
// entity table: the HTML5 list, less the 253 names that entityTable holds.
// No document type of the HTML 4 or XHTML family defines them, so they are
// never written back as names.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace quarv {

struct Html5EntityDef {
  const char* name;  // exact case
  uint32_t first;    // the character it stands for
  uint32_t second;   // a combining character that follows it, or 0
  bool bare;         // browsers read it without ";" too
};

// The whole table, sorted by name (byte order).
std::span<const Html5EntityDef> html5EntityTable();

// The entry with exactly this name, or null.
const Html5EntityDef* lookupHtml5Entity(std::string_view name);

}  // namespace quarv
