// One entry of the tag dictionary: what the system knows about an element
// name. The built-in entries are read-only rows of the tag table; entries
// for user-declared elements live in the document's TagDictionary.
#pragma once

#include "dictionaries/content_model.h"
#include "dictionaries/routines.h"
#include "dictionaries/tag_id.h"
#include "dictionaries/versions.h"

namespace quarv {

// A pair (attribute id, versions) of an element's attribute list; the lists
// end with attribute id 0. Defined with the lists themselves.
struct AttributeVersion;

struct TagDef {
  TagId id = TagId::Unknown;  // Unknown for user-declared and XML entries
  const char* name = nullptr;
  VersionMask versions = 0;
  // An attribute list given with the entry; null in the built-in table,
  // whose elements find their lists by id (attributeListFor).
  const AttributeVersion* attributeVersions = nullptr;
  ContentModel model = 0;
  ParseRoutine parse = ParseRoutine::None;
  CheckRoutine check = CheckRoutine::None;  // None: each attribute gets the generic check
  TagDef* next = nullptr;                   // the following user-declared entry
};

// The entry's elements are parsed as preformatted: pre and its kin (listing,
// xmp, plaintext, declared pre tags).
inline bool isPreformatted(const TagDef* tag) {
  return tag && tag->parse == ParseRoutine::Pre;
}

}  // namespace quarv
