/*
 * Checks that a finished parse leaves no element that pruning would still remove. One test looks
 * for the trimming report and for the element's absence in the rendered tree; the other calls
 * dropEmptyElements on an already parsed document and expects tree and reports to stay as they
 * were.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "document/document.h"
#include "parser/parser.h"
#include "support/document_runner.h"

namespace quarv {
namespace {

// Matches part of a report, so its position and level do not matter.
bool reportsTrimming(const test::DocumentRun& run, const std::string& element) {
  const std::string text = "trimming empty <" + element + ">";
  return std::any_of(run.reports().begin(), run.reports().end(), [&](const std::string& report) {
    return report.find(text) != std::string::npos;
  });
}

// Elements whose only content is white space that the boundary passes take
// away after the first pruning (here: beside a stray frameset or frame).
TEST(EmptyElements, WhiteSpaceTakenAfterThePruningStillLeavesNoEmptyElement) {
  struct Case {
    const char* page;
    const char* emptied;
  };
  const Case cases[] = {
      {"<!doctype html><p> <frameset><frame>", "p"},
      {"<p> <frame>", "p"},
      {"<p> <frameset>", "p"},
      {"<!doctype html><p>a</p><h1> <frameset>", "h1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.page);
    test::DocumentRun run;
    ASSERT_GE(run.parse(c.page), 0);
    EXPECT_TRUE(reportsTrimming(run, c.emptied));
    // Looks for the start of the emptied element alone: in the last case the p holding text may
    // stay while the h1 must go.
    EXPECT_EQ(run.tree().find(std::string("start(") + c.emptied + ")"), std::string::npos)
        << run.tree();
  }
}

// Whatever the parse left, pruning again finds nothing more to prune.
TEST(EmptyElements, PruningAgainAfterTheParseChangesNothing) {
  const char* const pages[] = {
      "<!doctype html><p> <frameset><frame>",
      "<p>a<b><i> </i></b>c</p><div> <b> </b> <p>q</p></div>",
      "<p>x<b> <i> </i> </b>y</p><ul><li><span> </span></li></ul>",
      "<table><tr><td><b> </b></td></tr></table><p><a href=x> </a></p>",
      "<div><em>  </em></div><pre> <b> </b> </pre><p>a <span> </span> b</p>",
      "<p>one<div></div>two</p><blockquote> </blockquote><h2> <br> </h2>",
  };
  for (const char* page : pages) {
    SCOPED_TRACE(page);
    test::DocumentRun run;
    ASSERT_GE(run.parse(page), 0);
    const std::string tree = run.tree();
    // Both snapshots are taken before the extra pruning, since it works on the same document and a
    // removal could show in the tree, in the reports or in both.
    const std::size_t reports = run.reports().size();
    dropEmptyElements(run.doc()->lexer.get());
    EXPECT_EQ(run.tree(), tree);
    EXPECT_EQ(run.reports().size(), reports);
  }
}

}  // namespace
}  // namespace quarv
