/*
 * Checks the summary, advice and closing texts that a document's reporter writes to its error
 * output. The fixture sends that output to a temporary file; each test sets counters, advice bits
 * or options directly, calls the reporting functions and reads the file back through written(). No
 * document is parsed, so the state a test sets is what the texts depend on. The file keeps growing
 * during a test, and a second read also returns what the first one saw.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "document/document.h"
#include "reporting/summary.h"
#include "support/document_runner.h"

namespace quarv {
namespace {

namespace fs = std::filesystem;

// The text written to the error output, with line ends as LF.
class AdviceTest : public testing::Test {
 protected:
  // The process id and the test name keep the paths apart when several tests run at the same time.
  // Newline is set before the error file is opened.
  void SetUp() override {
    path_ =
        fs::temp_directory_path() / ("quarv-advice-" + std::to_string(::getpid()) + "-" +
                                     testing::UnitTest::GetInstance()->current_test_info()->name());
    doc_.reset(createDocument());
    setOptionInt(doc_.get(), OptionId::Newline, 0);
    ASSERT_NE(setErrorFile(doc_.get(), path_.c_str()), nullptr);
  }
  // The document is released before the path is removed, so that it is done with its error file by
  // then.
  void TearDown() override {
    doc_.reset();
    fs::remove(path_);
  }
  // The document still has the file open, so its text may sit in a stdio buffer; fflush(nullptr)
  // flushes every open output stream before the file is read from its start.
  std::string written() {
    std::fflush(nullptr);
    std::ifstream in(path_, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }

  fs::path path_;
  test::DocumentPtr doc_;
};

TEST_F(AdviceTest, SummaryCountsUseSingularOnlyForOne) {
  struct Case {
    uint32_t warnings, errors;
    bool showWarnings;
    const char* text;
  };
  const Case cases[] = {
      {0, 0, true, "No warnings or errors were found.\n\n"},
      {1, 0, true, "1 warning, 0 errors were found!\n\n"},
      {2, 1, true, "2 warnings, 1 error were found!\n\n"},
      {0, 7, true, "0 warnings, 7 errors were found! Not all warnings/errors were shown.\n\n"},
      {3, 0, false, "3 warnings, 0 errors were found! Not all warnings/errors were shown.\n\n"},
  };
  std::string expected;
  // The summaries pile up in one file, so the expected text is joined in the same order. Seven
  // errors get the longer ending even with warnings shown, while a single error does not.
  for (const Case& c : cases) {
    doc_->reporter.warningCount = c.warnings;
    doc_->reporter.errorCount = c.errors;
    setOptionBool(doc_.get(), OptionId::ShowWarnings, c.showWarnings);
    reportSummary(&doc_.get()->reporter);
    expected += c.text;
  }
  EXPECT_EQ(written(), expected);
}

// Counts and advice bits are all nonzero here, so the empty output can only be due to the quiet
// option.
TEST_F(AdviceTest, QuietSuppressesEverything) {
  setOptionBool(doc_.get(), OptionId::Quiet, true);
  doc_->reporter.warningCount = 1;
  doc_->reporter.encodingAdvice = 0x7f;
  doc_->reporter.layoutAdvice = 0x1f;
  reportSummary(&doc_.get()->reporter);
  generalAdvice(&doc_.get()->reporter);
  releaseInfo(&doc_.get()->reporter);
  EXPECT_EQ(written(), "");
}

// One encoding bit and one layout bit are set. Their two paragraphs must appear, texts belonging
// to other bits must not, and the encoding paragraph has to come before the layout one.
TEST_F(AdviceTest, ParagraphsFollowTheAdviceBits) {
  doc_->reporter.encodingAdvice = 0x2;
  setOptionInt(doc_.get(), OptionId::CharEncoding, 7);  // win1252
  doc_->reporter.layoutAdvice = 0x8;
  generalAdvice(&doc_.get()->reporter);
  const std::string text = written();
  EXPECT_NE(
      text.find("refer to a character with the same byte value in the \nWindows-1252 encoding"),
      std::string::npos);
  EXPECT_NE(text.find("compared with using <FONT> elements.\n\n"), std::string::npos);
  EXPECT_EQ(text.find("vendor-specific"), std::string::npos);
  EXPECT_EQ(text.find("<form>"), std::string::npos);
  EXPECT_LT(text.find("Character codes 128"), text.find("<FONT>"));
}

// With 0x20 added to 0x10 the frames paragraph is left out, and generalAdvice leaves accessAdvice
// at zero, so the bit is set again for the second half. The first check showed no NOFRAMES in the
// file, so a later match comes from the second call.
TEST_F(AdviceTest, FramesParagraphOnlyForFramedPagesWithoutNoframes) {
  doc_->reporter.accessAdvice = 0x10 | 0x20;
  generalAdvice(&doc_.get()->reporter);
  EXPECT_EQ(written().find("NOFRAMES"), std::string::npos);
  EXPECT_EQ(doc_->reporter.accessAdvice, 0u);

  doc_->reporter.accessAdvice = 0x10;
  generalAdvice(&doc_.get()->reporter);
  const std::string text = written();
  EXPECT_NE(text.find("include an alternative layout inside a NOFRAMES element.\n\n"),
            std::string::npos);
  EXPECT_NE(text.find("service for checking URLs for accessibility.\n\n"), std::string::npos);
}

TEST_F(AdviceTest, WithAccessibilityChecksOnlyTheGeneralParagraphIsWritten) {
  setOptionInt(doc_.get(), OptionId::AccessibilityCheck, 2);
  doc_->reporter.accessAdvice = 0x1 | 0x4 | 0x10;
  generalAdvice(&doc_.get()->reporter);
  const std::string text = written();
  // rfind with position 0 can match only at the start, so this checks that the text begins with
  // the sentence.
  EXPECT_EQ(text.rfind("For further advice on how to make your pages accessible, see\n", 0), 0u);
  EXPECT_EQ(text.find("alt attribute"), std::string::npos);
  EXPECT_EQ(text.find("NOFRAMES"), std::string::npos);
}

TEST_F(AdviceTest, TheFixingNoticeAndTheClosingLines) {
  needsFixingAdvice(&doc_.get()->reporter);
  releaseInfo(&doc_.get()->reporter);
  const std::string text = written();
  EXPECT_EQ(text.rfind("This document has errors that must be fixed before\n", 0), 0u);
  EXPECT_NE(text.find("HTML Quarv"), std::string::npos);
  int lines = 0;
  for (char c : text) lines += c == '\n';
  EXPECT_EQ(lines, 3 + 4);  // two notice lines and a blank one, then four closing lines
}

}  // namespace
}  // namespace quarv
