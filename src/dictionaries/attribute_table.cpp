// The attribute table over its rows. Every row's id equals its index, which
// the compiler checks below, so attributeById is a plain index.
#include "dictionaries/attribute_table.h"

#include <iterator>

#include "dictionaries/attribute_rows.h"

namespace quarv {

namespace {

constexpr const auto& kAttributes = kAttributeRows;

static_assert(std::size(kAttributes) == kAttributeCount);

constexpr bool idsMatchIndices() {
  for (std::size_t i = 0; i < std::size(kAttributes); ++i) {
    if (std::size_t(kAttributes[i].id) != i) return false;
  }
  return true;
}
static_assert(idsMatchIndices(), "attribute ids are their table indices");

}  // namespace

std::span<const AttributeDef> attributeTable() {
  return kAttributes;
}

const AttributeDef* attributeById(AttributeId id) {
  const auto index = std::size_t(id);
  return index < std::size(kAttributes) ? &kAttributes[index] : nullptr;
}

}  // namespace quarv
