/*
 * Runs the cleaner passes for bold, italic, lists and blockquotes on small trees and compares the
 * dumped body with the expected dump. Most tests walk a table: page() wraps a body fragment, a
 * CleanerRun builds the tree from it, one pass changes that tree in place, and body() prints the
 * result. Since the passes edit the tree they are given, a new CleanerRun is made for each case.
 * The last test has no expected dumps; it checks the combined emphasis and list walk against the
 * two single passes run one after the other.
 */
#include <gtest/gtest.h>

#include <string>

#include "cleaner/cleaner.h"
#include "cleaner_fixture.h"
#include "support/stage_records.h"

namespace quarv {
namespace {

using test::CleanerRun;

// The html, head, title and body elements are spelled out because the builder adds no missing
// ones. The title's text never shows up in an expectation, as body() dumps the body's children
// only.
std::string page(std::string_view body) {
  return "<html><head><title>t</title></head><body>" + std::string(body) + "</body></html>";
}

// The name is used only as the message of a failing comparison. In expected dumps a child is
// indented two spaces deeper than its parent, and each node ends with a newline, the last one
// included.
struct PassCase {
  const char* name;
  const char* body;
  const char* expected;  // the body's content afterwards
};

// An inner element goes only when its parent is the same element: a span between two b elements
// keeps both. The content moves up as it is, so a, b and c stay three text nodes and are not
// joined into one.
constexpr PassCase kNestedEmphasis[] = {
    {"b in b", "<b>a<b>b</b>c</b>", "start(b)\n  text(\"a\")\n  text(\"b\")\n  text(\"c\")\n"},
    {"i in i in i", "<i><i><i>x</i></i></i>", "start(i)\n  text(\"x\")\n"},
    {"b in i stays", "<i><b>x</b></i>", "start(i)\n  start(b)\n    text(\"x\")\n"},
    {"b in a span in b stays", "<b><span><b>x</b></span></b>",
     "start(b)\n  start(span)\n    start(b)\n      text(\"x\")\n"},
    {"empty b in b goes", "<p><b>a<b></b></b></p>", "start(p)\n  start(b)\n    text(\"a\")\n"},
};

TEST(CleanEmphasis, NestedBoldAndItalicCollapse) {
  for (const PassCase& c : kNestedEmphasis) {
    CleanerRun run;
    run.build(page(c.body));
    fixNestedEmphasis(test::cleanerOf(run.doc()));
    EXPECT_EQ(run.body(), c.expected) << c.name;
  }
}

// Only the element changes, not its attributes: the id stays on the new em. The u is there to show
// that other font styles are not retagged.
TEST(CleanEmphasis, LogicalEmphasisRetagsItalicAndBold) {
  CleanerRun run;
  run.build(page("<p class=\"k\"><i id=\"a\">x<b>y</b></i><u>z</u></p>"));
  applyLogicalEmphasis(test::cleanerOf(run.doc()));
  EXPECT_EQ(run.body(),
            "start(p class=\"k\")\n  start(em id=\"a\")\n    text(\"x\")\n    start(strong)\n"
            "      text(\"y\")\n  start(u)\n    text(\"z\")\n");
}

// A list converts only when its single item is inferred, and the item disappears with it, leaving
// the text directly in the blockquote. A written item or a second inferred one keeps the whole
// list. With two such lists nested, both convert, giving a blockquote within a blockquote.
constexpr PassCase kListsToBlockquotes[] = {
    {"list of an inferred item", "<ul><li _implicit=\"\">x</li></ul>",
     "start(blockquote)\n  text(\"x\")\n"},
    {"every list kind", "<ol><li _implicit=\"\">a</li></ol><menu><li _implicit=\"\">b</li></menu>",
     "start(blockquote)\n  text(\"a\")\nstart(blockquote)\n  text(\"b\")\n"},
    {"inner lists first", "<ul><li _implicit=\"\"><ul><li _implicit=\"\">x</li></ul></li></ul>",
     "start(blockquote)\n  start(blockquote)\n    text(\"x\")\n"},
    {"written item stays", "<ul><li>x</li></ul>", "start(ul)\n  start(li)\n    text(\"x\")\n"},
    {"two items stay", "<ul><li _implicit=\"\">x</li><li _implicit=\"\">y</li></ul>",
     "start(ul)\n  start(li)\n    text(\"x\")\n  start(li)\n    text(\"y\")\n"},
};

TEST(CleanIndentation, ListsOfOneInferredItemBecomeBlockquotes) {
  for (const PassCase& c : kListsToBlockquotes) {
    CleanerRun run;
    run.build(page(c.body));
    listToBlockquote(test::cleanerOf(run.doc()));
    EXPECT_EQ(run.body(), c.expected) << c.name;
  }
}

// Chains both passes to show that a blockquote made from a list carries the inferred mark:
// blockquoteToDiv turns that one into a div but leaves the written one holding y. Without the mark
// both would stay blockquotes.
TEST(CleanIndentation, ConvertedListsAreInferredBlockquotes) {
  CleanerRun run;
  run.build(page("<ul><li _implicit=\"\">x</li></ul><blockquote>y</blockquote>"));
  listToBlockquote(test::cleanerOf(run.doc()));
  blockquoteToDiv(test::cleanerOf(run.doc()));
  EXPECT_EQ(run.body(),
            "start(div style=\"margin-left: 2em\")\n  text(\"x\")\nstart(blockquote)\n"
            "  text(\"y\")\n");
}

// Each level adds 2em, so three blockquotes, each the only content of the one around it, become
// one div with 3 x 2em = 6em. Only the outermost has to be inferred; written ones inside it are
// folded in too. The text y beside the inner blockquote ends the count, so there two divs of 2em
// remain.
constexpr PassCase kBlockquotesToDivs[] = {
    {"one level", "<blockquote _implicit=\"\">x</blockquote>",
     "start(div style=\"margin-left: 2em\")\n  text(\"x\")\n"},
    {"two levels", "<blockquote _implicit=\"\"><blockquote>x</blockquote></blockquote>",
     "start(div style=\"margin-left: 4em\")\n  text(\"x\")\n"},
    {"three levels and a style",
     "<blockquote _implicit=\"\" style=\"color: red\"><blockquote><blockquote>x</blockquote>"
     "</blockquote></blockquote>",
     "start(div style=\"color: red; margin-left: 6em\")\n  text(\"x\")\n"},
    {"content beside the inner one stops the count",
     "<blockquote _implicit=\"\"><blockquote _implicit=\"\">x</blockquote>y</blockquote>",
     "start(div style=\"margin-left: 2em\")\n  start(div style=\"margin-left: 2em\")\n"
     "    text(\"x\")\n  text(\"y\")\n"},
    {"written blockquote stays, inferred one inside converts",
     "<blockquote><blockquote _implicit=\"\">x</blockquote></blockquote>",
     "start(blockquote)\n  start(div style=\"margin-left: 2em\")\n    text(\"x\")\n"},
};

TEST(CleanIndentation, InferredBlockquotesBecomeIndentedDivs) {
  for (const PassCase& c : kBlockquotesToDivs) {
    CleanerRun run;
    run.build(page(c.body));
    blockquoteToDiv(test::cleanerOf(run.doc()));
    EXPECT_EQ(run.body(), c.expected) << c.name;
  }
}

}  // namespace
}  // namespace quarv

namespace quarv {
namespace {

// The clean stage collapses emphasis and turns lists in one walk; the result
// must be that of the two passes one after the other, on trees where the
// two meet: repeats inside, around and as the only child of lists.
TEST(CleanEmphasisAndLists, OneWalkLeavesWhatTheTwoPassesLeave) {
  // The first list holds an inferred b in place of an li, and the last has two inferred items, so
  // it stays a list while its bold collapses.
  constexpr const char* kBodies[] = {
      "<ul><b _implicit=\"\"><b>x</b></b></ul>",
      "<b><ul><li _implicit=\"\"><b>y</b></li></ul></b>",
      "<i><i><ul><li _implicit=\"\">a<i>b</i></li></ul></i></i>",
      "<b>a<b>b<ul><li _implicit=\"\"><b>c<b>d</b></b></li></ul></b></b>",
      "<ol><li _implicit=\"\"><ul><li _implicit=\"\"><i><i>e</i></i></li></ul></li></ol><b><b>f</b>"
      "</b>",
      "<ul><li _implicit=\"\">g</li><li _implicit=\"\"><b><b>h</b></b></li></ul>",
  };
  for (const char* body : kBodies) {
    CleanerRun separate;
    separate.build(page(body));
    // Emphasis goes first here, and this order defines the result that the combined walk has to
    // reproduce.
    fixNestedEmphasis(test::cleanerOf(separate.doc()));
    listToBlockquote(test::cleanerOf(separate.doc()));
    CleanerRun merged;
    merged.build(page(body));
    fixNestedEmphasisAndLists(test::cleanerOf(merged.doc()));
    EXPECT_EQ(merged.body(), separate.body()) << body;
    // A third, unprocessed tree guards the comparison: a body that neither variant changed would
    // make the two results equal without testing anything.
    CleanerRun untouched;
    untouched.build(page(body));
    EXPECT_NE(merged.body(), untouched.body()) << body;
  }
}

}  // namespace
}  // namespace quarv
