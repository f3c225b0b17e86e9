/*
 * Checks the command-line help table for consistency, walking its records up to the one with a
 * null name. Records must point to a valid group, groups must be used, and an equivalent setting
 * must be one the option store accepts.
 */
#include "frontend/help_table.h"

#include <gtest/gtest.h>

#include <string>

#include "config/option_table.h"
#include "support/document_runner.h"

namespace quarv {
namespace {

TEST(HelpTable, EveryRecordHasSpellingsDescriptionAndValidGroup) {
  for (const HelpRecord* record = helpTable(); record->name; ++record) {
    SCOPED_TRACE(record->name);
    EXPECT_NE(helpGroup(record->group), nullptr);
    EXPECT_EQ(record->name[0], '-');
    ASSERT_NE(record->description, nullptr);
    EXPECT_NE(record->description[0], '\0');
    if (record->alias1) {
      EXPECT_EQ(record->alias1[0], '-');
    }
    if (record->alias2) {
      // Aliases are filled from the first slot on, so a reader may stop at the first null one.
      EXPECT_NE(record->alias1, nullptr) << "a second alias without a first";
      EXPECT_EQ(record->alias2[0], '-');
    }
  }
}

TEST(HelpTable, EveryGroupHasNamesAndRecords) {
  // Valid groups run from 0 to Count - 1; Count itself must give null.
  for (uint32_t group = 0; group < uint32_t(HelpGroup::Count); ++group) {
    const HelpGroupDef* def = helpGroup(HelpGroup(group));
    ASSERT_NE(def, nullptr);
    EXPECT_NE(def->className[0], '\0');
    EXPECT_NE(def->label[0], '\0');
    // A group that no record uses would be a heading with nothing under it.
    bool used = false;
    for (const HelpRecord* record = helpTable(); record->name; ++record)
      used = used || record->group == HelpGroup(group);
    EXPECT_TRUE(used) << def->label;
  }
  EXPECT_EQ(helpGroup(HelpGroup::Count), nullptr);
}

// "output-file: <file>" names a settable option; a literal value such as
// "yes" must be one that option accepts.
TEST(HelpTable, EquivalentSettingsNameSettableOptionsAndValidValues) {
  for (const HelpRecord* record = helpTable(); record->name; ++record) {
    if (!record->eqconfig) continue;
    SCOPED_TRACE(record->eqconfig);
    const std::string setting = record->eqconfig;
    const std::size_t colon = setting.find(": ");
    ASSERT_NE(colon, std::string::npos);
    const std::string name = setting.substr(0, colon), value = setting.substr(colon + 2);
    const OptionDef* option = optionByName(name.c_str());
    ASSERT_NE(option, nullptr);
    EXPECT_FALSE(optionIsReadOnly(option));
    if (value.find('<') != std::string::npos) continue;  // a placeholder
    // A new document for each record keeps one setting from affecting the next.
    test::DocumentPtr doc(createDocument());
    EXPECT_TRUE(setOptionByName(doc.get(), name.c_str(), value.c_str()));
  }
}

}  // namespace
}  // namespace quarv
