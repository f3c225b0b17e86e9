/*
 * A name's hash picks its bucket; cells are appended there and searched from the back, so the
 * newest match wins. The recent cells are a second way to the same entries, so erase and clear
 * empty them along with the buckets.
 */
#include "dictionaries/tag_cache.h"

#include <cstring>
#include <iterator>

namespace quarv {

const TagDef* TagCache::find(uint32_t hash, std::string_view name) const {
  const Bucket& bucket = buckets_[hash % kTagCacheBuckets];
  for (auto cell = bucket.rbegin(); cell != bucket.rend(); ++cell)
    if (cell->length == name.size() && std::memcmp(cell->def->name, name.data(), name.size()) == 0)
      return cell->def;
  return nullptr;
}

void TagCache::insert(uint32_t hash, const TagDef* def) {
  buckets_[hash % kTagCacheBuckets].push_back({def, std::strlen(def->name)});
}

void TagCache::erase(const TagDef* def) {
  recent_.fill({});  // erasing is rare: the recent cells are simply found again
  Bucket& bucket = buckets_[tagNameHash(def->name) % kTagCacheBuckets];
  for (auto cell = bucket.rbegin(); cell != bucket.rend(); ++cell) {
    if (std::strcmp(cell->def->name, def->name) == 0) {
      // base() of a reverse iterator points one past its element, so stepping on first yields the
      // forward iterator to this very cell.
      bucket.erase(std::next(cell).base());
      return;
    }
  }
}

void TagCache::clear() {
  recent_.fill({});
  for (Bucket& bucket : buckets_) Bucket().swap(bucket);  // frees the cells
}

std::size_t TagCache::cellCount() const {
  std::size_t count = 0;
  for (const Bucket& bucket : buckets_) count += bucket.size();
  return count;
}

}  // namespace quarv
