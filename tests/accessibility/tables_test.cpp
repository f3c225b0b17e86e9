/*
 * Checks the table findings: missing headers, spans, captions, summaries, header abbreviations and
 * tables that may be layout. Most cases go through bodyFindings and compare all findings in the
 * "[5." group, so one table can show several at once, with the header verdict last. The checker
 * carries its scan count, the headers seen and the caption from one table to the next, so in a
 * document with two tables the first can change what the second reports. Values that parsing would
 * trim are set on nodes built by hand.
 */
#include <gtest/gtest.h>

#include <string>

#include "access_fixture.h"
#include "document/document.h"
#include "lexer/node_ops.h"

namespace quarv::test {
namespace {

// Each row has its own priority, because the same table gives different findings at different
// priorities. The snippet is a pointer that does not own its text.
struct Case {
  const char* priority;
  const char* snippet;
  Lines expected;
};

const std::string kAll = "[5.1.2.1]: data <table> missing row/column headers (all).";
const std::string kOneColumn = "[5.1.2.2]: data <table> missing row/column headers (1 col).";
const std::string kOneRow = "[5.1.2.3]: data <table> missing row/column headers (1 row).";
const std::string kColumnMarkup = "[5.2.1.1]: data <table> may require markup (column headers).";
const std::string kRowMarkup = "[5.2.1.2]: data <table> may require markup (row headers).";
const std::string kLinearize = "[5.3.1.1]: verify layout tables linearize properly.";
const std::string kLayoutMarkup = "[5.4.1.1]: invalid markup used in layout <table>.";
const std::string kNoSummary = "[5.5.1.1]: <table> missing summary.";
const std::string kNoCaption = "[5.5.2.1]: <table> missing <caption>.";

// Two rows of two data cells without any header: at priority 1 a table with these rows draws the
// verdict kAll and nothing else.
constexpr const char* kDataRows = "<tr><td>1</td><td>2</td></tr><tr><td>3</td><td>4</td></tr>";

// The prefix "[5." lets through the whole table group, so a row must list everything its table
// causes, in order, and not only the finding it is about.
void expectCases(const Case* begin, const Case* end) {
  for (const Case* c = begin; c != end; ++c)
    EXPECT_EQ(bodyFindings(c->priority, c->snippet, {"[5."}), c->expected)
        << "priority " << c->priority << ": " << c->snippet;
}

// The last case shows what counts as an empty header: text wrapped in a b element is not seen, so
// two bold headers are judged like two blank ones. At priority 2 a proper header row also brings
// the finding for markup in a layout table.
TEST(AccessTables, HeaderVerdictsAfterTwoScans) {
  const Case cases[] = {
      // No header cell anywhere: both scans made, nothing found.
      {"1",
       "<table><tr><td>1</td><td>2</td></tr><tr><td>3</td><td>4</td></tr></table>",
       {finding(3, 1, kAll)}},
      // A first row of non-empty headers: one scan, no verdict, but header
      // cells in what may be a layout table.
      {"1",
       "<table><tr><th>Month</th><th>Total</th></tr><tr><td>Jan</td><td>5</td></tr></table>",
       {}},
      {"2",
       "<table><tr><th>Month</th><th>Total</th></tr><tr><td>Jan</td><td>5</td></tr></table>",
       {finding(3, 1, kNoCaption), finding(3, 1, kLayoutMarkup)}},
      // Every row starts with a header.
      {"1", "<table><tr><th>Jan</th><td>5</td></tr><tr><th>Feb</th><td>6</td></tr></table>", {}},
      // Some rows, at least two, start with a header.
      {"1",
       "<table><tr><th>A</th><td>1</td></tr><tr><th>B</th><td>2</td></tr>"
       "<tr><td>C</td><td>3</td></tr></table>",
       {finding(3, 1, kOneRow)}},
      // Only one row of several starts with a header.
      {"1",
       "<table><tr><th>A</th><td>1</td></tr><tr><td>B</td><td>2</td></tr></table>",
       {finding(3, 1, kAll)}},
      // A first row mixing two headers with a data cell.
      {"1",
       "<table><tr><th>A</th><th>B</th><td>x</td></tr><tr><td>1</td><td>2</td><td>3</td></tr>"
       "</table>",
       {finding(3, 1, kOneColumn)}},
      // Empty headers do not count.
      {"1",
       "<table><tr><th></th><th></th></tr><tr><td>1</td><td>2</td></tr></table>",
       {finding(3, 1, kAll)}},
      {"1",
       "<table><tr><th><b>A</b></th><th><b>B</b></th></tr><tr><td>1</td><td>2</td></tr></table>",
       {finding(3, 1, kAll)}},
  };
  expectCases(std::begin(cases), std::end(cases));
}

TEST(AccessTables, OnlyTheTableThatMakesTheSecondScanGetsAVerdict) {
  const std::string table = std::string("<table>") + kDataRows + "</table>";
  EXPECT_EQ(bodyFindings("1", table + "\n" + table, {"[5."}), Lines{finding(3, 1, kAll)});
  // A first table with a header row makes one scan and sets the column
  // headers; the second table's verdict still sees them.
  const std::string headed =
      "<table><tr><th>Month</th><th>Total</th></tr><tr><td>Jan</td><td>5</td></tr></table>";
  EXPECT_EQ(bodyFindings("1", headed + "\n" + table, {"[5."}), Lines{});
}

// A caption counts only if its text is directly inside it, so one in bold is reported as missing.
// Caption and summary findings come before the header verdict. The strings are locals that outlive
// the table, which keeps their c_str() pointers valid.
TEST(AccessTables, CaptionsFromPriorityTwo) {
  const std::string rows = kDataRows;
  const std::string captioned = "<table><caption>Sales</caption>" + rows + "</table>";
  const std::string blank = "<table><caption><b>Sales</b></caption>" + rows + "</table>";
  const Case cases[] = {
      {"1", captioned.c_str(), {finding(3, 1, kAll)}},
      {"2", captioned.c_str(), {finding(3, 1, kAll)}},
      {"2", blank.c_str(), {finding(3, 1, kNoCaption), finding(3, 1, kAll)}},
      {"3", captioned.c_str(), {finding(3, 1, kNoSummary), finding(3, 1, kAll)}},
  };
  expectCases(std::begin(cases), std::end(cases));
  // The check leaves the caption behind in the document's accessibility state, as text and byte
  // length, here "Sales" and 5. It has to run before these fields can be read.
  AccessRun run("2");
  run.parseBody(captioned);
  run.check();
  EXPECT_STREQ(run.doc()->accessibility.captionText, "Sales");
  EXPECT_EQ(run.doc()->accessibility.captionLength, 5);
}

// A table with a single row gets the advice about linearizing from priority 2 on, between the
// caption finding and the header verdict. The summary in the last case only keeps the missing
// summary finding away at priority 3.
TEST(AccessTables, OneRowTablesMayBeLayout) {
  const Case cases[] = {
      {"1", "<table><tr><td>Layout</td></tr></table>", {finding(3, 1, kAll)}},
      {"2",
       "<table><tr><td>Layout</td></tr></table>",
       {finding(3, 1, kNoCaption), finding(3, 1, kLinearize), finding(3, 1, kAll)}},
      {"3",
       "<table summary=\"Page layout\"><tr><td>Layout</td></tr></table>",
       {finding(3, 1, kNoCaption), finding(3, 1, kLinearize), finding(3, 1, kAll)}},
  };
  expectCases(std::begin(cases), std::end(cases));
}

TEST(AccessTables, SummariesAtPriorityThree) {
  const std::string rows = kDataRows;
  struct SummaryCase {
    // Pasted straight after "<table", so a value that is not empty must begin with a space.
    std::string summary;  // the attribute as written
    Lines expected;
  };
  // Placeholder text is recognised when the words summary and table both occur, in any mix of case
  // as "Summary of this TABLE" shows. "A summary" has only one of them and passes.
  const SummaryCase cases[] = {
      {"", {finding(3, 1, kNoSummary)}},
      {" summary=\"Sales by month\"", {}},
      {" summary=\"Summary of this TABLE\"",
       {finding(3, 1, "[5.5.1.6]: <table> summary invalid (placeholder text).")}},
      {" summary=\"A summary\"", {}},
      // Empty, or white space that the scanner trims away: no value.
      {" summary=\"\"", {finding(3, 1, "[5.5.1.2]: <table> summary invalid (null).")}},
      {" summary=\"  \"", {finding(3, 1, "[5.5.1.2]: <table> summary invalid (null).")}},
      {" summary", {finding(3, 1, "[5.5.1.2]: <table> summary invalid (null).")}},
  };
  for (const SummaryCase& c : cases) {
    const std::string snippet = "<table" + c.summary + ">" + rows + "</table>";
    EXPECT_EQ(bodyFindings("3", snippet, {"[5.5.1."}), c.expected) << snippet;
    EXPECT_EQ(bodyFindings("2", snippet, {"[5.5.1."}), Lines{}) << snippet;
  }
}

// The value is a real space, which parsing would have trimmed, so it gets the number for spaces
// and not the one for null. The table has a row because one without content is treated
// differently, as the next test shows.
TEST(AccessTables, SummariesOfWhiteSpaceBuiltByHand) {
  AccessRun run("3");
  run.parseBody("<p>x</p>");
  Node* table =
      run.add(run.element(TagId::Table, {{"summary", " "}}, 9, 1), {run.element(TagId::Tr)});
  run.add(run.body(), {table});
  EXPECT_EQ(run.check({"[5.5.1."}),
            Lines{finding(9, 1, "[5.5.1.3]: <table> summary invalid (spaces).")});
}

// Without children the table takes a different course at each priority. At 1 it gets no header
// verdict, at 2 just the caption finding, and at 3 the summary is judged and the verdict given,
// but no caption is asked for.
TEST(AccessTables, ATableWithoutContent) {
  struct EmptyCase {
    const char* priority;
    Lines expected;
  };
  const EmptyCase cases[] = {
      {"3",
       {finding(9, 1, "[5.5.1.6]: <table> summary invalid (placeholder text)."),
        finding(9, 1, kAll)}},
      {"2", {finding(9, 1, kNoCaption)}},
      {"1", {}},
  };
  for (const EmptyCase& c : cases) {
    AccessRun run(c.priority);
    run.parseBody("<p>x</p>");
    run.add(run.body(), {run.element(TagId::Table, {{"summary", "Summary table"}}, 9, 1)});
    EXPECT_EQ(run.check({"[5."}), c.expected) << c.priority;
  }
}

// Only th cells count, and only with a span that is a number above 1: rowspan "1" and "x" are both
// ignored. If one cell spans both ways, the row finding comes before the column finding.
TEST(AccessTables, SpannedHeadersMayNeedMarkup) {
  const Case cases[] = {
      {"1",
       "<table><tr><th rowspan=\"2\">A</th><td>1</td></tr><tr><td>2</td></tr></table>",
       {finding(3, 1, kRowMarkup)}},
      {"1",
       "<table><tr><th colspan=\"2\">Head</th></tr><tr><td>1</td><td>2</td></tr></table>",
       {finding(3, 1, kColumnMarkup)}},
      {"1",
       "<table><tr><td>x</td><th colspan=\"3\">Head</th></tr><tr><td>1</td></tr></table>",
       {finding(3, 1, kColumnMarkup)}},
      {"1",
       "<table><tr><th rowspan=\"2\" colspan=\"2\">A</th></tr><tr><td>1</td></tr></table>",
       {finding(3, 1, kRowMarkup), finding(3, 1, kColumnMarkup)}},
      // Only the first row's column spans count; row spans in every row.
      {"1", "<table><tr><td>x</td></tr><tr><th colspan=\"2\">A</th></tr></table>", {}},
      {"1",
       "<table><tr><td>x</td></tr><tr><th rowspan=\"2\">A</th></tr></table>",
       {finding(3, 1, kRowMarkup)}},
      {"1", "<table><tr><th rowspan=\"1\">A</th></tr><tr><td>1</td></tr></table>", {}},
      {"1", "<table><tr><td rowspan=\"2\">A</td></tr><tr><td>1</td></tr></table>", {}},
      {"1", "<table><tr><th rowspan=\"x\">A</th></tr><tr><td>1</td></tr></table>", {}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(bodyFindings(c.priority, c.snippet, {"[5.2."}), c.expected) << c.snippet;
}

TEST(AccessTables, EachSpanFindingWritesTheTableHelp) {
  // The expected help is compared byte for byte, including the blanks at the ends of some lines.
  // An editor that strips trailing white space would break the test.
  const std::string help =
      " \n"
      "      - First, search left from the cell's position to find row header cells.\n"
      "      - Then search upwards to find column header cells.\n"
      "      - The search in a given direction stops when the edge of the table is\n"
      "        reached or when a data cell is found after a header cell.\n"
      "      - Row headers are inserted into the list in the order they appear in\n"
      "        the table. \n"
      "      - For left-to-right tables, headers are inserted from left to right.\n"
      "      - Column headers are inserted after row headers, in \n"
      "        the order they appear in the table, from top to bottom. \n"
      "      - If a header cell has the headers attribute set, then the headers \n"
      "        referenced by this attribute are inserted into the list and the \n"
      "        search stops for the current direction.\n"
      "        TD cells that set the axis attribute are also treated as header cells.\n"
      " \n";
  // The cell spans rows and columns, which makes two findings, so the help is expected twice after
  // a single heading for the whole check.
  AccessRun run("1");
  run.parseBody(
      "<table><tr><th rowspan=\"2\" colspan=\"2\">A</th></tr><tr><td>1</td></tr></table>");
  run.check();
  std::string text = run.generalText();
  // Carriage returns are removed so that the comparison does not depend on the line ending used
  // for output.
  std::erase(text, '\r');
  EXPECT_EQ(text, "\nAccessibility Checks: Version 0.1\n\n" + help + help);
}

// The limit is measured in bytes of text directly in the cell: 16 are reported, 15 are not, and
// text inside a b element is not measured. An abbr without a value is reported even for the short
// "Total". The table and row tags take 11 characters, so the cell stands at column 12.
TEST(AccessTables, LongHeadersMayNeedAbbreviationsAtPriorityThree) {
  struct AbbrCase {
    const char* cell;
    Lines expected;
  };
  const AbbrCase cases[] = {
      {"<th>Quarterly revenue</th>",
       {finding(3, 12, "[5.6.1.1]: <table> may require header abbreviations.")}},
      {"<th abbr=\"Revenue\">Quarterly revenue</th>", {}},
      {"<th>Sixteen bytes ok</th>",
       {finding(3, 12, "[5.6.1.1]: <table> may require header abbreviations.")}},
      {"<th>Fifteen bytes!!</th>", {}},
      {"<th abbr=\"\">Total</th>",
       {finding(3, 12, "[5.6.1.2]: <table> header abbreviations invalid (null).")}},
      {"<th abbr>Quarterly revenue</th>",
       {finding(3, 12, "[5.6.1.2]: <table> header abbreviations invalid (null).")}},
      {"<th><b>Quarterly revenue</b></th>", {}},
  };
  for (const AbbrCase& c : cases) {
    const std::string snippet = "<table><tr>" + std::string(c.cell) + "</tr></table>";
    EXPECT_EQ(bodyFindings("3", snippet, {"[5.6."}), c.expected) << snippet;
    EXPECT_EQ(bodyFindings("2", snippet, {"[5.6."}), Lines{}) << snippet;
  }
}

// A single space as abbr has its own number, distinct from an empty value. The tree is built from
// the inside out: the cell with its text, then the row, the table and the body.
TEST(AccessTables, AbbreviationsOfWhiteSpaceBuiltByHand) {
  AccessRun run("3");
  run.parseBody("<p>x</p>");
  Node* th =
      run.add(run.element(TagId::Th, {{"abbr", " "}}, 9, 5), {run.text("Quarterly revenue")});
  run.add(run.body(),
          {run.add(run.element(TagId::Table), {run.add(run.element(TagId::Tr), {th})})});
  EXPECT_EQ(run.check({"[5.6."}),
            Lines{finding(9, 5, "[5.6.1.3]: <table> header abbreviations invalid (spaces).")});
}

}  // namespace
}  // namespace quarv::test
