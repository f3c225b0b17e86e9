/*
 * Drives the configuration reader with real files: the fixture writes a text to a temporary file,
 * loads it into a new document, and the test then checks the status, the option values and the
 * reporter's error count. As no document is shared between tests, an option the text leaves alone
 * must show its default, or what the adjustments after reading made of it. The home folder test
 * stands apart, working on the process environment.
 */
#include "config/config_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "config/option_store.h"
#include "document/document.h"
#include "support/document_runner.h"

namespace quarv {
namespace {

namespace fs = std::filesystem;

using test::DocumentPtr;

class ConfigFileTest : public testing::Test {
 protected:
  void SetUp() override {
    // Process id and test name together keep test processes that run at the same time from writing
    // to one file.
    file_ = fs::temp_directory_path() /
            ("quarv-config-" + std::to_string(::getpid()) + "-" +
             testing::UnitTest::GetInstance()->current_test_info()->name() + ".txt");
    doc_.reset(createDocument());
    // Messages go nowhere visible; the tests read the counters.
    setOptionInt(doc_.get(), OptionId::ShowErrors, 0);
  }
  // fs::remove only answers false when the file is absent, so a test that never calls load() ends
  // cleanly too.
  void TearDown() override { fs::remove(file_); }

  int load(const std::string& content) {
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before loadConfig opens it.
    std::ofstream(file_, std::ios::binary) << content;
    return loadConfig(doc_.get(), file_.c_str());
  }
  uint32_t number(OptionId id) const { return getOptionInt(doc_.get(), id); }
  std::string text(OptionId id) const {
    const char* value = getOptionString(doc_.get(), id);
    return value ? value : "(null)";
  }

  fs::path file_;
  DocumentPtr doc_;
};

TEST_F(ConfigFileTest, ReadsNameValueLines) {
  // "auto" is stored as 2, its place in the list no, yes, auto. The third line needs no blank
  // after its colon and its carriage return does no harm; "nonsense" reads as no.
  EXPECT_EQ(load("wrap: 72\nindent: auto\nindent-spaces:4\r\nmarkup: nonsense\n"), 0);
  EXPECT_EQ(number(OptionId::Wrap), 72u);
  EXPECT_EQ(number(OptionId::Indent), 2u);
  EXPECT_EQ(number(OptionId::IndentSpaces), 4u);
  EXPECT_EQ(number(OptionId::Markup), 0u);
}

TEST_F(ConfigFileTest, CommentsAndLinesWithoutAColonChangeNothing) {
  EXPECT_EQ(load("# wrap: 10\n// wrap: 20\n/ wrap: 30\njust words\n\n"), 0);
  EXPECT_EQ(number(OptionId::Wrap), 68u);
  EXPECT_EQ(doc_->reporter.configErrorCount, 0u);
}

TEST_F(ConfigFileTest, BadLinesAreReportedAndReadingGoesOn) {
  // The blank before the colon belongs to the name, so "wrap " matches no option. The status is 1
  // however many lines fail; the counter tells that there were three.
  EXPECT_EQ(load("wrap : 72\nindent-spaces: -2\nmarkup: maybe\ntab-size: 3\n"), 1);
  EXPECT_EQ(doc_->reporter.configErrorCount, 3u);
  EXPECT_EQ(number(OptionId::Wrap), 68u);
  EXPECT_EQ(number(OptionId::IndentSpaces), 0u);  // indent is off: the adjustment zeroes it
  EXPECT_EQ(number(OptionId::Markup), 1u);
  EXPECT_EQ(number(OptionId::TabSize), 3u);
}

TEST_F(ConfigFileTest, ContinuationLinesExtendTagListsAndAreIgnoredElsewhere) {
  // The indented "cfloop" joins the tag list, while the indented "99" after wrap is dropped
  // without an error and 50 stays.
  EXPECT_EQ(load("new-inline-tags: cfif, cfelse\n  cfloop\nwrap: 50\n  99\nalt-text: x\n"), 0);
  EXPECT_EQ(text(OptionId::NewInlineTags), "cfif, cfelse, cfloop");
  EXPECT_EQ(number(OptionId::Wrap), 50u);
  EXPECT_EQ(text(OptionId::AltText), "x");
}

TEST_F(ConfigFileTest, ATagListEndsAtANormalLine) {
  EXPECT_EQ(load("new-blocklevel-tags: a,b\nwrap: 40\n"), 0);
  EXPECT_EQ(text(OptionId::NewBlocklevelTags), "a, b");
  EXPECT_EQ(number(OptionId::Wrap), 40u);
}

TEST_F(ConfigFileTest, QuotedNamesKeepTheirBlanks) {
  EXPECT_EQ(load("output-file: \"my page.html\"\nerror-file: 'e.txt'\n"), 0);
  EXPECT_EQ(text(OptionId::OutputFile), "my page.html");
  EXPECT_EQ(text(OptionId::ErrorFile), "e.txt");
}

TEST_F(ConfigFileTest, OverlongNamesAreIgnored) {
  const std::string sixtyThree(63, 'x');
  // The 64-character name is skipped without a message.
  EXPECT_EQ(load(sixtyThree + "x: 1\n" + sixtyThree + ": 1\n"), 1);
  EXPECT_EQ(doc_->reporter.configErrorCount, 1u);  // only the 63-character name reaches the lookup
}

TEST_F(ConfigFileTest, OptionsWithoutAParserCannotBeSet) {
  EXPECT_EQ(load("doctype-mode: 3\n"), 1);
  EXPECT_EQ(number(OptionId::DoctypeMode), 1u);
}

TEST_F(ConfigFileTest, AFileOfCommentsOnlyStillAppliesTheAdjustments) {
  // The adjustments turn a wrap of 0 into 2147483647, the largest signed 32-bit number.
  setOptionInt(doc_.get(), OptionId::Wrap, 0);
  EXPECT_EQ(load("# nothing\n"), 0);
  EXPECT_EQ(number(OptionId::Wrap), 2147483647u);
}

TEST_F(ConfigFileTest, InputXmlTurnsOffXhtmlOutput) {
  // input-xml wins although output-xhtml is set on a later line, because the adjustments run after
  // the whole file is read.
  EXPECT_EQ(load("input-xml: yes\noutput-xhtml: yes\n"), 0);
  EXPECT_EQ(number(OptionId::OutputXhtml), 0u);
  EXPECT_EQ(number(OptionId::OutputXml), 1u);
}

TEST_F(ConfigFileTest, AMissingFileGivesMinusOne) {
  EXPECT_EQ(loadConfig(doc_.get(), "/no/such/quarv/config"), -1);
  EXPECT_EQ(doc_->reporter.configErrorCount, 1u);
  EXPECT_EQ(loadConfigFile(optionsOf(doc_.get()), file_.c_str(), "klingon"), -1);
  EXPECT_EQ(loadConfig(nullptr, "x"), kStatusInvalid);
}

TEST(ExpandHome, ReplacesALeadingTildeSlash) {
  const char* saved = std::getenv("HOME");
  // The value is copied because setenv may invalidate the pointer that getenv gave.
  const std::string restore = saved ? saved : "";
  setenv("HOME", "/home/someone", 1);
  EXPECT_EQ(expandHome("~/quarv.cfg"), "/home/someone/quarv.cfg");
  EXPECT_EQ(expandHome("~quarv.cfg"), "~quarv.cfg");
  EXPECT_EQ(expandHome("/etc/~/x"), "/etc/~/x");
  unsetenv("HOME");
  EXPECT_EQ(expandHome("~/quarv.cfg"), "~/quarv.cfg");
  if (saved) setenv("HOME", restore.c_str(), 1);
}

}  // namespace
}  // namespace quarv
