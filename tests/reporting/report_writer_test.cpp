/*
 * Sends messages through the reporter's entry points and compares the written lines and the
 * per-level counters with what is expected. A message is counted even when it is not shown: the
 * show options decide first whether it may appear, then the filter is asked, and only a message
 * that passes both is written with its prefix. The position comes from an argument, a node or the
 * document's lexer, depending on the entry point. Calls within a test share one document, so
 * counters and options carry over and the order of the calls matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "report_fixture.h"
#include "reporting/messages.h"
#include "reporting/report.h"

namespace quarv::test {
namespace {

using ReportWriter = ReportFixture;

TEST_F(ReportWriter, WritesEachLevelWithItsPrefixAndCounter) {
  struct Case {
    MessageLevel level;
    const char* prefix;
    uint32_t MessageReporter::*counter;  // null: the level counts nothing
  };
  const Case cases[] = {
      {MessageLevel::Info, "Info: ", &MessageReporter::infoCount},
      {MessageLevel::Warning, "Warning: ", &MessageReporter::warningCount},
      {MessageLevel::Config, "Config: ", &MessageReporter::configErrorCount},
      {MessageLevel::Access, "Access: ", &MessageReporter::accessWarningCount},
      {MessageLevel::Error, "Error: ", &MessageReporter::errorCount},
      {MessageLevel::DocumentLevel, "Document: ", &MessageReporter::documentErrorCount},
      {MessageLevel::Panic, "panic: ", nullptr},
  };
  // The full list of counters is checked for every level, so a message that also bumped a counter
  // belonging to another level would fail here, not just one that missed its own.
  uint32_t MessageReporter::*const counters[] = {
      &MessageReporter::infoCount,        &MessageReporter::warningCount,
      &MessageReporter::configErrorCount, &MessageReporter::accessWarningCount,
      &MessageReporter::errorCount,       &MessageReporter::documentErrorCount};

  std::vector<std::string> expected;
  for (const Case& c : cases) {
    std::vector<uint32_t> before;
    // The cases share one reporter and the counters are not reset between them, so the check is on
    // the change, not on the value. In the Warning case infoCount is already 1 from the case
    // before and must stay 1, while warningCount goes from 0 to 1. For Panic the counter is null,
    // matches no entry, and so nothing may move.
    for (auto counter : counters) before.push_back(doc->reporter.*counter);
    reportGeneral(&doc->reporter, c.level, "text %d", 7);
    expected.push_back(std::string(c.prefix) + "text 7");
    EXPECT_STREQ(levelPrefix(c.level), c.prefix);
    for (std::size_t i = 0; i < std::size(counters); ++i)
      EXPECT_EQ(doc->reporter.*counters[i], before[i] + (counters[i] == c.counter ? 1 : 0))
          << c.prefix << " counter " << i;
  }
  EXPECT_EQ(lines(), expected);
}

// No option is set, so this pins the default limit of six. The seventh error writes no line but
// still takes errorCount to 7.
TEST_F(ReportWriter, ShowsSixErrorsByDefaultAndCountsTheSeventh) {
  for (int i = 1; i <= 7; ++i) reportGeneral(&doc->reporter, MessageLevel::Error, "error %d", i);
  const std::vector<std::string> expected = {"Error: error 1", "Error: error 2", "Error: error 3",
                                             "Error: error 4", "Error: error 5", "Error: error 6"};
  EXPECT_EQ(lines(), expected);
  EXPECT_EQ(doc->reporter.errorCount, 7u);
}

// With a limit of 2, e1 brings the count to 1 and i1 still appears. e2 brings it to 2 and is
// itself shown, as the limit is compared with the errors that came before it. From then on w2, i2,
// c1, a1 and e3 leave no line, yet the counters end at 3 errors, 2 warnings and 2 infos.
TEST_F(ReportWriter, OnceTheErrorLimitIsReachedNoLevelIsShownButAllAreCounted) {
  setOption("show-errors", "2");
  reportGeneral(&doc->reporter, MessageLevel::Warning, "w1");
  reportGeneral(&doc->reporter, MessageLevel::Error, "e1");
  reportGeneral(&doc->reporter, MessageLevel::Info, "i1");
  reportGeneral(&doc->reporter, MessageLevel::Error, "e2");
  reportGeneral(&doc->reporter, MessageLevel::Warning, "w2");
  reportGeneral(&doc->reporter, MessageLevel::Info, "i2");
  reportGeneral(&doc->reporter, MessageLevel::Config, "c1");
  reportGeneral(&doc->reporter, MessageLevel::Access, "a1");
  reportGeneral(&doc->reporter, MessageLevel::Error, "e3");
  const std::vector<std::string> expected = {"Warning: w1", "Error: e1", "Info: i1", "Error: e2"};
  EXPECT_EQ(lines(), expected);
  EXPECT_EQ(doc->reporter.errorCount, 3u);
  EXPECT_EQ(doc->reporter.warningCount, 2u);
  EXPECT_EQ(doc->reporter.infoCount, 2u);
  EXPECT_EQ(doc->reporter.configErrorCount, 1u);
  EXPECT_EQ(doc->reporter.accessWarningCount, 1u);
}

TEST_F(ReportWriter, HiddenWarningsAreStillCounted) {
  setOption("show-warnings", "no");
  reportGeneral(&doc->reporter, MessageLevel::Warning, "hidden");
  reportGeneral(&doc->reporter, MessageLevel::Error, "shown");
  reportGeneral(&doc->reporter, MessageLevel::Warning, "hidden too");
  EXPECT_EQ(lines(), std::vector<std::string>{"Error: shown"});
  EXPECT_EQ(doc->reporter.warningCount, 2u);
  // The status is 2 with one error and two hidden warnings on the counters.
  EXPECT_EQ(documentStatus(doc), 2);
}

// A limit of zero is reached before the first message, so even the info and the warning that come
// ahead of the error are held back. The two counters checked still go to 1.
TEST_F(ReportWriter, ShowErrorsZeroShowsNothingAtAll) {
  setOption("show-errors", "0");
  for (MessageLevel level : {MessageLevel::Info, MessageLevel::Warning, MessageLevel::Config,
                             MessageLevel::Access, MessageLevel::Error})
    reportGeneral(&doc->reporter, level, "anything");
  EXPECT_EQ(output(), "");
  EXPECT_EQ(doc->reporter.errorCount, 1u);
  EXPECT_EQ(doc->reporter.warningCount, 1u);
}

TEST_F(ReportWriter, PositionPrefixNeedsBothLineAndColumn) {
  struct Case {
    uint32_t line, column;
    const char* expected;
  };
  const Case cases[] = {
      {12, 5, "line 12 column 5 - Warning: here"},
      {1, 1, "line 1 column 1 - Warning: here"},
      {12, 0, "Warning: here"},
      {0, 5, "Warning: here"},
      {0, 0, "Warning: here"},
  };
  std::vector<std::string> expected;
  for (const Case& c : cases) {
    reportAtPosition(&doc->reporter, MessageLevel::Warning, {c.line, c.column}, "here");
    expected.push_back(c.expected);
  }
  EXPECT_EQ(lines(), expected);
}

TEST_F(ReportWriter, ReportsTheWholeColumnOfANodeFarAlongItsLine) {
  // The columns lie just below, at and just above kFarColumn, then far past it at 1073741824, so
  // that a value cut or wrapped around that bound shows up in the printed prefix.
  const uint32_t columns[] = {kFarColumn - 1, kFarColumn, kFarColumn + 1, 1u << 30};
  std::vector<std::string> expected;
  for (const uint32_t column : columns) {
    LooseNode node(NodeKind::StartTag, "b", 2);
    setNodeColumn(&doc->tree, node.get(), column);
    reportAt(&doc->reporter, MessageLevel::Warning, node.get(), "at node");
    // The same node is passed for both node arguments, so this call must print the same position
    // as reportAt, followed by the text built from the message code and the node's name.
    reportTagWarning(&doc->reporter, node.get(), node.get(), MessageCode::MissingEndTag);
    const std::string prefix = "line 2 column " + std::to_string(column) + " - Warning: ";
    expected.push_back(prefix + "at node");
    expected.push_back(prefix + "missing </b>");
  }
  EXPECT_EQ(lines(), expected);
}

TEST_F(ReportWriter, ReportsAtTheNodeOrElseAtTheLexer) {
  LooseNode node(NodeKind::Text, "", 4, 9);
  reportAt(&doc->reporter, MessageLevel::Warning, nullptr, "no lexer yet");
  reportAtLexer(&doc->reporter, MessageLevel::Warning, "no lexer yet");
  // The order matters: the two calls before this one have neither a node nor a lexer to take a
  // position from and print none. After it a null node falls back to 7:3, a real node keeps its
  // own 4:9, and reportGeneral still prints no position although a lexer is there.
  useLexer(7, 3);
  reportAt(&doc->reporter, MessageLevel::Warning, node.get(), "at node");
  reportAt(&doc->reporter, MessageLevel::Warning, nullptr, "at lexer");
  reportAtLexer(&doc->reporter, MessageLevel::Warning, "at lexer");
  reportGeneral(&doc->reporter, MessageLevel::Warning, "nowhere");
  const std::vector<std::string> expected = {"Warning: no lexer yet",
                                             "Warning: no lexer yet",
                                             "line 4 column 9 - Warning: at node",
                                             "line 7 column 3 - Warning: at lexer",
                                             "line 7 column 3 - Warning: at lexer",
                                             "Warning: nowhere"};
  EXPECT_EQ(lines(), expected);
}

TEST_F(ReportWriter, GnuEmacsPrefixKeepsTheWholePositionAfterALongFileName) {
  // The name is 221 characters long (11 + 200 + 10), and the line and column must follow it uncut.
  const std::string longName = "/very/long/" + std::string(200, 'd') + "/page.html";
  setOption("gnu-emacs", "yes");
  setOption("gnu-emacs-file", longName.c_str());
  reportAtPosition(&doc->reporter, MessageLevel::Warning, {12, 5},
                   "missing <!DOCTYPE> declaration");
  EXPECT_EQ(lines(),
            std::vector<std::string>{longName + ":12:5: Warning: missing <!DOCTYPE> declaration"});
}

TEST_F(ReportWriter, GnuEmacsPrefixNeedsBothTheOptionAndAFileName) {
  reportAtPosition(&doc->reporter, MessageLevel::Error, {3, 2}, "a");  // neither
  setOption("gnu-emacs", "yes");
  reportAtPosition(&doc->reporter, MessageLevel::Error, {3, 2}, "b");  // no file name
  setOption("gnu-emacs-file", "page.html");
  reportAtPosition(&doc->reporter, MessageLevel::Error, {3, 2}, "c");
  reportGeneral(&doc->reporter, MessageLevel::Error, "d");  // no position, no prefix
  // The file name stays set while the option goes off, which shows that a name alone does not
  // select the Emacs form: the last message is back to the plain line and column prefix.
  setOption("gnu-emacs", "no");
  reportAtPosition(&doc->reporter, MessageLevel::Error, {3, 2}, "e");
  const std::vector<std::string> expected = {
      "line 3 column 2 - Error: a", "line 3 column 2 - Error: b", "page.html:3:2: Error: c",
      "Error: d", "line 3 column 2 - Error: e"};
  EXPECT_EQ(lines(), expected);
}

struct SeenReport {
  MessageLevel level;
  uint32_t line, column;
  std::string text;
};
// The filter is a plain function with no argument for user data, so what it sees goes into this
// vector. It outlives a single test, which is why the tests that use it clear it first.
std::vector<SeenReport> seenReports;

// Records the message before deciding on it, so dropped messages are seen too. Returning false
// suppresses the message, which happens here for warnings only.
bool dropWarnings(Document*, MessageLevel level, uint32_t line, uint32_t column, const char* text) {
  seenReports.push_back({level, line, column, text});
  return level != MessageLevel::Warning;
}

TEST_F(ReportWriter, FilterSeesTheFormattedTextAndCanSuppressAMessage) {
  seenReports.clear();
  setReportFilter(doc, dropWarnings);
  reportAtPosition(&doc->reporter, MessageLevel::Warning, {2, 8}, "dropped %s", "here");
  reportAtPosition(&doc->reporter, MessageLevel::Error, {3, 1}, "kept %d", 42);
  EXPECT_EQ(lines(), std::vector<std::string>{"line 3 column 1 - Error: kept 42"});
  // The filter acts after counting: the dropped warning has no line but is still one warning.
  EXPECT_EQ(doc->reporter.warningCount, 1u);
  EXPECT_EQ(doc->reporter.errorCount, 1u);
  // This has to be a fatal check, because the lines below index both entries.
  ASSERT_EQ(seenReports.size(), 2u);
  EXPECT_EQ(seenReports[0].level, MessageLevel::Warning);
  EXPECT_EQ(seenReports[0].line, 2u);
  EXPECT_EQ(seenReports[0].column, 8u);
  EXPECT_EQ(seenReports[0].text, "dropped here");
  EXPECT_EQ(seenReports[1].text, "kept 42");
}

// With warnings switched off the message is counted but stopped before the filter, so the filter
// cannot be used to observe hidden messages.
TEST_F(ReportWriter, FilterIsNotAskedAboutMessagesOverTheLimit) {
  seenReports.clear();
  setReportFilter(doc, dropWarnings);
  setOption("show-warnings", "no");
  reportGeneral(&doc->reporter, MessageLevel::Warning, "hidden");
  EXPECT_TRUE(seenReports.empty());
  EXPECT_EQ(doc->reporter.warningCount, 1u);
}

// The limit applies to the formatted text and not to the prefix: 5000 characters passed through %s
// leave 2047, and with "Info: " in front the line is 2053 long.
TEST_F(ReportWriter, CutsLongTextsTo2047Bytes) {
  const std::string longText(5000, 'x');
  reportGeneral(&doc->reporter, MessageLevel::Info, "%s", longText.c_str());
  EXPECT_EQ(lines(), std::vector<std::string>{"Info: " + std::string(2047, 'x')});
}

// This entry point adds no level prefix and no newline, so the first two calls join into one line.
// It touches none of the three counters summed below, and unlike reportGeneral it obeys the quiet
// option.
TEST_F(ReportWriter, GeneralTextIsWrittenAsItIsUnlessQuiet) {
  writeGeneralText(&doc->reporter, "%u %s", 1u, "warning");
  writeGeneralText(&doc->reporter, " found\n");
  setOption("quiet", "yes");
  writeGeneralText(&doc->reporter, "not written\n");
  EXPECT_EQ(output(), "1 warning found\n");
  EXPECT_EQ(doc->reporter.infoCount + doc->reporter.warningCount + doc->reporter.errorCount, 0u);
}

TEST_F(ReportWriter, QuietDoesNotHideMessages) {
  setOption("quiet", "yes");
  reportGeneral(&doc->reporter, MessageLevel::Config, "unknown option: %s", "colour");
  EXPECT_EQ(lines(), std::vector<std::string>{"Config: unknown option: colour"});
}

// A message gets a newline after it even if its text ends in one, so this text is followed by an
// empty line. The raw output is compared to make both newlines visible.
TEST_F(ReportWriter, CantOpenTextKeepsItsOwnNewline) {
  reportGeneral(&doc->reporter, MessageLevel::Error, "Can't open \"%s\"\n", "missing.html");
  EXPECT_EQ(output(), "Error: Can't open \"missing.html\"\n\n");
}

// A null reporter makes these calls do nothing, so callers without a document need no check of
// their own.
TEST_F(ReportWriter, NullDocumentIsIgnored) {
  reportGeneral(nullptr, MessageLevel::Error, "x");
  reportAtLexer(nullptr, MessageLevel::Error, "x");
  reportAt(nullptr, MessageLevel::Error, nullptr, "x");
  writeGeneralText(nullptr, "x");
  EXPECT_EQ(output(), "");
}

TEST_F(ReportWriter, LexerPositionCanBeMoved) {
  // The position is not remembered for later: message "a" has none, and once a lexer exists at 1:1
  // it takes a new call to move it to 20:30.
  doc->reporter.setPosition(5, 5);  // no lexer: nothing to move
  reportAtLexer(&doc->reporter, MessageLevel::Warning, "a");
  useLexer(1, 1);
  doc->reporter.setPosition(20, 30);
  reportAtLexer(&doc->reporter, MessageLevel::Warning, "b");
  EXPECT_EQ(lines(), (std::vector<std::string>{"Warning: a", "line 20 column 30 - Warning: b"}));
}

}  // namespace
}  // namespace quarv::test
