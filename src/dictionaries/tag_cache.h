// The per-document lookup cache of the tag dictionary: 178 buckets chosen by
// tagNameHash, each holding the entries found so far under names of that
// bucket. It only points at entries; it owns none.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "dictionaries/tag_def.h"
#include "dictionaries/tag_hash.h"

namespace quarv {

class TagCache {
 public:
  // The entry named exactly `name` (whose hash is `hash`), or null.
  const TagDef* find(uint32_t hash, std::string_view name) const;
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
  std::array<Bucket, kTagCacheBuckets> buckets_;
};

}  // namespace quarv
