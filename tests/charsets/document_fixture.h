// A Document for stream tests that captures warnings instead of printing them.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/option_store.h"
#include "document/document.h"
#include "lexer/lexer.h"
#include "quarv/quarv.h"

namespace quarv::test {

// The text is a std::string, so a captured report does not depend on the buffer the filter was
// handed.
struct CapturedReport {
  MessageLevel level;
  uint32_t line, column;
  std::string text;
};

// The filter is a plain function that can carry no state of its own, so the reports live in one
// vector for the whole program.
inline std::vector<CapturedReport>& capturedReports() {
  static std::vector<CapturedReport> reports;
  return reports;
}

inline bool captureReport(Document*, MessageLevel level, uint32_t line, uint32_t column,
                          const char* text) {
  capturedReports().push_back({level, line, column, text});
  return false;
}

class DocumentFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    doc = createDocument();
    setReportFilter(doc, captureReport);
    setLexer(doc, createLexer(doc));
    // The vector outlives each test, so reports of the previous one, and any made during setup,
    // are dropped here.
    capturedReports().clear();
  }
  void TearDown() override { releaseDocument(doc); }

  static std::vector<CapturedReport>& reports() { return capturedReports(); }

  // The texts of the captured reports, all of which must be warnings.
  static std::vector<std::string> warningTexts() {
    std::vector<std::string> texts;
    for (const CapturedReport& report : capturedReports()) {
      // A wrong level fails the test, but the text is still returned for comparison.
      EXPECT_EQ(report.level, MessageLevel::Warning) << report.text;
      texts.push_back(report.text);
    }
    return texts;
  }

  Document* doc = nullptr;
};

}  // namespace quarv::test
