/*
 * Holds the option documentation table and the option definitions to each other. One test goes
 * from the options to their records, three walk the table from optionDocTable() up to the record
 * whose id is OptionId::Count, and the last compares a few descriptions literally. The walks
 * depend on that closing record, since the table carries no length.
 */
#include "frontend/option_docs.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "frontend/xml_check.h"

namespace quarv {
namespace {

// Options that users can set are documented; the others have nothing to
// document.
TEST(OptionDocs, ExactlyTheSettableOptionsAreDocumented) {
  OptionIterator iterator = firstOption();
  while (iterator != 0) {
    const OptionDef* option = nextOption(&iterator);
    // Comparing two truth values catches both a settable option without a record and a read-only
    // one that has one.
    EXPECT_EQ(optionDoc(option->id) != nullptr, !optionIsReadOnly(option)) << option->name;
  }
  EXPECT_EQ(optionDoc(OptionId::Unknown), nullptr);
  // A lookup that took the closing record for a match would return it here instead of null.
  EXPECT_EQ(optionDoc(OptionId::Count), nullptr);
}

TEST(OptionDocs, TableEndsWithTheClosingIdAndNamesEachOptionOnce) {
  std::set<OptionId> seen;
  const OptionDoc* record = optionDocTable();
  for (; record->id != OptionId::Count; ++record) {
    EXPECT_NE(optionById(record->id), nullptr);
    EXPECT_TRUE(seen.insert(record->id).second) << optionName(optionById(record->id));
  }
  // The walk stopped on the closing record, which is why the pointer is declared outside the loop.
  EXPECT_EQ(record->description, nullptr);
}

TEST(OptionDocs, DescriptionsEndWithABlankAndAreWellFormedFragments) {
  for (const OptionDoc* record = optionDocTable(); record->id != OptionId::Count; ++record) {
    const char* name = optionName(optionById(record->id));
    ASSERT_NE(record->description, nullptr) << name;
    const std::size_t length = std::strlen(record->description);
    // Two characters at least, so that the reads at length - 1 and length - 2 stay inside the
    // text.
    ASSERT_GT(length, 1u) << name;
    EXPECT_EQ(record->description[length - 1], ' ') << name;
    EXPECT_NE(record->description[length - 2], ' ') << name;
    // The checker wants a single root element, while a description may begin with plain text, so a
    // d element is put around it.
    const std::string wrapped = std::string("<d>") + record->description + "</d>";
    EXPECT_EQ(test::xmlProblem(wrapped), "") << name;
  }
}

TEST(OptionDocs, RelatedOptionsAreOtherDocumentedOptions) {
  for (const OptionDoc* record = optionDocTable(); record->id != OptionId::Count; ++record) {
    if (!record->related) continue;
    const char* name = optionName(optionById(record->id));
    std::set<OptionId> seen;
    const OptionId* related = record->related;
    for (; *related != OptionId::Unknown; ++related) {
      EXPECT_NE(*related, record->id) << name;
      EXPECT_NE(optionDoc(*related), nullptr) << name;
      EXPECT_TRUE(seen.insert(*related).second) << name;
    }
    // A list with nothing before its closing Unknown ends up here; options without relations are
    // skipped above by their null pointer.
    EXPECT_FALSE(seen.empty()) << name << ": an empty list should be null";
  }
}

TEST(OptionDocs, FixedTextsAreKeptWordForWord) {
  struct Fixed {
    OptionId id;
    const char* text;
  };
  const Fixed fixed[] = {
      {OptionId::Wrap,
       "This option specifies the right margin Quarv uses for line wrapping. Quarv tries to wrap "
       "lines so that they do not exceed this length. Set wrap to zero if you want to disable "
       "line wrapping. "},
      {OptionId::ShowWarnings,
       "This option specifies if Quarv should suppress warnings. This can be useful when a few "
       "errors are hidden in a flurry of warnings. "},
      {OptionId::GnuEmacsFile, "Used internally. "},
      {OptionId::Split, "Currently not used. Quarv Classic only. "},
  };
  for (const Fixed& f : fixed) {
    const OptionDoc* record = optionDoc(f.id);
    ASSERT_NE(record, nullptr);
    EXPECT_STREQ(record->description, f.text);
  }
}

}  // namespace
}  // namespace quarv
