// The built-in tag table: one read-only entry per element the system knows,
// in id order, and the lookups over it. The per-document dictionary (cache
// and declared elements) is in tag_dictionary.h.
#pragma once

#include <cstdint>
#include <span>

#include "dictionaries/tag_def.h"

namespace quarv {

// All built-in entries; entry i has id i + 1.
std::span<const TagDef> builtinTags();

// The built-in entry with that id, or null.
const TagDef* lookupTagById(TagId id);

// The built-in entry named exactly `name`, whose tagNameHash is `hash`, or
// null.
const TagDef* findBuiltinTag(const char* name, uint32_t hash);

}  // namespace quarv
