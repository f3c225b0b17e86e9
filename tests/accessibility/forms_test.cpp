/*
 * Checks the findings on labels and form controls by running small forms through a whole parse and
 * check. Each case is one form with the findings expected for it, and the columns follow from the
 * length of the markup before the control.
 */
#include <gtest/gtest.h>

#include <string>

#include "access_fixture.h"

namespace quarv::test {
namespace {

// The ending names the half of the link that was not seen: (for) when no label had one, (id) when
// no control had one, and no ending when both are absent.
const std::string kBoth = "[12.4.1.1]: associate labels explicitly with form controls.";
const std::string kFor = "[12.4.1.2]: associate labels explicitly with form controls (for).";
const std::string kId = "[12.4.1.3]: associate labels explicitly with form controls (id).";

// The form's content starts at line 3, column 18.
TEST(AccessForms, EverySecondLabelOrInputJudgesTheDocumentSoFar) {
  struct Case {
    const char* controls;
    Lines expected;
  };
  // A finding sits on the second control of a pair. With 19 columns of <label>Name</label> before
  // it, the input is at 18 + 19 = 37. A single label completes no pair and gives nothing, and a
  // blank for or id counts as absent.
  const Case cases[] = {
      {"<label for=\"n\">Name</label><input id=\"n\">", {}},
      {"<input id=\"n\"><label for=\"n\">Name</label>", {}},
      {"<label>Name</label><input id=\"n\">", {finding(3, 37, kFor)}},
      {"<label for=\"n\">Name</label><input name=\"n\">", {finding(3, 45, kId)}},
      {"<label>Name</label><input name=\"n\">", {finding(3, 37, kBoth)}},
      {"<input id=\"a\"><input id=\"b\">", {finding(3, 32, kFor)}},
      {"<label for=\"n\">Name</label>", {}},
      {"<label for=\" \">Name</label><input id=\" \">", {finding(3, 45, kBoth)}},
      // The flags stay set: once both were seen, later pairs pass.
      {"<label>A</label><input id=\"a\"><label for=\"b\">B</label><input name=\"b\">",
       {finding(3, 34, kFor)}},
      {"<label>A</label><input name=\"a\"><label>B</label><input name=\"b\">",
       {finding(3, 34, kBoth), finding(3, 66, kBoth)}},
  };
  for (const Case& c : cases) {
    const std::string snippet = "<form action=\"x\">" + std::string(c.controls) + "</form>";
    for (const char* priority : {"2", "3"})
      EXPECT_EQ(bodyFindings(priority, snippet, {"[12.4."}), c.expected)
          << priority << ": " << snippet;
    // The same forms give nothing at priority 1.
    EXPECT_EQ(bodyFindings("1", snippet, {"[12.4."}), Lines{}) << snippet;
  }
}

}  // namespace
}  // namespace quarv::test
