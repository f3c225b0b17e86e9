/*
 * Checks the table of HTML5 entity names and its lookup from both ends: a few samples with their
 * characters written out by hand, then a walk over the whole table that looks each row up by its
 * own name. Both tests also ask the older entity table, because a name may stand in only one of
 * the two. The last test feeds near misses of a real name to the lookup and expects null.
 */
#include "dictionaries/html5_entity_table.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>

#include "dictionaries/entity_table.h"

namespace quarv {
namespace {

struct Html5EntitySample {
  const char* name;
  uint32_t first;
  // 0 when the name stands for a single character; NotEqualTilde and fjlig need two.
  uint32_t second;
  bool bare;
};

// One- and two-character names, the upper-case twins of old names that are
// read without ";", a name beyond the Basic Multilingual Plane.
constexpr Html5EntitySample kSamples[] = {
    {"check", 0x2713, 0, false}, {"NotEqualTilde", 0x2242, 0x338, false},
    {"fjlig", 'f', 'j', false},  {"AMP", '&', 0, true},
    {"COPY", 0xA9, 0, true},     {"NonBreakingSpace", 0xA0, 0, false},
    {"Kopf", 0x1D542, 0, false},
};

TEST(Html5EntityTable, SamplesHaveTheirCharacters) {
  for (const Html5EntitySample& sample : kSamples) {
    const Html5EntityDef* entity = lookupHtml5Entity(sample.name);
    ASSERT_NE(entity, nullptr) << sample.name;
    EXPECT_EQ(entity->first, sample.first) << sample.name;
    EXPECT_EQ(entity->second, sample.second) << sample.name;
    EXPECT_EQ(entity->bare, sample.bare) << sample.name;
  }
  // The old names stay in the entity table only.
  for (const char* name : {"AElig", "amp", "nbsp", "euro", "zwnj", "lang"}) {
    EXPECT_EQ(lookupHtml5Entity(name), nullptr) << name;
    EXPECT_NE(lookupEntity(name), nullptr) << name;
  }
}

TEST(Html5EntityTable, EveryRowIsFoundAndNoneRepeatsAnOldName) {
  const auto table = html5EntityTable();
  ASSERT_FALSE(table.empty());
  std::string_view previous;
  for (const Html5EntityDef& entity : table) {
    EXPECT_EQ(lookupHtml5Entity(entity.name), &entity) << entity.name;
    EXPECT_EQ(lookupEntity(entity.name), nullptr) << entity.name;
    // The comparison is strict, so a repeated name fails as well as a wrong order. The first row
    // is compared with an empty view, which sorts before any non-empty name.
    EXPECT_LT(previous, std::string_view(entity.name));
    EXPECT_NE(entity.first, 0u) << entity.name;
    previous = entity.name;
  }
}

TEST(Html5EntityTable, LookupIsExact) {
  for (const char* name : {"", "chec", "checkx", "Check", "CHECK", "check;", "&check"})
    EXPECT_EQ(lookupHtml5Entity(name), nullptr) << name;
}

}  // namespace
}  // namespace quarv
