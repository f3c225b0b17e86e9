// The attribute lists of the built-in elements: for each element, the
// attributes it takes and the versions in which it takes each of them. The
// proprietary elements have no list; every attribute on them is judged by the
// attribute table alone.
#pragma once

#include <cstdint>

#include "dictionaries/attribute_table.h"

namespace quarv {

struct AttributeVersion {
  AttributeId id;  // AttributeId::Unknown ends a list
  VersionMask versions;
};

inline constexpr std::size_t kAttributeListCount = 101;

// The list of the built-in element with this tag id (1 to 119), ended by an
// entry with id 0; null for the proprietary elements and any other id.
const AttributeVersion* attributeListFor(uint32_t tagId);

// The versions paired with the attribute in a list; 0 when the list is null
// or does not hold the attribute.
VersionMask versionsInList(const AttributeVersion* list, AttributeId id);
// Every list as a row indexed by attribute id, so that an element's
// versions for an attribute cost one load instead of a scan of its list.
inline constexpr std::size_t kListedTagIds = 120;  // tag ids 0 to 119
struct AttributeVersionRows {
  bool hasList[kListedTagIds];
  uint16_t versions[kListedTagIds][kAttributeCount];
};
extern const AttributeVersionRows kAttributeVersionRows;

// The list of the built-in element with this tag id as a row indexed by
// attribute id (below kAttributeCount): the versions of each pair, 0 for an
// attribute the list lacks; null where attributeListFor is null.
inline const uint16_t* versionRowFor(uint32_t tagId) {
  return tagId < kListedTagIds && kAttributeVersionRows.hasList[tagId]
             ? kAttributeVersionRows.versions[tagId]
             : nullptr;
}

}  // namespace quarv
