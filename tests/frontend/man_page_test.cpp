#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "document/document.h"
#include "frontend/help.h"
#include "frontend/help_table.h"
#include "frontend/test_output.h"
#include "support/document_runner.h"

namespace quarv {
namespace {

std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> result;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) result.push_back(line);
  return result;
}

// roff's escaped hyphens back to plain ones.
std::string unescaped(std::string text) {
  for (std::size_t at; (at = text.find("\\-")) != std::string::npos;) text.erase(at, 1);
  return text;
}

// The names of the ".TP" entries of one section: "\fBname\fR" on the line
// after each ".TP", up to the first font change.
std::set<std::string> entriesOf(const std::string& page, const std::string& section) {
  const std::vector<std::string> all = lines(page);
  std::set<std::string> names;
  bool inSection = false;
  for (std::size_t i = 0; i < all.size(); ++i) {
    if (all[i].starts_with(".SH ")) inSection = all[i] == ".SH " + section;
    if (!inSection || all[i] != ".TP" || i + 1 >= all.size()) continue;
    const std::string& head = all[i + 1];
    if (!head.starts_with("\\fB")) continue;
    names.insert(unescaped(head.substr(3, head.find("\\f", 3) - 3)));
  }
  return names;
}

// The first column of the -help-config table, below its "====" rule.
std::set<std::string> helpConfigNames(const std::string& listing) {
  std::set<std::string> names;
  bool inTable = false;
  for (const std::string& line : lines(listing)) {
    if (line.starts_with("====")) {
      inTable = true;
      continue;
    }
    if (inTable && !line.empty() && line[0] != ' ') names.insert(line.substr(0, line.find(' ')));
  }
  return names;
}

class ManPageTest : public testing::Test {
 protected:
  test::DocumentPtr doc_{createDocument()};
  std::string page_ = test::captured([&](std::FILE* out) { writeManPage(out, doc_.get()); });
};

TEST_F(ManPageTest, ListsExactlyTheConfigurationOptionsOfHelpConfig) {
  const std::string listing =
      test::captured([&](std::FILE* out) { writeConfigHelp(out, doc_.get()); });
  const std::set<std::string> expected = helpConfigNames(listing);
  ASSERT_TRUE(expected.contains("wrap"));
  ASSERT_TRUE(expected.contains("check"));
  EXPECT_EQ(entriesOf(page_, "CONFIGURATION OPTIONS"), expected);
}

TEST_F(ManPageTest, ListsEveryCommandLineOptionOfTheHelpTable) {
  std::set<std::string> expected;
  for (const HelpRecord* record = helpTable(); record->name; ++record)
    expected.insert(record->name);
  std::set<std::string> listed = entriesOf(page_, "OPTIONS");
  listed.erase("--");  // the entry for any configuration option
  EXPECT_EQ(listed, expected);
}

TEST_F(ManPageTest, GivesTypeDefaultAndValuesAndTurnsMarkupIntoRoff) {
  struct Case {
    const char* fragment;
  };
  const Case cases[] = {
      {".TP\n\\fBwrap\\fR\nType: Integer. Default: 68."},
      {".TP\n\\fBcheck\\fR\nType: Boolean. Default: no. Values: y/n, yes/no, t/f, true/false, "
       "1/0."},
      {".TP\n\\fBalt\\-text\\fR\nType: String. Default: none.\n"},
      // <code>...</code> is bold, &lt; and &gt; are characters again.
      {"\\fB<!DOCTYPE html>\\fR"},
      {".SH EXIT STATUS\n"},
      {".B HTML_QUARV\n"},
      {".SH EXAMPLES\n"},
  };
  for (const Case& c : cases) EXPECT_NE(page_.find(c.fragment), std::string::npos) << c.fragment;
  // No markup or entity of the descriptions survives.
  EXPECT_EQ(page_.find("<code>"), std::string::npos);
  EXPECT_EQ(page_.find("&lt;"), std::string::npos);
  EXPECT_EQ(page_.find("&amp;amp;"), std::string::npos);
  // A reference the description shows as text stays one level deep.
  EXPECT_NE(page_.find("as \\fB&amp;\\fR"), std::string::npos);
}

TEST_F(ManPageTest, NoLineStartsWithAStrayControlCharacter) {
  for (const std::string& line : lines(page_)) {
    if (line.empty()) continue;
    if (line[0] == '.') {
      const std::string request = line.substr(1, line.find(' ') - 1);
      EXPECT_TRUE(
          std::set<std::string>({"TH", "SH", "SS", "TP", "PP", "B", "br"}).contains(request))
          << line;
    }
    EXPECT_NE(line[0], '\'') << line;
  }
}

}  // namespace
}  // namespace quarv
