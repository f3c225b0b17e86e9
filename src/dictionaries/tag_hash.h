// The hash of element names that the tag lookups use: bytes taken as signed
// 8-bit values, multiplied in by 31 with 32-bit wrap-around.
#pragma once

#include <cstdint>
#include <string_view>

namespace quarv {

inline constexpr uint32_t kTagCacheBuckets = 178;

constexpr uint32_t tagNameHash(std::string_view name) {
  uint32_t hash = 0;
  for (const char c : name) hash = hash * 31 + uint32_t(int32_t(static_cast<signed char>(c)));
  return hash;
}

constexpr uint32_t tagNameHash(const char* name) {
  return tagNameHash(std::string_view(name));
}

}  // namespace quarv
