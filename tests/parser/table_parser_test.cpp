// Tables: inferred rows and cells, content moved out in front of the table,
// row groups and column groups, and the inline context of cells.
#include <gtest/gtest.h>

#include "content_parser_support.h"

namespace quarv {
namespace {

using test::ContentCase;
using test::expectContentCases;

// An inferred row is reported at the cell that needed it. A row without cells is given an empty
// td.
TEST(TableParser, InfersMissingRowsAndCells) {
  expectContentCases({
      {"<table><td>x</table>", R"(table(tr(td("x"))))", {"3:8 Warning: missing <tr>"}},
      {"<table><tr></tr></table>", R"(table(tr(td)))", {"3:12 Warning: missing <td>"}},
      {"<table><tbody><td>a</tbody></table>",
       R"(table(tbody(tr(td("a")))))",
       {"3:15 Warning: missing <tr>"}},
      // A table start tag outside a cell ends the table before it; the
      // empty one goes. Text between the two stays between them.
      {"<table><table><tr><td>x</table>",
       R"(table(tr(td("x"))))",
       {"3:1 Warning: missing </table> before <table>", "3:1 Warning: trimming empty <table>"}},
      {"<table><tr><td>a</td><table><tr><td>b</table>",
       R"(table(tr(td("a"))) table(tr(td("b"))))",
       {"3:1 Warning: missing </table> before <table>"}},
      {"<table><tbody><tr><td>a</td></tr><table><tr><td>b</table>",
       R"(table(tbody(tr(td("a")))) table(tr(td("b"))))",
       {"3:1 Warning: missing </table> before <table>"}},
  });
}

// Moved content keeps its order in front of the table, and the report names the position of the
// table, row or group it was found in. In the first case the row end tag at column 38 is dropped
// inside the moved paragraph; the next row start tag ends that paragraph and goes on in the same
// table. In the second case the dropped table end tag leaves the table open, so "y" joins the
// paragraph and the end tag is reported as missing.
TEST(TableParser, MovesStrayContentInFrontOfTheTable) {
  expectContentCases({
      {"<table><tr><td>a</td></tr>text<p>para</tr><tr><td>b</table>",
       R"("text" p("para") table(tr(td("a")) tr(td("b"))))",
       {"3:1 Warning: plain text isn't allowed in <table> elements",
        "3:1 Warning: <p> isn't allowed in <table> elements",
        "3:38 Warning: discarding unexpected </tr>"}},
      // The table end tag does not end the moved paragraph.
      {"<table><tr><td>a</td></tr><p>x</table>y</p>",
       R"(p("x" "y") table(tr(td("a"))))",
       {"3:1 Warning: <p> isn't allowed in <table> elements",
        "3:31 Warning: discarding unexpected </table>", "3:1 Warning: missing </table>"}},
      {"<table><tr>x<td>a</table>",
       R"("x" table(tr(td("a"))))",
       {"3:8 Warning: plain text isn't allowed in <tr> elements"}},
      {"<table><tbody>x<tr><td>a</table>",
       R"("x" table(tbody(tr(td("a")))))",
       {"3:8 Warning: plain text isn't allowed in <tbody> elements"}},
  });
}

// The caption tag is lost but its text is not: "c" is then treated as stray text and moved, which
// makes two reports at the row. A tbody end tag without an open tbody does not end the table.
TEST(TableParser, RowsDropWhatIsNotACell) {
  expectContentCases({
      {"<table><tr><td>a</td><caption>c</tr></table>",
       R"("c" table(tr(td("a"))))",
       {"3:8 Warning: <caption> isn't allowed in <tr> elements",
        "3:8 Warning: plain text isn't allowed in <tr> elements"}},
      {"<table><tr><td>a</tr></tbody></table>",
       R"(table(tr(td("a"))))",
       {"3:22 Warning: discarding unexpected </tbody>"}},
  });
}

// Row groups and column groups may end without an end tag and without a report; an unclosed
// caption is reported. In the last case the inner table stands in an open cell, so it nests, and
// "y" goes on in the outer cell.
TEST(TableParser, GroupsAndCaptions) {
  expectContentCases({
      {"<table><thead><tr><td>h<tbody><tr><td>b</table>",
       R"(table(thead(tr(td("h"))) tbody(tr(td("b")))))",
       {}},
      {"<table><colgroup><col><col></colgroup><tr><td>a</table>",
       R"(table(colgroup(col col) tr(td("a"))))",
       {}},
      {"<table><colgroup><col><tr><td>a</table>", R"(table(colgroup(col) tr(td("a"))))", {}},
      {"<table><caption>c<tr><td>a</table>",
       R"(table(caption("c") tr(td("a"))))",
       {"3:8 Warning: missing </caption> before <tr>"}},
      {"<table><tr><td><table><tr><td>x</table>y</table>",
       R"(table(tr(td(table(tr(td("x"))) "y"))))",
       {}},
  });
}

// The form gets an inferred cell, and the cell tags inside it are dropped while their text stays
// in the form. The cell is reported as a missing td but comes out as a th, the kind of the last
// dropped tag.
TEST(TableParser, AFormInARowGetsTheCell) {
  expectContentCases(
      {{"<table><tr><form><td>a<th>b</table>",
        R"(table(tr(th(form("a" "b")))))",
        {"3:12 Warning: missing <td>", "3:18 Warning: discarding unexpected <td>",
         "3:23 Warning: discarding unexpected <th>", "3:12 Warning: missing </form>"}}});
  // A form end tag with no open form is an error, not a warning, and the rows after it are read as
  // usual.
  expectContentCases({{"<table></form><tr><td>a</table>",
                       R"(table(tr(td("a"))))",
                       {"3:8 Error: discarding unexpected </form>"}}});
}

// Unlike in a list item, an open b is not opened again in the next cell or inside the table.
TEST(TableParser, InlineElementsDoNotCrossCellOrTableBoundaries) {
  expectContentCases({
      {"<table><tr><td><b>a<td>b</table>",
       R"(table(tr(td(b("a")) td("b"))))",
       {"3:16 Warning: missing </b> before <td>"}},
      {"<b>x<table><tr><td>y</table>",
       R"(b("x") table(tr(td("y"))))",
       {"3:1 Warning: missing </b> before <table>"}},
  });
}

// The title leaves the row entirely and is added after the title the page already has, so the head
// ends up with two.
TEST(TableParser, HeadContentMovesToTheHead) {
  const test::ParsedContent parsed =
      test::parseContent("<table><tr><td>a</td><title>x</title></tr></table>");
  EXPECT_EQ(parsed.body, R"(table(tr(td("a"))))");
  EXPECT_EQ(parsed.head, R"(title("t") title("x"))");
  EXPECT_EQ(parsed.reports,
            std::vector<std::string>{"3:8 Warning: <title> isn't allowed in <tr> elements"});
}

}  // namespace
}  // namespace quarv
