#include "parser/element_checks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/document_runner.h"

namespace quarv {
namespace {

using test::DocumentRun;

// The lines of the reports that contain the text, in report order.
std::vector<int> linesReporting(const DocumentRun& run, const std::string& text) {
  std::vector<int> lines;
  for (const std::string& report : run.reports())
    if (report.find(text) != std::string::npos) lines.push_back(std::stoi(report));
  return lines;
}

constexpr const char* kBackslash = "converting backslash in URI to slash";

// Every element of the tree is checked once, in document order: children
// before the siblings that follow, and the siblings after a subtree too.
TEST(ElementChecks, EveryElementInDocumentOrder) {
  DocumentRun run;
  run.parse(
      "<title>t</title><div>\n"
      "<p><a href=\"a\\1\">x</a>\n"
      "<span><a href=\"a\\2\">y</a></span></p>\n"
      "<a href=\"a\\3\">z</a>\n"
      "</div>\n"
      "<p><a href=\"a\\4\">w</a> <img alt=\"\" src=\"b\\5\"></p>\n");
  EXPECT_EQ(linesReporting(run, kBackslash), (std::vector<int>{2, 3, 4, 6, 6}));
}

// Deep trees are walked without recursion, and the walk climbs back out to
// the content that follows.
TEST(ElementChecks, DeepTreesAndWhatFollowsThem) {
  constexpr int kDepth = 50000;
  std::string page = "<title>t</title>\n";
  for (int i = 0; i < kDepth; ++i) page += "<div>";
  page += "<a href=\"a\\b\">x</a>";
  for (int i = 0; i < kDepth; ++i) page += "</div>";
  page += "\n<p><a href=\"c\\d\">y</a></p>\n";
  DocumentRun run;
  run.parse(page);
  EXPECT_EQ(linesReporting(run, kBackslash), (std::vector<int>{2, 3}));
}

}  // namespace
}  // namespace quarv
