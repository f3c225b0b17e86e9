/*
 * Holds the option table to its contract: ids, names, types, defaults and pick lists, and the
 * functions that look records up or walk through them. An id is also the position of its record,
 * and a pick's position is the number stored for it, so moving an entry in either list changes
 * what existing numbers mean. Other tests use such numbers directly. The lookups are also tried
 * with null, unknown names and ids past the end.
 */
#include "config/option_table.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "config/option_store.h"
#include "quarv/quarv.h"

namespace quarv {
namespace {

TEST(OptionTable, IdsNamesAndDefaultsMatchTheTable) {
  // One expected record. The rows are a sample of the table, taken from its start, its end and
  // each category, type and kind of pick list.
  struct Row {
    OptionId id;
    const char* name;
    OptionCategory category;
    OptionType type;
    uint32_t defaultValue;
    const char* const* pickList;
    bool readOnly;
  };
  // Doctype is a String option that still has a pick list: its keywords are stored as a number in
  // doctype-mode, whose default 1 stands for "auto".
  const Row rows[] = {
      {OptionId::Unknown, "unknown!", OptionCategory::Misc, OptionType::Integer, 0, nullptr, true},
      {OptionId::IndentSpaces, "indent-spaces", OptionCategory::Print, OptionType::Integer, 2,
       nullptr, false},
      {OptionId::Wrap, "wrap", OptionCategory::Print, OptionType::Integer, 68, nullptr, false},
      {OptionId::CharEncoding, "char-encoding", OptionCategory::Encoding, OptionType::Integer, 1,
       kEncodingPicks, false},
      {OptionId::InputEncoding, "input-encoding", OptionCategory::Encoding, OptionType::Integer, 3,
       kEncodingPicks, false},
      {OptionId::Newline, "newline", OptionCategory::Encoding, OptionType::Integer, 0,
       kNewlinePicks, false},
      {OptionId::DoctypeMode, "doctype-mode", OptionCategory::Markup, OptionType::Integer, 1,
       kDoctypePicks, true},
      {OptionId::Doctype, "doctype", OptionCategory::Markup, OptionType::String, 0, kDoctypePicks,
       false},
      {OptionId::ErrorFile, "error-file", OptionCategory::Misc, OptionType::String, 0, nullptr,
       false},
      {OptionId::Markup, "markup", OptionCategory::Print, OptionType::Boolean, 1, kBoolPicks,
       false},
      {OptionId::Indent, "indent", OptionCategory::Print, OptionType::Integer, 0, kAutoBoolPicks,
       false},
      {OptionId::Html5, "html5", OptionCategory::Markup, OptionType::Integer, 2, kAutoBoolPicks,
       false},
      {OptionId::Check, "check", OptionCategory::Misc, OptionType::Boolean, 0, kBoolPicks, false},
      {OptionId::QuarvMark, "quarv-mark", OptionCategory::Misc, OptionType::Boolean, 1, kBoolPicks,
       false},
      {OptionId::ShowErrors, "show-errors", OptionCategory::Diagnostics, OptionType::Integer, 6,
       nullptr, false},
      {OptionId::OutputBom, "output-bom", OptionCategory::Encoding, OptionType::Integer, 2,
       kAutoBoolPicks, false},
      {OptionId::AccessibilityCheck, "accessibility-check", OptionCategory::Diagnostics,
       OptionType::Integer, 0, kAccessibilityPicks, false},
      {OptionId::MergeDivs, "merge-divs", OptionCategory::Markup, OptionType::Integer, 2,
       kAutoBoolPicks, false},
      {OptionId::DecorateInferredUl, "decorate-inferred-ul", OptionCategory::Markup,
       OptionType::Boolean, 0, kBoolPicks, false},
  };
  for (const Row& row : rows) {
    const OptionDef* option = optionById(row.id);
    // ASSERT ends the test here, since the checks below would read through a null record.
    ASSERT_NE(option, nullptr) << row.name;
    EXPECT_STREQ(option->name, row.name);
    EXPECT_EQ(option->id, row.id) << row.name;
    EXPECT_EQ(option->category, row.category) << row.name;
    EXPECT_EQ(option->type, row.type) << row.name;
    EXPECT_EQ(option->defaultValue, row.defaultValue) << row.name;
    // This compares pointers, not texts: the record must refer to the very same list object.
    EXPECT_EQ(option->pickList, row.pickList) << row.name;
    EXPECT_EQ(optionIsReadOnly(option), row.readOnly) << row.name;
    EXPECT_EQ(option->defaultString, nullptr) << row.name;
  }
}

TEST(OptionTable, HoldsEightySixRecordsWithUniqueNames) {
  EXPECT_EQ(kOptionCount, 86u);
  // The last three ids are given as plain numbers, so that inserting a record before them fails
  // here even if the enumeration is changed along with the table.
  EXPECT_EQ(optionById(83u)->id, OptionId::DecorateInferredUl);
  EXPECT_EQ(optionById(84u)->id, OptionId::Html5);
  EXPECT_EQ(optionById(85u)->id, OptionId::Check);
  EXPECT_EQ(optionById(86u), nullptr);
  // Starting j at i + 1 compares each pair once, 86 * 85 / 2 = 3655 in all, and never a record
  // with itself.
  for (uint32_t i = 0; i < kOptionCount; ++i)
    for (uint32_t j = i + 1; j < kOptionCount; ++j)
      EXPECT_STRNE(optionById(i)->name, optionById(j)->name);
}

TEST(OptionTable, LookupByNameIgnoresAsciiCaseOnly) {
  EXPECT_EQ(optionByName("WRAP"), optionById(OptionId::Wrap));
  EXPECT_EQ(optionByName("Output-XHTML"), optionById(OptionId::OutputXhtml));
  EXPECT_EQ(optionByName("unknown!"), optionById(OptionId::Unknown));
  // The whole name must match: neither a trailing blank nor a shortened name finds "wrap".
  EXPECT_EQ(optionByName("wrap "), nullptr);
  EXPECT_EQ(optionByName("wra"), nullptr);
  EXPECT_EQ(optionByName(""), nullptr);
  EXPECT_EQ(optionByName(nullptr), nullptr);
}

TEST(OptionTable, IterationVisitsOptionsOneTo85InOrder) {
  std::vector<uint32_t> ids;
  // An iterator of 0 means the end, which nextOption sets when it hands out the last record. The
  // loop therefore tests the iterator and not the record.
  OptionIterator iterator = firstOption();
  while (iterator != 0) ids.push_back(optionId(nextOption(&iterator)));
  ASSERT_EQ(ids.size(), 85u);
  for (uint32_t i = 0; i < ids.size(); ++i) EXPECT_EQ(ids[i], i + 1);
  EXPECT_STREQ(optionById(ids.front())->name, "indent-spaces");
  EXPECT_STREQ(optionById(ids.back())->name, "check");
  // The iterator is still 0 from the loop, and asking once more gives null instead of starting
  // over.
  EXPECT_EQ(nextOption(&iterator), nullptr);
}

TEST(OptionTable, AccessorsGiveFixedResultsForNullRecords) {
  // 86 is the option count, an id that no record has. Type and category answer -1 because 0 is a
  // real code, "markup" among the categories.
  EXPECT_EQ(optionId(nullptr), 86u);
  EXPECT_EQ(optionName(nullptr), nullptr);
  EXPECT_EQ(optionType(nullptr), -1);
  EXPECT_EQ(optionCategory(nullptr), -1);
  EXPECT_TRUE(optionIsReadOnly(nullptr));
  EXPECT_EQ(firstPick(nullptr), 0u);
  // 1 would be a live position in a list, so the null answer comes from the missing record and not
  // from an iterator at its end.
  PickIterator iterator = 1;
  EXPECT_EQ(nextPick(nullptr, &iterator), nullptr);
}

// Collects the texts of an option's pick list in order. An option without a list gives an empty
// result, as firstPick then answers 0 and the loop never runs.
std::vector<std::string> picksOf(OptionId id) {
  std::vector<std::string> texts;
  const OptionDef* option = optionById(id);
  PickIterator iterator = firstPick(option);
  while (iterator != 0) texts.push_back(nextPick(option, &iterator));
  return texts;
}

TEST(OptionTable, PickListsListTheirTextsInValueOrder) {
  using List = std::vector<std::string>;
  // Counting from 0 gives the stored values: "auto" is 2 for indent, but 1 for doctype, where
  // "omit" comes first.
  EXPECT_EQ(picksOf(OptionId::Markup), (List{"no", "yes"}));
  EXPECT_EQ(picksOf(OptionId::Indent), (List{"no", "yes", "auto"}));
  EXPECT_EQ(picksOf(OptionId::Newline), (List{"LF", "CRLF", "CR"}));
  EXPECT_EQ(picksOf(OptionId::Doctype), (List{"omit", "auto", "strict", "transitional", "user"}));
  EXPECT_EQ(picksOf(OptionId::RepeatedAttributes), (List{"keep-first", "keep-last"}));
  EXPECT_EQ(picksOf(OptionId::AccessibilityCheck),
            (List{"0 (Quarv Classic)", "1 (Priority 1 Checks)", "2 (Priority 2 Checks)",
                  "3 (Priority 3 Checks)"}));
  // These places are the encoding numbers found throughout the tests: ascii 1, latin1 3, utf8 4,
  // utf16 11, shiftjis 13.
  EXPECT_EQ(picksOf(OptionId::CharEncoding),
            (List{"raw", "ascii", "latin0", "latin1", "utf8", "iso2022", "mac", "win1252", "ibm858",
                  "utf16le", "utf16be", "utf16", "big5", "shiftjis"}));
  EXPECT_TRUE(picksOf(OptionId::Wrap).empty());
}

TEST(OptionTable, CategoryNamesCoverTheFiveCodes) {
  EXPECT_STREQ(categoryName(0), "markup");
  EXPECT_STREQ(categoryName(1), "diagnostics");
  EXPECT_STREQ(categoryName(2), "print");
  EXPECT_STREQ(categoryName(3), "encoding");
  EXPECT_STREQ(categoryName(4), "misc");
}

TEST(OptionTableDeathTest, AnImpossibleCategoryEndsTheProgram) {
  // EXPECT_EXIT runs the call in a child process, so the exit with status 2 does not end the test
  // program. The message is matched as a regular expression against what the child wrote to
  // standard error.
  EXPECT_EXIT(categoryName(5), testing::ExitedWithCode(2),
              "Fatal error: impossible value for id='5'.\n");
}

}  // namespace
}  // namespace quarv
