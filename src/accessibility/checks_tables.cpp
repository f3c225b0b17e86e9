// Data tables: summaries, captions, row and column headers with their
// spans and abbreviations, and layout tables. The header findings are kept
// for the whole document, so a second table starts from what the first
// one left.
#include <iterator>

#include "accessibility/access_checks.h"
#include "accessibility/access_helpers.h"
#include "accessibility/accessibility_context.h"
#include "base/reporter.h"
#include "base/string_helpers.h"
#include "config/option_store.h"
#include "lexer/node_ops.h"

namespace quarv {
namespace {

// Measured in bytes: a header of 15 passes, one of 16 calls for an abbreviation.
inline constexpr std::size_t kLongestHeader = 15;

// The reading order of header cells, written after a span finding.
constexpr const char* kTableHelpLines[] = {
    " \n",
    "      - First, search left from the cell's position to find row header cells.\n",
    "      - Then search upwards to find column header cells.\n",
    "      - The search in a given direction stops when the edge of the table is\n",
    "        reached or when a data cell is found after a header cell.\n",
    "      - Row headers are inserted into the list in the order they appear in\n",
    "        the table. \n",
    "      - For left-to-right tables, headers are inserted from left to right.\n",
    "      - Column headers are inserted after row headers, in \n",
    "        the order they appear in the table, from top to bottom. \n",
    "      - If a header cell has the headers attribute set, then the headers \n",
    "        referenced by this attribute are inserted into the list and the \n",
    "        search stops for the current direction.\n",
    "        TD cells that set the axis attribute are also treated as header cells.\n",
    " \n",
};
// Pins the number of lines, so that adding or dropping one by accident stops the build.
static_assert(std::size(kTableHelpLines) == 15);

// Writes straight to the reporter, so it must follow the reportAccess call it explains. A table
// with both kinds of span gets the text twice.
void writeTableHelp(AccessChecker* checker) {
  for (const char* line : kTableHelpLines) checker->reporter->writeText(line);
}

// A header cell with text of its own.
bool isNonEmptyHeader(AccessChecker* checker, const Node* cell) {
  return nodeIs(cell, TagId::Th) && isTextNode(cell->firstChild) &&
         !isBlank(leadingText(checker, cell->firstChild));
}

bool hasSpanOfTwoOrMore(const Node* cell, AttributeId span) {
  bool found = false;
  // Looks at every attribute, so with a repeated span one value of 2 or more is enough. A span of
  // 1 changes nothing and is ignored.
  for (const NodeAttribute* attribute = cell->attributes; attribute; attribute = attribute->next)
    if (attributeIs(attribute, span) && readNumber(attribute->value) >= 2) found = true;
  return found;
}

// Reports whether the summary attributes were seen at all.
bool judgeSummaries(AccessChecker* checker, Node* table) {
  // Also true for an empty or blank summary. Such a table has its own finding here, and
  // accessTable then does not report the summary as missing as well.
  bool seen = false;
  for (const NodeAttribute* attribute = table->attributes; attribute; attribute = attribute->next) {
    if (!attributeIs(attribute, AttributeId::Summary)) continue;
    const char* value = attribute->value;
    if (hasValue(attribute)) {
      // Both words must occur, in any order and letter case, so "Table summary" is taken for
      // placeholder text.
      if (findSubstringNoCase(value, "summary") && findSubstringNoCase(value, "table"))
        reportAccess(checker, table, AccessCode::TableSummaryPlaceholder);
      seen = true;
    }
    if (value && *value) {
      // The value is not empty here, so blank means that it consists of white space only.
      if (isBlank(value)) {
        reportAccess(checker, table, AccessCode::TableSummarySpaces);
        seen = true;
      }
    } else {
      reportAccess(checker, table, AccessCode::TableSummaryNull);
      seen = true;
    }
  }
  return seen;
}

void judgeCaption(AccessChecker* checker, Node* table) {
  AccessibilityState& state = accessState(checker);
  const Node* caption = table->firstChild;
  // The caption must be the table's first child and must itself begin with text; any other
  // arrangement is reported as a missing caption.
  if (nodeIs(caption, TagId::Caption) && isTextNode(caption->firstChild)) {
    const char* text = leadingText(checker, caption->firstChild);
    if (!isBlank(text)) {
      // Keeps the text and its length in the shared state, where the caption of a later table
      // replaces them.
      state.captionLength = int32_t(copyStringTo(state.captionText, text));
      return;
    }
  }
  reportAccess(checker, table, AccessCode::TableMissingCaption);
}

// Finds a row only as the first child or right after a leading caption. A table that opens with
// thead or tbody gives null, and accessTable then makes no header scan for it.
Node* firstRowOf(const Node* table) {
  Node* first = table->firstChild;
  if (nodeIs(first, TagId::Tr)) return first;
  if (nodeIs(first, TagId::Caption) && nodeIs(first->next, TagId::Tr)) return first->next;
  return nullptr;
}

void scanColumnHeaders(AccessChecker* checker, const Node* row) {
  AccessibilityState& state = accessState(checker);
  // Counted before the early return, because reportHeaderVerdict depends on the number of scans
  // made and not on what they found.
  ++state.headerScans;
  // A first row that does not open with a th is not examined further, even if it has a th later
  // on.
  if (!nodeIs(row->firstChild, TagId::Th)) return;
  state.headerCellSeen = true;
  bool mixed = false;
  int headers = 0;
  for (const Node* cell = row->firstChild; cell; cell = cell->next) {
    if (!nodeIs(cell, TagId::Th))
      mixed = true;
    else if (isNonEmptyHeader(checker, cell))
      ++headers;
  }
  // A row of th, th, td gives partial headers, and th, th gives full ones. A single filled th
  // beside a td sets neither flag, as more than one is needed.
  if (mixed && headers > 1) state.partialColumnHeaders = true;
  if (!mixed && headers > 0) state.columnHeaders = true;
}

void scanRowHeaders(AccessChecker* checker, const Node* firstRow) {
  AccessibilityState& state = accessState(checker);
  ++state.headerScans;
  int rows = 0;
  int headed = 0;
  // Counts each sibling from the first row on, whatever its tag, so a node that is not a row also
  // keeps headed below rows.
  for (const Node* row = firstRow; row; row = row->next) {
    ++rows;
    if (!nodeIs(row->firstChild, TagId::Th)) continue;
    state.headerCellSeen = true;
    if (isNonEmptyHeader(checker, row->firstChild)) ++headed;
  }
  // Since firstRow is not null, rows is at least 1 and an empty count cannot pass as fully headed.
  if (headed == rows) state.rowHeaders = true;
  // With four rows, two headed ones count as partial row headers; one alone does not.
  if (rows > 1 && headed < rows && headed > 1 && state.headerCellSeen)
    state.partialRowHeaders = true;
}

// Row spans are sought in the first cell of every row, column spans in all cells of the first row
// that has any. The shared state is not touched.
void accessHeaderMarkup(AccessChecker* checker, Node* table) {
  bool rowSpans = false;
  bool columnSpans = false;
  bool firstRow = true;
  for (const Node* row = table->firstChild; row; row = row->next) {
    if (!nodeIs(row, TagId::Tr) || !row->firstChild) continue;
    if (nodeIs(row->firstChild, TagId::Th) &&
        hasSpanOfTwoOrMore(row->firstChild, AttributeId::Rowspan))
      rowSpans = true;
    if (firstRow) {
      for (const Node* cell = row->firstChild; cell; cell = cell->next)
        if (nodeIs(cell, TagId::Th) && hasSpanOfTwoOrMore(cell, AttributeId::Colspan))
          columnSpans = true;
      // Cleared only after a row with cells, so empty rows ahead of it do not use up the turn.
      firstRow = false;
    }
  }
  if (rowSpans) {
    reportAccess(checker, table, AccessCode::TableMayRequireRowHeaders);
    writeTableHelp(checker);
  }
  if (columnSpans) {
    reportAccess(checker, table, AccessCode::TableMayRequireColumnHeaders);
    writeTableHelp(checker);
  }
}

// Counts only rows directly under the table; those inside a tbody are not included.
int countRows(const Node* table) {
  int rows = 0;
  for (const Node* child = table->firstChild; child; child = child->next)
    if (nodeIs(child, TagId::Tr)) ++rows;
  return rows;
}

// The verdict once the document has made exactly two header scans.
void reportHeaderVerdict(AccessChecker* checker, Node* table) {
  const AccessibilityState& state = accessState(checker);
  if (!state.rowHeaders) {
    // Needs all four flags to be false, so this finding never comes together with the row or
    // column one.
    if (!state.columnHeaders && !state.partialRowHeaders && !state.partialColumnHeaders)
      reportAccess(checker, table, AccessCode::TableMissingHeadersAll);
    if (state.partialRowHeaders) reportAccess(checker, table, AccessCode::TableMissingHeadersRow);
  }
  // Stands outside the row header test, so a table with full row headers can still be told that
  // its column headers are incomplete.
  if (!state.columnHeaders && state.partialColumnHeaders)
    reportAccess(checker, table, AccessCode::TableMissingHeadersColumn);
}

}  // namespace

// The order matters: the header scans fill the shared state that the layout finding and the
// verdict then read. The flags are only ever set here, not cleared, so what an earlier table set
// still counts for this one.
void accessTable(AccessChecker* checker, Node* table) {
  AccessibilityState& state = accessState(checker);
  bool summarySeen = false;
  if (atPriorityThree(checker)) {
    summarySeen = judgeSummaries(checker, table);
    // At priority three a table without children ends here, with no caption, summary or layout
    // finding. At the other levels it goes on through the checks below.
    if (!table->firstChild) {
      reportAccess(checker, table, AccessCode::TableMissingHeadersAll);
      return;
    }
  }
  if (atPriorityOneToThree(checker)) accessHeaderMarkup(checker, table);
  if (atPriorityTwoOrThree(checker)) judgeCaption(checker, table);
  if (const Node* firstRow = firstRowOf(table)) {
    scanColumnHeaders(checker, firstRow);
    // Full column headers, also those of an earlier table, make the row scan unnecessary and leave
    // the scan count one lower.
    if (!state.columnHeaders) scanRowHeaders(checker, firstRow);
  }
  // summary is obsolete in HTML5.
  if (atPriorityThree(checker) && !summarySeen && !checker->lexer->isHtml5)
    reportAccess(checker, table, AccessCode::TableMissingSummary);
  if (atPriorityTwoOrThree(checker)) {
    // A single row suggests that the table only arranges the page.
    if (countRows(table) == 1) reportAccess(checker, table, AccessCode::LayoutTableLinearize);
    if (state.headerCellSeen) reportAccess(checker, table, AccessCode::LayoutTableInvalidMarkup);
  }
  // A first table without full column headers makes both scans and gets its verdict at once. If it
  // has them, it makes one scan, and the next table with a row brings the count to 2. From the
  // third scan on no verdict is given.
  if (atPriorityOneToThree(checker) && state.headerScans == 2) reportHeaderVerdict(checker, table);
}

void accessHeaderAbbr(AccessChecker* checker, Node* th) {
  if (!atPriorityThree(checker)) return;
  bool abbreviated = false;
  for (const NodeAttribute* attribute = th->attributes; attribute; attribute = attribute->next) {
    if (!attributeIs(attribute, AttributeId::Abbr)) continue;
    const char* value = attribute->value;
    if (!value || !*value)
      reportAccess(checker, th, AccessCode::TableAbbreviationsNull);
    else if (isBlank(value))
      reportAccess(checker, th, AccessCode::TableAbbreviationsSpaces);
    // Set for an empty or blank abbr too: such a header already has a finding and is not also
    // asked for an abbreviation.
    abbreviated = true;
  }
  const std::string_view text = leadingText(checker, th->firstChild);
  if (!abbreviated && !isBlank(text.data()) && text.size() > kLongestHeader)
    reportAccess(checker, th, AccessCode::TableMayRequireAbbreviations);
}

}  // namespace quarv
