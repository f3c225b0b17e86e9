// The per-document lookup cache of the tag dictionary: 178 buckets chosen by
// tagNameHash, each holding the entries found so far under names of that
// bucket. It only points at entries; it owns none.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "base/string_helpers.h"
#include "dictionaries/tag_def.h"
#include "dictionaries/tag_hash.h"

namespace quarv {

class TagCache {
 public:
  // The entry named exactly `name` (whose hash is `hash`), or null.
  const TagDef* find(uint32_t hash, std::string_view name) const;
  // The entry last found under this name, while it is cached; null when
  // another name took its place. Asked before find: a page uses a few dozen
  // names again and again, and this hashes no more than the name's ends.
  const TagDef* findRecent(std::string_view name) const {
    const Cell& cell = recent_[recentSlot(name)];
    if (!cell.def || cell.length != name.size()) return nullptr;
    for (std::size_t i = 0; i < name.size(); ++i)
      if (cell.def->name[i] != name[i]) return nullptr;
    return cell.def;
  }
  // Makes the cached entry the one findRecent gives for its name.
  void noteRecent(std::string_view name, const TagDef* def) {
    recent_[recentSlot(name)] = {def, name.size()};
  }
  // Adds a cell for the entry; the newest cell of a bucket is found first.
  void insert(uint32_t hash, const TagDef* def);
  // Removes the first cell whose entry has the same name as `def`.
  void erase(const TagDef* def);
  void clear();
  std::size_t cellCount() const;

 private:
  // The entry and the length of its name, which is compared first.
  struct Cell {
    const TagDef* def;
    std::size_t length;
  };
  using Bucket = std::vector<Cell>;  // oldest first
  static constexpr std::size_t kRecentSlots = 128;
  static std::size_t recentSlot(std::string_view name) { return nameEndsHash(name) % kRecentSlots; }
  std::array<Bucket, kTagCacheBuckets> buckets_;
  std::array<Cell, kRecentSlots> recent_{};  // every one is a cell of buckets_ too
};

}  // namespace quarv
