#include "parser/open_elements.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <vector>

#include "dictionaries/html5_tag_table.h"
#include "dictionaries/tag_def.h"
#include "dictionaries/tag_table.h"

namespace quarv {
namespace {

// Entries of both built-in tables, a copy of a built-in entry (as a test or
// a declaration may make) and entries of no table are each counted apart.
TEST(TagCounts, EachEntryApart) {
  TagDef copyOfDiv = *lookupTagById(TagId::Div);
  TagDef declared;
  declared.parse = ParseRoutine::Pre;
  const std::vector<const TagDef*> entries = {
      lookupTagById(TagId::Div),
      lookupHtml5TagById(TagId::Div),
      &copyOfDiv,
      lookupTagById(TagId::Pre),
      lookupHtml5TagById(TagId::Pre),
      lookupTagById(TagId::Nextid),
      lookupHtml5TagById(TagId::Video),
      &declared,
  };
  TagCounts counts;
  for (std::size_t i = 0; i < entries.size(); ++i)
    for (std::size_t times = 0; times <= i; ++times) counts.add(entries[i]);
  for (std::size_t i = 0; i < entries.size(); ++i) EXPECT_EQ(counts.count(entries[i]), i + 1) << i;
  // Both pre entries and the declared pre tag count as preformatted.
  EXPECT_EQ(counts.preformatted(), 4u + 5u + 8u);

  for (const TagDef* entry : entries) counts.remove(entry);
  for (std::size_t i = 0; i < entries.size(); ++i) EXPECT_EQ(counts.count(entries[i]), i) << i;
  EXPECT_EQ(counts.preformatted(), 3u + 4u + 7u);

  counts.clear();
  counts.remove(entries[0]);  // nothing below 0
  counts.remove(&declared);
  EXPECT_EQ(counts.count(entries[0]), 0u);
  EXPECT_EQ(counts.count(&declared), 0u);
  EXPECT_EQ(counts.preformatted(), 0u);
}

TEST(TagCounts, RestoreGivesBackWhatWasSaved) {
  TagDef declared;
  TagCounts counts;
  counts.add(lookupTagById(TagId::Table));
  counts.add(lookupHtml5TagById(TagId::Pre));
  counts.add(&declared);
  TagCounts::Saved saved;
  saved.slots.emplace_back(uint16_t(1), 7u);  // what a record held before is gone
  counts.save(saved);
  counts.clear();
  counts.add(lookupTagById(TagId::Td));
  counts.add(lookupTagById(TagId::Table));
  counts.add(lookupTagById(TagId::Table));
  counts.restore(saved);
  EXPECT_EQ(counts.count(lookupTagById(TagId::Table)), 1u);
  EXPECT_EQ(counts.count(lookupTagById(TagId::Td)), 0u);
  EXPECT_EQ(counts.count(lookupHtml5TagById(TagId::Pre)), 1u);
  EXPECT_EQ(counts.count(&declared), 1u);
  EXPECT_EQ(counts.preformatted(), 1u);
}

// Counts of many entries, opened and closed in nesting order and at random,
// agree with a plain map all the way, across every refill of the table.
TEST(TagCounts, AgreeWithAMapThroughNestingAndManyEntries) {
  std::vector<TagDef> entries(5000);
  std::map<const TagDef*, uint32_t> expected;
  TagCounts counts;
  std::vector<const TagDef*> open;
  std::mt19937 random(17);
  auto check = [&](const TagDef* tag) {
    const auto found = expected.find(tag);
    ASSERT_EQ(counts.count(tag), found == expected.end() ? 0u : found->second);
  };
  for (int step = 0; step < 60000; ++step) {
    // Deep runs of one entry, then many entries met once each.
    const bool opens = open.empty() || random() % 3 != 0;
    if (opens) {
      const TagDef* tag =
          step < 20000 ? &entries[random() % 4] : &entries[random() % entries.size()];
      counts.add(tag);
      ++expected[tag];
      open.push_back(tag);
      check(tag);
    } else {
      const TagDef* tag = open.back();
      open.pop_back();
      counts.remove(tag);
      --expected[tag];
      check(tag);
    }
    check(&entries[random() % entries.size()]);
  }
  for (const TagDef& entry : entries) check(&entry);

  const TagDef never;
  counts.remove(&never);
  EXPECT_EQ(counts.count(&never), 0u) << "an entry never counted stays at zero";
  counts.clear();
  for (const TagDef& entry : entries) EXPECT_EQ(counts.count(&entry), 0u);
}

}  // namespace
}  // namespace quarv
