// The named character entities: their names, the code points they stand for
// and the document versions that define them. The reference scanner decodes
// names through lookupEntity; the printer goes the other way with
// entityNameForCode.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "dictionaries/versions.h"

namespace quarv {

struct EntityDef {
  const char* name;  // exact case: "Agrave" and "agrave" differ
  VersionMask versions;
  uint32_t code;
};

inline constexpr std::size_t kEntityCount = 253;

// The whole table, in its fixed order.
std::span<const EntityDef> entityTable();

// The entity with exactly this name, or null; a null or empty name gives null.
const EntityDef* lookupEntity(std::string_view name);
const EntityDef* lookupEntity(const char* name);

// The name of the first entity in table order whose code is the given one,
// provided that entity is defined in one of the given versions; else null.
const char* entityNameForCode(uint32_t code, VersionMask versions);

}  // namespace quarv
