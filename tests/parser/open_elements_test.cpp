#include "parser/open_elements.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace quarv
