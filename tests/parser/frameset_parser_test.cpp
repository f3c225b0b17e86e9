// Framesets and noframes: frames nested as written, a body placed in the
// noframes, and content found outside the noframes moved into it.
#include <gtest/gtest.h>

#include "content_parser_support.h"
#include "document/document.h"

namespace quarv {
namespace {

using test::DocumentCase;
using test::ParsedContent;

// A frameset document whose content starts on line 3, after the head.
constexpr std::string_view kFramesetPrologue =
    "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Frameset//EN\">\n<title>t</title>\n";

// The html element's children after the head, for each case.
void expectFramesetCases(const std::vector<DocumentCase>& cases,
                         std::initializer_list<test::OptionSetting> options = {}) {
  // The afterHead view leaves out the head, so a case that moves something there has to check the
  // head separately.
  test::expectDocumentCases(cases, &ParsedContent::afterHead, options, kFramesetPrologue);
}

// A frame counts as complete with or without the closing slash. The end tag missing at the end of
// input is reported at 3:1, where the frameset starts.
TEST(FramesetParser, KeepsFramesAndNestedFramesets) {
  expectFramesetCases({
      {R"(<frameset cols="50%,50%"><frame src="a"><frame src="b"></frameset>)",
       R"(frameset[cols="50%,50%"](frame[src="a"] frame[src="b"]))",
       {}},
      {R"(<frameset><frameset><frame src="a"/></frameset><!--c--></frameset>)",
       R"(frameset(frameset(frame[src="a"]) <!--c-->))",
       {}},
      {R"(<frameset><frame src="a">)",
       R"(frameset(frame[src="a"]))",
       {"3:1 Warning: missing </frameset>"}},
      // An empty frameset is kept.
      {"<frameset></frameset>", "frameset", {}},
  });
}

// Unknown tags, a p, text and a stray frame end tag are dropped in the order read, which leaves
// the frameset empty but present. The meta is not dropped; its report carries 3:1, the position of
// the frameset, though the tag itself starts at column 16.
TEST(FramesetParser, DiscardsWhatIsNoFrameAndMovesHeadContent) {
  expectFramesetCases(
      {{R"(<frameset><foo><meta name="a"><p>x</frame>y</frameset>)",
        R"(frameset)",
        {"3:11 Error: <foo> is not recognized!", "3:11 Warning: discarding unexpected <foo>",
         "3:1 Warning: <meta> isn't allowed in <frameset> elements",
         "3:31 Warning: discarding unexpected <p>",
         "3:34 Warning: discarding unexpected plain text",
         "3:35 Warning: discarding unexpected </frame>",
         "3:43 Warning: discarding unexpected plain text"}}});
  // A second parse is needed because the cases above do not show where the meta went: it joins the
  // head behind the title.
  const ParsedContent parsed =
      test::parseContent(R"(<frameset><meta name="a"></frameset>)", {}, kFramesetPrologue);
  EXPECT_EQ(parsed.head, R"(title("t") meta[name="a"])");
}

// The implicit noframes takes the position of the body tag, 3:11, so the later report about its
// missing end tag points there too. The body's end tag does not close the noframes; the frame
// does, and then stands beside it.
TEST(FramesetParser, ABodyInTheFramesetGetsANoframes) {
  expectFramesetCases({{"<frameset><body>x</body><frame src=\"a\"></frameset>",
                        R"(frameset(noframes(body("x")) frame[src="a"]))",
                        {"3:11 Warning: inserting implicit <noframes>",
                         "3:11 Warning: missing </noframes> before <frame>"}}});
}

// Text or a p directly in the noframes gets an inferred body, a written body is used as it is, and
// an html tag is dropped while its text stays. At the end of input the open elements are reported
// from the inside out: noframes at 3:11, then frameset at 3:1.
TEST(NoFramesParser, HoldsABodyInferredOrWritten) {
  expectFramesetCases({
      {"<frameset><noframes><p>x</p>y</noframes></frameset>",
       R"(frameset(noframes(body(p("x") "y"))))",
       {}},
      {"<frameset><noframes><body>a</noframes></frameset>", R"(frameset(noframes(body("a"))))", {}},
      {"<frameset><noframes><html>x</html></noframes></frameset>",
       R"(frameset(noframes(body("x"))))",
       {"3:21 Warning: discarding unexpected <html>"}},
      {"<frameset><noframes>x",
       R"(frameset(noframes(body("x"))))",
       {"3:11 Warning: missing </noframes>", "3:1 Warning: missing </frameset>"}},
  });
  // The inferred body is reported only for XML output.
  expectFramesetCases({{"<frameset><noframes>x</noframes></frameset>",
                        R"(frameset(noframes(body("x"))))",
                        {"3:21 Warning: inserting implicit <body>"}}},
                      {{"output-xml", "yes"}});
}

// A frame or a nested frameset closes the open body along with the noframes and becomes the next
// sibling. One report covers both, placed at the start of the noframes, 3:11, rather than at the
// frame.
TEST(NoFramesParser, AFrameEndsTheNoframes) {
  expectFramesetCases({
      {R"(<frameset><noframes>x<frame src="a"></frameset>)",
       R"(frameset(noframes(body("x")) frame[src="a"]))",
       {"3:11 Warning: missing </noframes> before <frame>"}},
      {R"(<frameset><noframes><body>a<frame src="x"></frameset>)",
       R"(frameset(noframes(body("a")) frame[src="x"]))",
       {"3:11 Warning: missing </noframes> before <frame>"}},
      {R"(<frameset><noframes><body>a<frameset><frame src="x"></frameset></frameset>)",
       R"(frameset(noframes(body("a")) frameset(frame[src="x"])))",
       {"3:11 Warning: missing </noframes> before <frameset>"}},
  });
}

// Late content goes to the end of the existing body, so a noframes keeps a single body. Late text
// is wrapped in a p, while the text read inside the body stays bare. In the last case a second
// noframes at 3:33 gives its text to the first one's body and is then trimmed as empty. A stray
// end tag after the body is dropped and does not count as content.
TEST(NoFramesParser, ContentAfterTheBodyJoinsTheBody) {
  expectFramesetCases({
      {"<frameset><noframes><body>a</body>b</noframes></frameset>",
       R"(frameset(noframes(body("a" p("b")))))",
       {"3:11 Warning: content occurs after end of body"}},
      // A second body becomes a division of the first.
      {"<frameset><noframes><body>a</body><body>b</body></noframes></frameset>",
       R"(frameset(noframes(body("a" div("b")))))",
       {"3:35 Warning: content occurs after end of body",
        "3:35 Warning: replacing <body> by <div>"}},
      {"<frameset><noframes><body>a</body></b></noframes></frameset>",
       R"(frameset(noframes(body("a"))))",
       {"3:35 Warning: discarding unexpected </b>"}},
      {"<frameset><noframes>a</noframes><noframes>b</noframes></frameset>",
       R"(frameset(noframes(body("a" p("b")))))",
       {"3:33 Warning: content occurs after end of body",
        "3:33 Warning: trimming empty <noframes>"}},
  });
}

// Content after the frameset reuses the noframes found there, or makes one. With an existing
// noframes the p is reported as outside it, at 3:44 in the second case; without one, the p brings
// no report about the insertion but a written body does. A noframes that directly follows the
// frameset moves inside silently.
TEST(HtmlParser, ContentAfterTheFramesetGoesIntoTheNoframes) {
  expectFramesetCases({
      {R"(<frameset><frame src="a"></frameset><p>x)",
       R"(frameset(frame[src="a"] noframes(body(p("x")))))",
       {"3:37 Warning: missing </noframes>"}},
      {"<frameset><noframes>a</noframes></frameset><p>b",
       R"(frameset(noframes(body("a" p("b")))))",
       {"3:44 Warning: <p> not inside 'noframes' element", "3:11 Warning: missing </noframes>"}},
      {"<frameset></frameset><noframes>a</noframes>", R"(frameset(noframes(body("a"))))", {}},
      // A noframes written as an empty element still takes the content.
      {"<frameset><noframes/></frameset><p>a",
       R"(frameset(noframes(body(p("a")))))",
       {"3:33 Warning: <p> not inside 'noframes' element", "3:11 Warning: missing </noframes>"}},
      {"<frameset></frameset><body>a",
       R"(frameset(noframes(body("a"))))",
       {"3:22 Warning: inserting implicit <noframes>", "3:22 Warning: missing </noframes>"}},
  });
  // Accessibility checks want the body where a browser without frames finds it.
  expectFramesetCases({{"<frameset></frameset><body>a", R"(frameset body("a"))", {}}},
                      {{"accessibility-check", "1"}});
}

// A repeated frameset is an error but stays in the tree, and its report points to 2:1, the line of
// the title, not to the second frameset at 3:22. The stray html tags at the end of the other case
// vanish without a report.
TEST(HtmlParser, DropsRepeatedAndStrayFrameTags) {
  expectFramesetCases({
      {"<frameset></frameset><frameset></frameset>",
       "frameset frameset",
       {"2:1 Error: repeated FRAMESET element"}},
      {R"(<frameset></frameset></frameset></noframes><frame src="a"><html></html>)",
       "frameset",
       {"3:22 Warning: discarding unexpected </frameset>",
        "3:33 Warning: discarding unexpected </noframes>",
        "3:44 Warning: discarding unexpected <frame>"}},
  });
}

// One page, the value given to the accessibility-check option, and the two advice bits expected
// after the parse.
struct AdviceCase {
  std::string_view input;
  const char* accessibilityCheck;
  uint32_t advice;
};

// A frameset alone gives 0x10 and one with a noframes gives 0x30, so the noframes adds 0x20. With
// the check set to 1 the same page leaves both bits clear, as does a page without frames.
TEST(FramesetParser, NotesFramesForTheAdviceWhenNotCheckingAccessibility) {
  static constexpr AdviceCase kCases[] = {
      {"<frameset></frameset>", "0", 0x10},
      {"<frameset><noframes>x</noframes></frameset>", "0", 0x30},
      {"<frameset><noframes>x</noframes></frameset>", "1", 0},
      {"<p>x", "0", 0},
  };
  for (const AdviceCase& c : kCases) {
    test::DocumentRun run({{"accessibility-check", c.accessibilityCheck}});
    run.parse(c.input);
    // The mask keeps other advice bits, which these short pages may also set, out of the
    // comparison.
    EXPECT_EQ(run.doc()->reporter.accessAdvice & 0x30, c.advice) << c.input;
  }
}

}  // namespace
}  // namespace quarv
