/*
 * Checks the message catalogue against two hand-written lists, one of general codes and one of
 * access codes with their texts, so a moved, dropped or reworded entry fails a test. The plain
 * tests read the table through messageTable() and compare it with messageFormat(), the lookup by
 * code. The ReportAccess tests send findings through reportAccessProblem() and read back the text,
 * the counters and the advice flags from a fixture document. Both lists feed the expected table
 * size, and the access rows also supply the printed lines, so a catalogue change has to be
 * mirrored here first.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "report_fixture.h"
#include "reporting/message_table.h"
#include "reporting/messages.h"

namespace quarv::test {
namespace {

// The order of the general part of the table; 13 appears twice, the two
// HTML5 and foreign-content codes come last.
constexpr int kGeneralOrder[] = {
    80, 76, 77, 78, 79, 82, 1,  2,  4,  3,  5,  49, 50, 48, 53, 68, 57, 71, 70, 54, 66, 51,
    73, 72, 55, 74, 52, 58, 59, 75, 60, 61, 62, 63, 64, 65, 69, 56, 86, 9,  40, 20, 85, 23,
    83, 24, 84, 6,  7,  8,  10, 11, 12, 13, 38, 14, 15, 19, 21, 25, 26, 36, 41, 47, 46, 39,
    34, 17, 28, 44, 27, 29, 30, 32, 33, 45, 35, 31, 37, 42, 16, 18, 22, 13, 87, 88, 89};

// One expected access entry. The text serves twice: as the format string stored in the table and
// as the printed message after the "Access: " prefix. That works because no row contains a %
// conversion, so formatting leaves the text unchanged; a row with a conversion would need its own
// expected output.
struct AccessRow {
  int code;
  const char* text;
};

// Row order matters, since the rows are matched to the table by position. Codes ascend but are not
// contiguous: 1006, 1007, 1011, 1101, 1102, 1126 and 1127 are skipped, which leaves 124 rows
// between 1001 and 1131. The bracketed number is plain text and cannot be computed from the code;
// 1005, for example, carries 1.1.1.10.
constexpr AccessRow kAccessRows[] = {
    {1001, "[1.1.1.1]: <img> missing 'alt' text."},
    {1002, "[1.1.1.2]: suspicious 'alt' text (filename)."},
    {1003, "[1.1.1.3]: suspicious 'alt' text (file size)."},
    {1004, "[1.1.1.4]: suspicious 'alt' text (placeholder)."},
    {1005, "[1.1.1.10]: suspicious 'alt' text (too long)."},
    {1008, "[1.1.2.1]: <img> missing 'longdesc' and d-link."},
    {1009, "[1.1.2.2]: <img> missing d-link."},
    {1010, "[1.1.2.3]: <img> missing 'longdesc'."},
    {1012, "[1.1.3.1]: <img> (button) missing 'alt' text."},
    {1013, "[1.1.4.1]: <applet> missing alternate content."},
    {1014, "[1.1.5.1]: <object> missing alternate content."},
    {1015, "[1.1.6.1]: audio missing text transcript (wav)."},
    {1016, "[1.1.6.2]: audio missing text transcript (au)."},
    {1017, "[1.1.6.3]: audio missing text transcript (aiff)."},
    {1018, "[1.1.6.4]: audio missing text transcript (snd)."},
    {1019, "[1.1.6.5]: audio missing text transcript (ra)."},
    {1020, "[1.1.6.6]: audio missing text transcript (rm)."},
    {1021, "[1.1.8.1]: <frame> may require 'longdesc'."},
    {1022, "[1.1.9.1]: <area> missing 'alt' text."},
    {1023, "[1.1.10.1]: <script> missing <noscript> section."},
    {1024, "[1.1.12.1]: ascii art requires description."},
    {1025, "[1.2.1.1]: image map (server-side) requires text links."},
    {1026, "[1.4.1.1]: multimedia requires synchronized text equivalents."},
    {1027, "[1.5.1.1]: image map (client-side) missing text links."},
    {1028, "[2.1.1.1]: ensure information not conveyed through color alone (image)."},
    {1029, "[2.1.1.2]: ensure information not conveyed through color alone (applet)."},
    {1030, "[2.1.1.3]: ensure information not conveyed through color alone (object)."},
    {1031, "[2.1.1.4]: ensure information not conveyed through color alone (script)."},
    {1032, "[2.1.1.5]: ensure information not conveyed through color alone (input)."},
    {1033, "[2.2.1.1]: poor color contrast (text)."},
    {1034, "[2.2.1.2]: poor color contrast (link)."},
    {1035, "[2.2.1.3]: poor color contrast (active link)."},
    {1036, "[2.2.1.4]: poor color contrast (visited link)."},
    {1037, "[3.2.1.1]: <doctype> missing."},
    {1038, "[3.3.1.1]: use style sheets to control presentation."},
    {1039, "[3.5.1.1]: headers improperly nested."},
    {1040, "[3.5.2.1]: potential header (bold)."},
    {1041, "[3.5.2.2]: potential header (italics)."},
    {1042, "[3.5.2.3]: potential header (underline)."},
    {1043, "[3.5.3.1]: header used to format text."},
    {1044, "[3.6.1.1]: list usage invalid <ul>."},
    {1045, "[3.6.1.2]: list usage invalid <ol>."},
    {1046, "[3.6.1.4]: list usage invalid <li>."},
    {1047, "[4.1.1.1]: indicate changes in language."},
    {1048, "[4.3.1.1]: language not identified."},
    {1049, "[4.3.1.2]: language attribute invalid."},
    {1050, "[5.1.2.1]: data <table> missing row/column headers (all)."},
    {1051, "[5.1.2.2]: data <table> missing row/column headers (1 col)."},
    {1052, "[5.1.2.3]: data <table> missing row/column headers (1 row)."},
    {1053, "[5.2.1.1]: data <table> may require markup (column headers)."},
    {1054, "[5.2.1.2]: data <table> may require markup (row headers)."},
    {1055, "[5.3.1.1]: verify layout tables linearize properly."},
    {1056, "[5.4.1.1]: invalid markup used in layout <table>."},
    {1057, "[5.5.1.1]: <table> missing summary."},
    {1058, "[5.5.1.2]: <table> summary invalid (null)."},
    {1059, "[5.5.1.3]: <table> summary invalid (spaces)."},
    {1060, "[5.5.1.6]: <table> summary invalid (placeholder text)."},
    {1061, "[5.5.2.1]: <table> missing <caption>."},
    {1062, "[5.6.1.1]: <table> may require header abbreviations."},
    {1063, "[5.6.1.2]: <table> header abbreviations invalid (null)."},
    {1064, "[5.6.1.3]: <table> header abbreviations invalid (spaces)."},
    {1065, "[6.1.1.1]: style sheets require testing (link)."},
    {1066, "[6.1.1.2]: style sheets require testing (style element)."},
    {1067, "[6.1.1.3]: style sheets require testing (style attribute)."},
    {1068, "[6.2.1.1]: <frame> source invalid."},
    {1069, "[6.2.2.1]: text equivalents require updating (applet)."},
    {1070, "[6.2.2.2]: text equivalents require updating (script)."},
    {1071, "[6.2.2.3]: text equivalents require updating (object)."},
    {1072, "[6.3.1.1]: programmatic objects require testing (script)."},
    {1073, "[6.3.1.2]: programmatic objects require testing (object)."},
    {1074, "[6.3.1.3]: programmatic objects require testing (embed)."},
    {1075, "[6.3.1.4]: programmatic objects require testing (applet)."},
    {1076, "[6.5.1.1]: <frameset> missing <noframes> section."},
    {1077, "[6.5.1.2]: <noframes> section invalid (no value)."},
    {1078, "[6.5.1.3]: <noframes> section invalid (content)."},
    {1079, "[6.5.1.4]: <noframes> section invalid (link)."},
    {1080, "[7.1.1.1]: remove flicker (script)."},
    {1081, "[7.1.1.2]: remove flicker (object)."},
    {1082, "[7.1.1.3]: remove flicker (embed)."},
    {1083, "[7.1.1.4]: remove flicker (applet)."},
    {1084, "[7.1.1.5]: remove flicker (animated gif)."},
    {1085, "[7.2.1.1]: remove blink/marquee."},
    {1086, "[7.4.1.1]: remove auto-refresh."},
    {1087, "[7.5.1.1]: remove auto-redirect."},
    {1088, "[8.1.1.1]: ensure programmatic objects are accessible (script)."},
    {1089, "[8.1.1.2]: ensure programmatic objects are accessible (object)."},
    {1090, "[8.1.1.3]: ensure programmatic objects are accessible (applet)."},
    {1091, "[8.1.1.4]: ensure programmatic objects are accessible (embed)."},
    {1092, "[9.1.1.1]: image map (server-side) requires conversion."},
    {1093, "[9.3.1.1]: <script> not keyboard accessible (onMouseDown)."},
    {1094, "[9.3.1.2]: <script> not keyboard accessible (onMouseUp)."},
    {1095, "[9.3.1.3]: <script> not keyboard accessible (onClick)."},
    {1096, "[9.3.1.4]: <script> not keyboard accessible (onMouseOver)."},
    {1097, "[9.3.1.5]: <script> not keyboard accessible (onMouseOut)."},
    {1098, "[9.3.1.6]: <script> not keyboard accessible (onMouseMove)."},
    {1099, "[10.1.1.1]: new windows require warning (_new)."},
    {1100, "[10.1.1.2]: new windows require warning (_blank)."},
    {1103, "[10.4.1.1]: form control requires default text."},
    {1104, "[10.4.1.2]: form control default text invalid (null)."},
    {1105, "[10.4.1.3]: form control default text invalid (spaces)."},
    {1106, "[11.2.1.1]: replace deprecated html <applet>."},
    {1107, "[11.2.1.2]: replace deprecated html <basefont>."},
    {1108, "[11.2.1.3]: replace deprecated html <center>."},
    {1109, "[11.2.1.4]: replace deprecated html <dir>."},
    {1110, "[11.2.1.5]: replace deprecated html <font>."},
    {1111, "[11.2.1.6]: replace deprecated html <isindex>."},
    {1112, "[11.2.1.7]: replace deprecated html <menu>."},
    {1113, "[11.2.1.8]: replace deprecated html <s>."},
    {1114, "[11.2.1.9]: replace deprecated html <strike>."},
    {1115, "[11.2.1.10]: replace deprecated html <u>."},
    {1116, "[12.1.1.1]: <frame> missing title."},
    {1117, "[12.1.1.2]: <frame> title invalid (null)."},
    {1118, "[12.1.1.3]: <frame> title invalid (spaces)."},
    {1119, "[12.4.1.1]: associate labels explicitly with form controls."},
    {1120, "[12.4.1.2]: associate labels explicitly with form controls (for)."},
    {1121, "[12.4.1.3]: associate labels explicitly with form controls (id)."},
    {1122, "[13.1.1.1]: link text not meaningful."},
    {1123, "[13.1.1.2]: link text missing."},
    {1124, "[13.1.1.3]: link text too long."},
    {1125, "[13.1.1.4]: link text not meaningful (click here)."},
    {1128, "[13.2.1.1]: Metadata missing."},
    {1129, "[13.2.1.2]: Metadata missing (link element)."},
    {1130, "[13.2.1.3]: Metadata missing (redirect/auto-refresh)."},
    {1131, "[13.10.1.1]: skip over ascii art."},
};

// Only codes are compared here; the general list holds no texts.
TEST(ReportCatalogue, GeneralPartComesFirstInItsFixedOrder) {
  const auto table = messageTable();
  // Has to be fatal, because the loop indexes the table by the length of the expected list and a
  // shorter table would be read out of range. The sum is 87 general entries, counting the repeated
  // 13, plus 124 access rows, so 211.
  ASSERT_EQ(table.size(), std::size(kGeneralOrder) + std::size(kAccessRows));
  // The checks inside do not stop the test, so one run shows how far a misplaced entry has shifted
  // the ones after it.
  for (std::size_t i = 0; i < std::size(kGeneralOrder); ++i)
    EXPECT_EQ(table[i].code, kGeneralOrder[i]) << "entry " << i;
}

TEST(ReportCatalogue, AccessibilityPartFollowsInCodeOrderWithItsTexts) {
  const auto table = messageTable();
  // The access part starts right after the general one, at index 87: code 1001 is expected at
  // entry 87 and code 1131 at entry 210.
  const std::size_t first = std::size(kGeneralOrder);
  ASSERT_EQ(table.size(), first + std::size(kAccessRows));
  for (std::size_t i = 0; i < std::size(kAccessRows); ++i) {
    EXPECT_EQ(table[first + i].code, kAccessRows[i].code) << "entry " << first + i;
    // Compares characters, not addresses, since the expected text and the table's text are
    // separate strings.
    EXPECT_STREQ(table[first + i].format, kAccessRows[i].text) << kAccessRows[i].code;
  }
}

// Covers code that walks the table until it meets a null format: no entry may stop such a walk
// early, and one must end it right after the last entry.
TEST(ReportCatalogue, EndsWithANullFormat) {
  const auto table = messageTable();
  for (const MessageEntry& entry : table) EXPECT_NE(entry.format, nullptr) << entry.code;
  // The terminator is not counted in size(), so it is reached through data(), one position past
  // the last entry.
  EXPECT_EQ(table.data()[table.size()].format, nullptr);
}

// Walks the table in order and remembers the codes met, so each code is looked up once, at its
// earliest entry.
TEST(ReportCatalogue, LookupFindsTheFirstEntryOfEachCode) {
  const auto table = messageTable();
  std::set<int> seen;
  for (const MessageEntry& entry : table) {
    // insert() reports false for a code already in the set. That happens for the second 13, at
    // entry 83, after the one at entry 53 has been checked.
    if (!seen.insert(entry.code).second) continue;
    // Both sides are char pointers, so this asks for the very string the table holds, not merely
    // an equal one.
    EXPECT_EQ(messageFormat(entry.code), entry.format) << entry.code;
  }
  // The general part has 87 entries but 86 distinct codes because of the repeated 13. The 86 is a
  // literal and must be raised by hand when a new general code is added, while the access share
  // follows the row count.
  EXPECT_EQ(seen.size(), 86u + std::size(kAccessRows));
}

TEST(ReportCatalogue, RepeatedCodeThirteenHasTheSameText) {
  std::vector<std::string> texts;
  // Copying into std::string makes the later comparison one of content. Comparing the whole vector
  // also fixes the number of entries at two.
  for (const MessageEntry& entry : messageTable())
    if (entry.code == 13) texts.push_back(entry.format);
  EXPECT_EQ(texts, (std::vector<std::string>{"unexpected </%s>", "unexpected </%s>"}));
}

TEST(ReportCatalogue, CodesWithoutAnEntryHaveNoText) {
  // Covers the gaps inside both ranges and their edges. Codes 43, 67 and 81 are the ones missing
  // between 1 and 89, with 0 and 90 just outside; 1000 and 1132 enclose the access codes, and the
  // others from 1006 to 1127 are the gaps between them. A new entry using one of these numbers
  // must be removed from this list.
  for (int code : {0, 43, 67, 81, 90, 1000, 1006, 1007, 1011, 1101, 1102, 1126, 1127, 1132, -1})
    EXPECT_EQ(messageFormat(code), nullptr) << code;
}

using ReportAccess = ReportFixture;

TEST_F(ReportAccess, FindingsAreAccessMessagesAtTheNode) {
  // The empty name gives the node a null element name. Its line and column of 1 supply the
  // position in every expected line, and one node serves all rows.
  LooseNode root(NodeKind::Root, "", 1, 1);
  std::vector<std::string> expected;
  // Reports and expectations are built in the same pass, so output order must equal report order.
  for (const AccessRow& row : kAccessRows) {
    reportAccessProblem(&doc->reporter, root.get(), AccessCode(row.code));
    expected.push_back(std::string("line 1 column 1 - Access: ") + row.text);
  }
  EXPECT_EQ(lines(), expected);
  // Access findings have a counter of their own; the next check makes sure they do not also raise
  // the warning or error counts.
  EXPECT_EQ(doc->reporter.accessWarningCount, std::size(kAccessRows));
  EXPECT_EQ(doc->reporter.warningCount + doc->reporter.errorCount, 0u);
}

TEST_F(ReportAccess, AFindingLeavesOnlyTheGeneralAccessAdvice) {
  // Starts with two other bits set, 12 in total, to show that a finding replaces the flags: the
  // expected result is 1, whereas adding a bit to the old value would give 13.
  doc->reporter.accessAdvice = 0x8 | 0x4;
  // Silences the printed message, which shows that the counter and the advice are updated even
  // when nothing is written.
  setOption("show-errors", "0");
  reportAccessProblem(&doc->reporter, nullptr, AccessCode(1001));
  EXPECT_EQ(doc->reporter.accessAdvice, 1u);
  EXPECT_EQ(doc->reporter.accessWarningCount, 1u);
  EXPECT_EQ(output(), "");
}

TEST_F(ReportAccess, FindingWithoutANodeUsesTheLexerPosition) {
  useLexer(4, 4);
  reportAccessProblem(&doc->reporter, nullptr, AccessCode(1037));
  EXPECT_EQ(lines(),
            std::vector<std::string>{"line 4 column 4 - Access: [3.2.1.1]: <doctype> missing."});
}

}  // namespace
}  // namespace quarv::test
