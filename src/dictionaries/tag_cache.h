// The per-document lookup cache of the tag dictionary: 178 buckets chosen by
// tagNameHash, each holding the entries found so far under names of that
// bucket. It only points at entries; it owns none.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "dictionaries/tag_def.h"
#include "dictionaries/tag_hash.h"

namespace quarv {

class TagCache {
 public:
  // The entry named exactly `name` (whose hash is `hash`), or null.
  const TagDef* find(uint32_t hash, const char* name) const;
  // Adds a cell for the entry; the newest cell of a bucket is found first.
  void insert(uint32_t hash, const TagDef* def);
  // Removes the first cell whose entry has the same name as `def`.
  void erase(const TagDef* def);
  void clear();
  std::size_t cellCount() const;

 private:
  using Bucket = std::vector<const TagDef*>;  // oldest first
  std::array<Bucket, kTagCacheBuckets> buckets_;
};

}  // namespace quarv
