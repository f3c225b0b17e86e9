#include <gtest/gtest.h>

#include <map>
#include <random>
#include <vector>

#include "dictionaries/tag_def.h"
#include "parser/open_elements.h"

namespace quarv {
namespace {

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
