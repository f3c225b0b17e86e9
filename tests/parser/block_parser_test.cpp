// Block containers: wrappers inferred for stray items, end tags turned into
// elements, head content moved away, and the inline context of objects.
#include <gtest/gtest.h>

#include "content_parser_support.h"

namespace quarv {
namespace {

using test::ContentCase;
using test::expectContentCases;

// The list opens at the stray li's own position, 3:6 after the five characters of <div>, and the
// container's end tag closes it. The div is also reported as unclosed, though the list ends up
// inside it; the td is not.
TEST(BlockParser, StrayListItemsGetAListInsideTheBlock) {
  expectContentCases({
      {"<div><li>a</div>",
       R"(div(ul(li("a"))))",
       {"3:1 Warning: missing </div> before <li>", "3:6 Warning: inserting implicit <ul>",
        "3:6 Warning: missing </ul> before </div>"}},
      {"<table><tr><td><li>a</td></table>",
       R"(table(tr(td(ul(li("a"))))))",
       {"3:16 Warning: inserting implicit <ul>", "3:16 Warning: missing </ul> before </td>"}},
  });
}

// An empty p would not show in the tree with default options, so the </p> case runs in its own
// call with drop-empty-paras off.
TEST(BlockParser, BreakAndParagraphEndTagsBecomeElements) {
  expectContentCases({{"<div>a </br>b</div>", R"(div("a" br "b"))", {}}});
  expectContentCases(
      {{"<div>a</p>b</div>", R"(div("a" p "b"))", {"3:7 Warning: inserting implicit <p>"}}},
      {{"drop-empty-paras", "no"}});
}

// </div> closes the open p silently, leaving b outside. </body> closes neither div: b still lands
// in the inner one, and both are reported missing at the end, inner first.
TEST(BlockParser, EndTagsOfEnclosingElementsEndTheBlock) {
  expectContentCases({
      {"<div><p>a</div>b", R"(div(p("a")) "b")", {}},
      {"<div><div>a</body>b",
       R"(div(div("a" "b")))",
       {"3:6 Warning: missing </div>", "3:1 Warning: missing </div>"}},
  });
}

// Losing its param leaves the div empty, so it is trimmed too and the expected body is an empty
// string.
TEST(BlockParser, KeepsParamsAndAreasOnlyWhereTheyBelong) {
  expectContentCases({
      {R"(<object><param name="a">x</object>)", R"(object(param[name="a"] "x"))", {}},
      {R"(<div><param name="a"></div>)",
       "",
       {"3:6 Warning: discarding unexpected <param>", "3:1 Warning: trimming empty <div>"}},
      {R"(<map name="m"><area href="x"><p>a</map>)", R"(map[name="m"](area[href="x"] p("a")))", {}},
      {R"(<div>x<area href="x"></div>)",
       R"(div("x"))",
       {"3:7 Warning: discarding unexpected <area>"}},
  });
}

// Only the option tag goes; its text b stays in the li as a separate text node.
TEST(BlockParser, ListItemsDropFramesAndOptions) {
  expectContentCases({{"<ul><li>a<option>b</ul>",
                       R"(ul(li("a" "b")))",
                       {"3:10 Warning: discarding unexpected <option>"}}});
}

TEST(BlockParser, NestedFormsAreReportedAndKept) {
  expectContentCases({{"<form><form>x</form></form>",
                       R"(form(form("x")))",
                       {"3:7 Warning: <form> shouldn't be nested"}}});
}

TEST(BlockParser, HeadContentMovesToTheHead) {
  const test::ParsedContent parsed =
      test::parseContent(R"(<div>a<meta name="m" content="c">b</div>)");
  EXPECT_EQ(parsed.body, R"(div("a" "b"))");
  EXPECT_EQ(parsed.head, R"(title("t") meta[name="m" content="c"])");
  // The report carries the position of the enclosing div, 3:1, not that of the meta at 3:7.
  EXPECT_EQ(parsed.reports,
            std::vector<std::string>{"3:1 Warning: <meta> isn't allowed in <div> elements"});
}

// If the i leaked out of the object, z would be wrapped in it. The b is re-opened at 3:30, where w
// starts, not at the p tag.
TEST(BlockParser, InlineElementsOpenedInsideAnObjectStayThere) {
  // The i closes with the object; only the b outside it is re-opened later.
  expectContentCases(
      {{"<b>x<object><i>y</object>z<p>w",
        R"(b("x" object(i("y")) "z") p(b("w")))",
        {"3:13 Warning: missing </i> before </object>", "3:1 Warning: missing </b> before <p>",
         "3:30 Warning: inserting implicit <b>", "3:30 Warning: missing </b>"}}});
}

}  // namespace
}  // namespace quarv
