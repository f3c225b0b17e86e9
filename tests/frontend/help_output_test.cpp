/*
 * Captures what the help and configuration writers print and checks it as text. Small helpers
 * split the output into lines, cut out the table rows and slice them at fixed columns, so a change
 * in the printed layout has to be matched here. Expected option names and tags are mostly taken
 * from the live tables and cursors instead of being spelled out, which lets the tests follow
 * additions. The XML writers are also checked for being well formed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "config/option_store.h"
#include "dictionaries/tag_dictionary.h"
#include "frontend/help.h"
#include "frontend/help_table.h"
#include "frontend/option_listing.h"
#include "frontend/test_output.h"
#include "frontend/xml_check.h"
#include "support/document_runner.h"

namespace quarv {
namespace {

// Blank lines inside the text stay as empty strings, which tableRows needs to find the end of a
// table. A final newline adds no extra entry.
std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

// The rows of a configuration table: the lines after the "=" underline up to
// the first empty line.
std::vector<std::string> tableRows(const std::string& text) {
  std::vector<std::string> rows;
  bool inTable = false;
  for (const std::string& line : lines(text)) {
    if (!inTable) {
      // The underline only switches the state and is not itself a row. Text without an underline
      // therefore gives no rows.
      inTable = line.starts_with("=====");
    } else {
      if (line.empty()) break;
      rows.push_back(line);
    }
  }
  return rows;
}

std::string firstColumn(const std::string& row) {
  // The name takes the first 27 characters, padded with blanks. For an all-blank column the search
  // gives npos, and npos + 1 wraps to 0, so the result is empty; callers use that to recognise
  // continuation rows.
  const std::string column = row.substr(0, 27);
  return column.substr(0, column.find_last_not_of(' ') + 1);
}

// The command-line case shows everything but the usage line, which names
// the executable's path.
TEST(HelpOutput, HelpIsTheUsageLineAndTheCommandLineCase) {
  // The macro must expand to the path of the file with the expected lines. It is read in binary so
  // that the comparison is byte for byte.
  std::ifstream file(QUARV_HELP_CASE_LINES, std::ios::binary);
  ASSERT_TRUE(file) << QUARV_HELP_CASE_LINES;
  std::ostringstream rest;
  rest << file.rdbuf();
  const std::string help =
      test::captured([](std::FILE* out) { writeHelp(out, "/usr/local/bin/quarv"); });
  EXPECT_EQ(help,
            "/usr/local/bin/quarv [option...] [file...] [option...] [file...]\n" + rest.str());
}

TEST(HelpOutput, HelpRowsFitTheirColumns) {
  const std::string help = test::captured([](std::FILE* out) { writeHelp(out, "quarv"); });
  for (const std::string& line : lines(help)) {
    // One blank, 19 characters, one blank and 58 characters make 79. Only lines of exactly that
    // length are checked, with the blanks at indexes 0 and 20.
    if (line.size() != 1 + 19 + 1 + 58) continue;  // not a table row
    EXPECT_EQ(line[0], ' ') << line;
    EXPECT_EQ(line[20], ' ') << line;
  }
}

TEST(HelpOutput, XmlHelpIsWellFormedAndEscapesEveryText) {
  const std::string xml = test::captured([](std::FILE* out) { writeXmlHelp(out); });
  EXPECT_EQ(test::xmlProblem(xml), "");
  EXPECT_NE(xml.find("  <name>-output &lt;file&gt;</name>\n"), std::string::npos);
  EXPECT_NE(xml.find("configuration option &quot;wrap&quot; applies."), std::string::npos);
  std::size_t options = 0;
  // The table ends at a record with a null name. Counting the records and then the opening tags
  // shows that the XML drops none and repeats none.
  for (const HelpRecord* record = helpTable(); record->name; ++record) ++options;
  std::size_t opened = 0;
  for (std::size_t at = 0; (at = xml.find(" <option class=\"", at)) != std::string::npos; ++at)
    ++opened;
  EXPECT_EQ(opened, options);
}

TEST(HelpOutput, XmlConfigIsWellFormedAndListsSettableOptionsInIdOrder) {
  test::DocumentPtr doc(createDocument());
  std::string warnings;
  const std::string xml = test::captured([&](std::FILE* out) {
    // The inner capture collects the warnings while the outer one collects the XML, so the two
    // streams are checked apart.
    warnings = test::captured([&](std::FILE* err) { writeXmlConfig(out, err, doc.get()); });
  });
  EXPECT_EQ(test::xmlProblem(xml), "");
  EXPECT_EQ(warnings, "");
  std::vector<std::string> names;
  // The opening part with its indent is 8 characters and the closing tag 7. For "
  // <name>wrap</name>", 19 long, that leaves 4 characters from position 8: "wrap".
  for (const std::string& line : lines(xml))
    if (line.starts_with("  <name>")) names.push_back(line.substr(8, line.size() - 8 - 7));
  std::vector<std::string> expected;
  // nextOption returns an option and moves the iterator on; the iterator becomes 0 after the last
  // one. Read-only options are stepped over, as the XML is expected to leave them out.
  OptionIterator iterator = firstOption();
  while (iterator != 0)
    if (const OptionDef* option = nextOption(&iterator); !optionIsReadOnly(option))
      expected.push_back(option->name);
  EXPECT_EQ(names, expected);
}

// The default element carries the document's current value, not the built-in one, so "a picture"
// shows up there once it is set. The values cover a tag list, free text, a doctype and an
// encoding.
TEST(HelpOutput, XmlConfigStaysWellFormedWithChangedValues) {
  test::DocumentPtr doc(createDocument());
  for (auto [name, value] : {std::pair{"new-inline-tags", "foo, bar"},
                             {"alt-text", "a picture"},
                             {"doctype", "strict"},
                             {"char-encoding", "utf16"}})
    ASSERT_TRUE(setOptionByName(doc.get(), name, value)) << name;
  const std::string xml =
      test::captured([&](std::FILE* out) { writeXmlConfig(out, stderr, doc.get()); });
  EXPECT_EQ(test::xmlProblem(xml), "");
  EXPECT_NE(xml.find("  <name>alt-text</name>\n  <type>String</type>\n"
                     "  <default>a picture</default>\n  <example />\n"),
            std::string::npos);
}

TEST(HelpOutput, ConfigHelpListsSettableOptionsByName) {
  test::DocumentPtr doc(createDocument());
  const std::string table =
      test::captured([&](std::FILE* out) { writeConfigHelp(out, doc.get()); });
  std::vector<std::string> names;
  // A long entry goes on in rows with a blank name column, and those must not count as further
  // options.
  for (const std::string& row : tableRows(table))
    if (const std::string name = firstColumn(row); !name.empty()) names.push_back(name);
  std::vector<std::string> expected;
  // The false argument gives the list without read-only options, so doctype-mode is absent here
  // although the current settings show it.
  for (const OptionDef* option : optionsByName(false)) expected.push_back(option->name);
  EXPECT_EQ(names, expected);
  EXPECT_EQ(std::count(names.begin(), names.end(), "doctype-mode"), 0);
}

// Finds the row of an option in the current settings.
std::string settingRow(const std::string& listing, const char* name) {
  for (const std::string& row : tableRows(listing))
    if (firstColumn(row) == name) return row;
  // Returns a readable text instead of an empty string, so that a failed comparison names the
  // option that was not found.
  return "<no row for " + std::string(name) + ">";
}

std::string settingValue(const std::string& row) {
  // The value starts at index 39, and a row that ends before it counts as having no value. The
  // padding on the right is trimmed.
  const std::string value = row.size() > 39 ? row.substr(39) : "";
  return value.substr(0, value.find_last_not_of(' ') + 1);
}

TEST(HelpOutput, CurrentConfigMarksReadOnlyOptionsAndShowsPickTexts) {
  test::DocumentPtr doc(createDocument());
  const std::string listing =
      test::captured([&](std::FILE* out) { writeCurrentConfig(out, doc.get()); });
  const std::string doctypeMode = settingRow(listing, "doctype-mode");
  // Guards the index below. In a named row index 38 holds the mark, '*' for read-only or a blank,
  // and the value follows it.
  ASSERT_GT(doctypeMode.size(), 39u);
  EXPECT_EQ(doctypeMode[38], '*');
  EXPECT_EQ(settingRow(listing, "wrap")[38], ' ');
  EXPECT_EQ(settingValue(settingRow(listing, "newline")), "LF");
  EXPECT_EQ(settingValue(settingRow(listing, "indent")), "no");
  // A named row puts the mark in the value column's first place.
  for (const std::string& row : tableRows(listing))
    EXPECT_EQ(row.size(), firstColumn(row).empty() ? 79u : 78u) << row;
}

TEST(HelpOutput, CurrentConfigShowsOneRowPerDeclaredTagAndCutsLongValues) {
  test::DocumentPtr doc(createDocument());
  // Three tags should fill three rows, with the option's name on the first one only.
  ASSERT_TRUE(setOptionByName(doc.get(), "new-blocklevel-tags", "alpha beta gamma"));
  const std::string longText(50, 'x');
  ASSERT_TRUE(setOptionByName(doc.get(), "alt-text", longText.c_str()));
  const std::string listing =
      test::captured([&](std::FILE* out) { writeCurrentConfig(out, doc.get()); });
  const auto rows = tableRows(listing);
  std::size_t at = 0;
  while (at < rows.size() && firstColumn(rows[at]) != "new-blocklevel-tags") ++at;
  // Also catches a missing option, since the search then stops at rows.size().
  ASSERT_LT(at + 2, rows.size());
  std::vector<std::string> tags;
  for (std::size_t i = at; i < at + 3; ++i) tags.push_back(settingValue(rows[i]));
  std::vector<std::string> yielded;
  DeclaredTagCursor cursor;
  // The expected tags come from the same kind of cursor walk over the dictionary, so the test does
  // not depend on the order in which they were declared.
  while (const char* tag =
             nextDeclaredTag(&doc.get()->tagDictionary, DeclaredTagKind::Block, &cursor))
    yielded.push_back(tag);
  EXPECT_EQ(tags, yielded);
  EXPECT_EQ(firstColumn(rows[at + 1]), "");
  EXPECT_EQ(settingValue(settingRow(listing, "new-empty-tags")), "");
  // The value column is 39 wide, so 39 of the 50 characters remain.
  EXPECT_EQ(settingValue(settingRow(listing, "alt-text")), longText.substr(0, 39));
}

}  // namespace
}  // namespace quarv
