// The rows come from tools/gen_html5_entities.py, sorted by name, so that a
// lookup is a binary search over the static array.
#include "dictionaries/html5_entity_table.h"

#include <algorithm>

namespace quarv {
namespace {

constexpr Html5EntityDef kHtml5Entities[] = {
#include "dictionaries/html5_entity_rows.inc"
};

constexpr std::string_view nameOf(const Html5EntityDef& entity) {
  return entity.name;
}

static_assert(std::ranges::adjacent_find(kHtml5Entities, std::ranges::greater_equal{}, nameOf) ==
                  std::ranges::end(kHtml5Entities),
              "names are sorted and unique");

}  // namespace

std::span<const Html5EntityDef> html5EntityTable() {
  return kHtml5Entities;
}

const Html5EntityDef* lookupHtml5Entity(std::string_view name) {
  const auto* it = std::ranges::lower_bound(kHtml5Entities, name, {}, nameOf);
  if (it == std::ranges::end(kHtml5Entities) || it->name != name) return nullptr;
  return it;
}

}  // namespace quarv
