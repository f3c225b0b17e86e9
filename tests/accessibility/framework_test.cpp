/*
 * Checks what holds for the accessibility run as a whole: which priorities run, when the banner is
 * written, how findings are counted, ordered and printed, and what is reset between runs. The
 * tests compare the list of findings, the text of the error output and the counters in the
 * document, since an option can change one of these and leave the others alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "access_fixture.h"
#include "accessibility/accessibility.h"
#include "document/document.h"
#include "lexer/node_ops.h"
#include "quarv/quarv.h"
#include "support/stage_records.h"

namespace quarv::test {
namespace {

// The error output turns every "\n" into the stream's newline.
std::string withoutCarriageReturns(std::string text) {
  // Lets one expected text serve for both kinds of line ending.
  std::erase(text, '\r');
  return text;
}

constexpr const char* kBanner = "\nAccessibility Checks: Version 0.1\n\n";

TEST(AccessFramework, PriorityZeroWritesNothingAndChecksNothing) {
  AccessRun run("0");
  run.parseBody("<img src=\"a.jpg\">");
  EXPECT_EQ(run.check(), Lines{});
  EXPECT_EQ(run.generalText(), "");
  EXPECT_EQ(run.doc()->reporter.accessWarningCount, 0u);
}

TEST(AccessFramework, EveryPriorityWritesTheBannerEvenWithoutFindings) {
  // The general text has no findings in it, so it has to equal the banner exactly at each
  // priority.
  for (const char* priority : {"1", "2", "3", "4"}) {
    AccessRun run(priority);
    run.parsePage("");
    run.check();
    EXPECT_EQ(withoutCarriageReturns(run.generalText()), kBanner) << priority;
  }
}

TEST(AccessFramework, QuietDropsTheBannerButNotTheFindings) {
  // The image has an alt and a longdesc, which leaves the missing d-link as the one finding under
  // this checkpoint.
  AccessRun run("1", {{"quiet", "yes"}});
  run.parseBody("<img src=\"a.jpg\" alt=\"Sales chart\" longdesc=\"sales.html\">");
  EXPECT_EQ(run.check({"[1.1.2."}), Lines{finding(3, 1, "[1.1.2.2]: <img> missing d-link.")});
  EXPECT_EQ(run.generalText(), "");
}

TEST(AccessFramework, FindingsBeyondShowErrorsAreCountedButNotShown) {
  // The limit acts on what is shown: check() returns nothing, yet the counters below still move.
  AccessRun run("1", {{"show-errors", "0"}});
  run.parseBody("<img src=\"a.jpg\">");
  EXPECT_EQ(run.check(), Lines{});
  // Missing alt, missing longdesc and d-link, colour alone, style sheets.
  EXPECT_EQ(run.doc()->reporter.accessWarningCount, 4u);
  EXPECT_EQ(run.doc()->reporter.accessAdvice, 1u);
}

TEST(AccessFramework, AboveThreeOnlyTheChecksWithoutALevelRun) {
  AccessRun run("4");
  // The image has no alt, which is counted at priority 1 in the test above but does not appear
  // here. The image tag is 32 columns long, so the map starts at column 33.
  run.parseBody(
      "<img src=\"a.jpg\" onclick=\"go()\"><map name=\"m\"><area href=\"x.html\"></map>"
      "<table><tr><td>1</td></tr></table>");
  EXPECT_EQ(run.check(),
            (Lines{
                finding(1, 1, "[3.3.1.1]: use style sheets to control presentation."),
                finding(3, 33, "[1.5.1.1]: image map (client-side) missing text links."),
            }));
}

TEST(AccessFramework, WholeDocumentChecksComeFirstInTheirOrder) {
  // Keeps a doctype from being supplied, as the missing one is among the expected findings; the
  // assertion below makes sure of it.
  AccessRun run("2", {{"doctype", "omit"}});
  run.parsePage(
      "<html><head><title>Order</title></head><body>\n"
      "<p style=\"color: red\" onclick=\"go()\">Some text here</p>\n"
      "<a href=\"x.html\">x</a>\n"
      "</body></html>\n");
  ASSERT_EQ(findDocType(run.root()), nullptr);
  EXPECT_EQ(run.check(),
            (Lines{
                finding(2, 1, "[9.3.1.3]: <script> not keyboard accessible (onClick)."),
                finding(2, 1, "[6.1.1.3]: style sheets require testing (style attribute)."),
                finding(1, 1, "[3.2.1.1]: <doctype> missing."),
                finding(3, 1, "[13.1.1.1]: link text not meaningful."),
            }));
}

TEST(AccessFramework, EachRunStartsFromAClearedState) {
  AccessRun run("2");
  run.parseBody("<form action=\"x\"><label>Name</label></form>");
  // A lone label only starts a pair; a state carried over would end it.
  for (int pass = 0; pass < 2; ++pass) EXPECT_EQ(run.check({"[12.4."}), Lines{}) << pass;
  // Leftovers are planted here. If they were kept, the frame count would stay at 2 and the one
  // label would raise its count from 1 to 2; after a reset they end at 0 and 1.
  run.doc()->accessibility.frameCount = 2;
  run.doc()->accessibility.labelInputCount = 1;
  run.check();
  EXPECT_EQ(run.doc()->accessibility.frameCount, 0);
  EXPECT_EQ(run.doc()->accessibility.labelInputCount, 1);
  EXPECT_EQ(run.doc()->accessibility.priority, 2);
}

TEST(AccessFramework, FindingsAreWrittenAsAccessLinesAtTheirNode) {
  AccessRun run("1");
  run.parseBody("<img src=\"a.jpg\" alt=\"photo of us\" longdesc=\"us.html\">");
  // With the filter removed, the findings go to the error output as printed lines, so the test
  // reads them from there and runs the checks directly instead of through check().
  setReportFilter(run.doc(), nullptr);
  runAccessibilityChecks(test::checkerOf(run.doc()));
  EXPECT_EQ(withoutCarriageReturns(run.generalText()),
            std::string(kBanner) +
                "line 1 column 1 - Access: [3.3.1.1]: use style sheets to control presentation.\n"
                "line 3 column 1 - Access: [2.1.1.1]: ensure information not conveyed through "
                "color alone (image).\n"
                "line 3 column 1 - Access: [1.1.1.4]: suspicious 'alt' text (placeholder).\n"
                "line 3 column 1 - Access: [1.1.2.2]: <img> missing d-link.\n");
}

TEST(AccessFramework, AnElementWithoutADictionaryEntryMatchesNoRow) {
  AccessRun run("1");
  run.parseBody("<p>x</p>");
  Node* bare = run.element(TagId::Ul, {}, 9, 1);
  // Two empty lists differ only in their column and in this entry. The one without it is passed
  // over, and the run goes on to report its sibling at 9:5.
  bare->tagDef = nullptr;
  run.add(run.body(), {bare, run.element(TagId::Ul, {}, 9, 5)});
  EXPECT_EQ(run.check({"[3.6."}), Lines{finding(9, 5, "[3.6.1.1]: list usage invalid <ul>.")});
}

}  // namespace
}  // namespace quarv::test
