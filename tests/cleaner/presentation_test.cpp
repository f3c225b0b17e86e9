/*
 * Tests how cleanPresentation replaces presentational markup with style declarations and simpler
 * structure. The main table runs it on small bodies under chosen settings of drop-font-tags and
 * merge-divs, then compares the whole body and expects no reports. Two further tests isolate the
 * font size rules: one places the font beside other content, so that it must become a span, and
 * the other makes it the only child of a paragraph, so that it can turn the paragraph into a
 * heading.
 */
#include <gtest/gtest.h>

#include <string>

#include "cleaner/cleaner.h"
#include "cleaner_fixture.h"
#include "document/document.h"
#include "lexer/node_ops.h"
#include "support/stage_records.h"

namespace quarv {
namespace {

using test::CleanerRun;

std::string page(std::string_view body) {
  return "<html><head><title>t</title></head><body>" + std::string(body) + "</body></html>";
}

// The two option values are strings as a user would write them, since a CleanerRun takes its
// options by name and value.
struct ConversionCase {
  const char* name;
  // With yes, center and font give way to their content, and a center also leaves a br behind it,
  // even when it was empty. With no, center becomes a div with text-align, and a font becomes a
  // span or hands its declarations to the parent.
  const char* dropFontTags;
  // With auto, a div that is the only child of another div is merged and its attributes move out,
  // the inner title replacing the outer one; if both have an id they stay apart. With yes they
  // merge as well, but only class and style survive from the inner div. With no, both divs stay.
  const char* mergeDivs;
  const char* body;
  const char* expected;  // the body's content afterwards
};

// Declarations are merged by property and sorted by name, so face, size and color come out as
// color, font-family, font-size. When an only child folds into its parent, the parent's own value
// wins: font-weight normal beats the child's 900, while the child's color is still taken over. A
// list whose one item holds just a list of the same kind collapses to the inner list. If a list of
// that kind stands right before it, the result moves into that list's last item, and the walk must
// still reach the center that follows.
constexpr ConversionCase kConversions[] = {
    {"center becomes a centred div", "no", "auto", "<center>hi</center>",
     "start(div style=\"text-align: center\")\n  text(\"hi\")\n"},
    {"dropped center leaves its content and a break", "yes", "auto",
     "<center>hi<b>x</b></center><p>after</p>",
     "text(\"hi\")\nstart(b)\n  text(\"x\")\nstart(br)\nstart(p)\n  text(\"after\")\n"},
    {"dropped empty center leaves a break in its place", "yes", "auto",
     "<p>a</p><center></center><p>b</p>",
     "start(p)\n  text(\"a\")\nstart(br)\nstart(p)\n  text(\"b\")\n"},
    {"font among other content becomes a span with its declarations", "no", "auto",
     "<p>a<font face=\"Arial\" size=\"2\" color=\"red\" id=\"f\">b</font></p>",
     "start(p)\n  text(\"a\")\n  start(span style=\"color: red; font-family: Arial; font-size: "
     "80%\")\n    text(\"b\")\n"},
    {"font keeps its own style and loses its other attributes", "no", "auto",
     "<div>a<font class=\"k\" style=\"margin: 0\" size=\"3\">b</font></div>",
     "start(div)\n  text(\"a\")\n  start(span style=\"margin: 0\")\n    text(\"b\")\n"},
    {"dropped font leaves its content", "yes", "auto",
     "<p>a<font color=\"red\">b<font size=\"1\">c</font></font>d</p>",
     "start(p)\n  text(\"a\")\n  text(\"b\")\n  text(\"c\")\n  text(\"d\")\n"},
    {"the sibling after a dropped empty font is cleaned inside too", "yes", "auto",
     "<font></font><div>a<center>z</center></div>",
     "start(div)\n  text(\"a\")\n  text(\"z\")\n  start(br)\n"},
    {"paragraph holding only a size 6 font becomes h1", "no", "auto",
     "<p><font size=\"6\">big</font></p>", "start(h1)\n  text(\"big\")\n"},
    {"paragraph holding only a size 2 font gets 80%", "no", "auto",
     "<p><font size=\"2\">small</font></p>",
     "start(p style=\"font-size: 80%\")\n  text(\"small\")\n"},
    {"size 44 is not a heading size", "no", "auto", "<p><font size=\"44\">x</font></p>",
     "start(p style=\"font-size: 120%\")\n  text(\"x\")\n"},
    {"align becomes text-align in lower case", "no", "auto", "<p align=\"CENTER\">x</p>",
     "start(p style=\"text-align: center\")\n  text(\"x\")\n"},
    {"caption keeps its align", "no", "auto", "<table><caption align=\"top\">c</caption></table>",
     "start(table)\n  start(caption align=\"top\")\n    text(\"c\")\n"},
    {"table and row keep their align", "no", "auto",
     "<table align=\"left\"><tr align=\"right\"><td align=\"center\">c</td></tr></table>",
     "start(table align=\"left\")\n  start(tr align=\"right\")\n    start(td align=\"center\")\n"
     "      text(\"c\")\n"},
    {"only bold child becomes font-weight beside the alignment", "no", "auto",
     "<div align=\"right\"><b>x</b></div>",
     "start(div style=\"font-weight: bold; text-align: right\")\n  text(\"x\")\n"},
    {"only italic child becomes font-style", "no", "auto", "<h2><i>x</i></h2>",
     "start(h2 style=\"font-style: italic\")\n  text(\"x\")\n"},
    {"the child's class and style are merged into the parent", "no", "auto",
     "<p class=\"a\"><b class=\"k\" style=\"color: red\">x</b></p>",
     "start(p style=\"color: red; font-weight: bold\" class=\"a k\")\n  text(\"x\")\n"},
    {"the parent's declarations win over the child's", "no", "auto",
     "<p style=\"font-weight: normal\"><b style=\"font-weight: 900; color: red\">x</b></p>",
     "start(p style=\"color: red; font-weight: normal\")\n  text(\"x\")\n"},
    {"a bold child among others stays", "no", "auto", "<p><b>x</b>y</p>",
     "start(p)\n  start(b)\n    text(\"x\")\n  text(\"y\")\n"},
    {"bold inside italic inside a paragraph collapses one level at a time", "no", "auto",
     "<p><i><b>x</b></i></p>",
     "start(p style=\"font-style: italic; font-weight: bold\")\n  text(\"x\")\n"},
    {"nested list collapses to the inner list", "no", "auto",
     "<ul><li><ul><li>a</li><li>b</li></ul></li></ul>",
     "start(ul)\n  start(li)\n    text(\"a\")\n  start(li)\n    text(\"b\")\n"},
    {"lists of different kinds do not collapse", "no", "auto",
     "<ul><li><ol><li>a</li></ol></li></ul>",
     "start(ul)\n  start(li)\n    start(ol)\n      start(li)\n        text(\"a\")\n"},
    {"collapsed list continues the list before it and the walk goes on", "no", "auto",
     "<ol><li>x</li></ol><ol><li><ol><li>y</li></ol></li></ol><center>z</center>",
     "start(ol)\n  start(li)\n    text(\"x\")\n    start(ol)\n      start(li)\n        "
     "text(\"y\")\nstart(div style=\"text-align: center\")\n  text(\"z\")\n"},
    {"list with only an inferred item becomes an indented div", "no", "auto",
     "<ul><li _implicit=\"\">x</li></ul>",
     "start(div style=\"margin-left: 2em\")\n  text(\"x\")\n"},
    {"dir with only an inferred item becomes an indented div", "no", "auto",
     "<dir><li _implicit=\"\">x</li></dir>",
     "start(div style=\"margin-left: 2em\")\n  text(\"x\")\n"},
    {"list with one written item stays", "no", "auto", "<ul><li>x</li></ul>",
     "start(ul)\n  start(li)\n    text(\"x\")\n"},
    {"nested divs merge and the inner attributes move out", "no", "auto",
     "<div style=\"color: red\"><div id=\"b\" class=\"k\" title=\"t\" "
     "style=\"margin: 0\">x</div></div>",
     "start(div class=\"k\" style=\"color: red; margin: 0\" id=\"b\" title=\"t\")\n  "
     "text(\"x\")\n"},
    {"a moved attribute replaces the outer one in its place", "no", "auto",
     "<div title=\"outer\" lang=\"en\"><div title=\"inner\">x</div></div>",
     "start(div title=\"inner\" lang=\"en\")\n  text(\"x\")\n"},
    {"nested divs that both have an id stay apart", "no", "auto",
     "<div id=\"a\"><div id=\"b\">x</div></div>",
     "start(div id=\"a\")\n  start(div id=\"b\")\n    text(\"x\")\n"},
    {"merge-divs yes drops the inner attributes", "no", "yes",
     "<div style=\"color: red\"><div id=\"b\" class=\"k\" title=\"t\" "
     "style=\"margin: 0\">x</div></div>",
     "start(div class=\"k\" style=\"color: red; margin: 0\")\n  text(\"x\")\n"},
    {"merge-divs no keeps nested divs", "no", "no", "<div><div>x</div></div>",
     "start(div)\n  start(div)\n    text(\"x\")\n"},
    {"a centred div inside a div merges", "no", "auto", "<div><center>x</center></div>",
     "start(div style=\"text-align: center\")\n  text(\"x\")\n"},
};

// Dropped and collapsed elements make the walk continue from a changed tree, which is why some
// cases put more markup behind them: a center after a removed font or list must still be
// converted.
TEST(CleanPresentation, ConvertsPresentationalMarkup) {
  for (const ConversionCase& c : kConversions) {
    CleanerRun run({{"drop-font-tags", c.dropFontTags}, {"merge-divs", c.mergeDivs}});
    run.build(page(c.body));
    cleanPresentation(test::cleanerOf(run.doc()));
    EXPECT_EQ(run.body(), c.expected) << c.name;
    EXPECT_TRUE(run.reports().empty()) << c.name;
  }
}

// The size is a string because signs, missing digits and stray characters are part of what is
// tested.
struct SizeCase {
  const char* size;
  const char* style;  // the span's style, empty for none
};

// An unsigned size is judged by its first character, so 10 counts as 1 and gives 70%. Signed sizes
// are powers cut to whole percent: -3 is 0.8 cubed, 51.2%, giving 51%, and +3 is 1.2 cubed,
// 172.8%, giving 172%. Beyond the sixth step, or with no digit after a minus, only smaller or
// larger is left. A leading x is treated like a plus, so x3 equals +3. Size 3 is the normal size
// and, like an empty value, gives no declaration.
constexpr SizeCase kSizes[] = {
    {"0", "font-size: 60%"},     {"1", "font-size: 70%"},
    {"2", "font-size: 80%"},     {"3", ""},
    {"4", "font-size: 120%"},    {"5", "font-size: 150%"},
    {"6", "font-size: 200%"},    {"10", "font-size: 70%"},
    {"-0", "font-size: 100%"},   {"-1", "font-size: 80%"},
    {"-2", "font-size: 64%"},    {"-3", "font-size: 51%"},
    {"-4", "font-size: 40%"},    {"-5", "font-size: 32%"},
    {"-6", "font-size: 26%"},    {"-9", "font-size: smaller"},
    {"-", "font-size: smaller"}, {"+0", "font-size: 100%"},
    {"+1", "font-size: 120%"},   {"+2", "font-size: 144%"},
    {"+3", "font-size: 172%"},   {"+4", "font-size: 207%"},
    {"+5", "font-size: 248%"},   {"+6", "font-size: 298%"},
    {"+7", "font-size: larger"}, {"x3", "font-size: 172%"},
    {"7", "font-size: larger"},  {"", ""},
};

// The text a beside the font keeps it from being the div's only child; otherwise its style could
// end up on the div and no span would remain to check. A size without a declaration must give a
// span with no style attribute at all, not an empty one.
TEST(CleanPresentation, MapsFontSizesToRelativeSizes) {
  for (const SizeCase& c : kSizes) {
    CleanerRun run;
    run.build(page("<div>a<font size=\"" + std::string(c.size) + "\">b</font></div>"));
    cleanPresentation(test::cleanerOf(run.doc()));
    const std::string span =
        *c.style ? "start(span style=\"" + std::string(c.style) + "\")" : "start(span)";
    EXPECT_EQ(run.body(), "start(div)\n  text(\"a\")\n  " + span + "\n    text(\"b\")\n")
        << "size " << c.size;
  }
}

// The color shows that only the size is absorbed by the heading level, while the font's other
// declarations move to the heading.
TEST(CleanPresentation, ParagraphsOfLargeFontsBecomeHeadings) {
  // The level is 7 minus the size, so 6 gives h1 and 4 gives h3. The size must match as a whole:
  // 44 in the table above stays a paragraph with 120%, although its first digit is 4.
  constexpr struct {
    const char* size;
    const char* element;
  } kHeadings[] = {{"6", "h1"}, {"5", "h2"}, {"4", "h3"}};
  for (const auto& c : kHeadings) {
    CleanerRun run;
    run.build(page("<p><font size=\"" + std::string(c.size) + "\" color=\"red\">x</font></p>"));
    cleanPresentation(test::cleanerOf(run.doc()));
    EXPECT_EQ(run.body(),
              "start(" + std::string(c.element) + " style=\"color: red\")\n  text(\"x\")\n")
        << c.size;
  }
}

}  // namespace
}  // namespace quarv
