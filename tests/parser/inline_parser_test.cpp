// Paragraphs, headings and phrase elements: where they end, how misnested
// inline markup is repaired and re-opened, and empty elements in XHTML.
#include <gtest/gtest.h>

#include "content_parser_support.h"
#include "document/document.h"

namespace quarv {
namespace {

using test::ContentCase;
using test::expectContentCases;

// A missing end tag is reported at the start tag of the element left open, a discarded tag at its
// own place: the h1 cases give 3:1, the stray html tag 3:5. A second h2 of the same level is read
// as the end tag of the first, so the text after it stands outside the heading, whereas an h2
// inside an h1 starts a heading of its own.
TEST(InlineParser, ParagraphsAndHeadingsEndWhereTheirContentCannotGo) {
  expectContentCases({
      {"<p>one<p>two", R"(p("one") p("two"))", {}},
      {"<h1>title<p>text", R"(h1("title") p("text"))", {"3:1 Warning: missing </h1> before <p>"}},
      {"<h1>a<h2>b</h2>", R"(h1("a") h2("b"))", {"3:1 Warning: missing </h1> before <h2>"}},
      {"<h2>a<h2>b", R"(h2("a") "b")", {"3:1 Warning: replacing unexpected h2 by </h2>"}},
      // A paragraph may end silently; a b must say so.
      {"<p>a<table><tr><td>x</td></tr></table>", R"(p("a") table(tr(td("x"))))", {}},
      {"<b>a<table><tr><td>x</table>",
       R"(b("a") table(tr(td("x"))))",
       {"3:1 Warning: missing </b> before <table>"}},
      {"<address>a<p>b</p></address>", R"(address("a" p("b")))", {}},
      {"<p>a<html>b</p>", R"(p("a" "b"))", {"3:5 Warning: discarding unexpected <html>"}},
  });
}

// The copy keeps the attributes of the heading. In the first case the div ends the h2 after "a",
// and a second h2 with class "t" is opened inside the div for "b". That copy is still open when
// the div end tag arrives at column 22, so the tag is dropped and the h2 end tag closes the copy.
// An hr can hold no text, so the copy follows it instead, and in a definition list the hr gets a
// dd between two dt elements.
TEST(InlineParser, HeadingsCutByBlocksCarryOnInACopy) {
  expectContentCases({
      {R"(<h2 class="t">a<div>b</div></h2>)",
       R"(h2[class="t"]("a") div(h2[class="t"]("b")))",
       {"3:1 Warning: <div> isn't allowed in <h2> elements",
        "3:22 Warning: discarding unexpected </div>"}},
      // Before any heading text the heading moves inside the block.
      {"<h2><center>x</center></h2>",
       R"(center(h2("x")))",
       {"3:1 Warning: <center> isn't allowed in <h2> elements",
        "3:14 Warning: discarding unexpected </center>"}},
      {"<h1>a<hr>b</h1>",
       R"(h1("a") hr h1("b"))",
       {"3:1 Warning: <hr> isn't allowed in <h1> elements"}},
      {"<h1><hr>b</h1>", R"(hr h1("b"))", {"3:1 Warning: <hr> isn't allowed in <h1> elements"}},
      {"<dl><dt>a<hr>b</dl>",
       R"(dl(dt("a") dd(hr) dt("b")))",
       {"3:5 Warning: <hr> isn't allowed in <dt> elements"}},
  });
}

// An inline element cut off by a block is opened again at the next content, and the report carries
// the position of that content. With "b" at column 10 and "c" at column 17, the second case opens
// the b element twice, once inside the div and once after it. A stray p end tag becomes two br
// elements. The font moves inside the link without a report.
TEST(InlineParser, MisnestedInlineElementsAreClosedAndReopened) {
  expectContentCases({
      {"<p><b>one</p><p>two</b></p>",
       R"(p(b("one")) p(b("two")))",
       {"3:4 Warning: missing </b> before </p>", "3:17 Warning: inserting implicit <b>"}},
      {"<b>a<div>b</div>c</b>",
       R"(b("a") div(b("b")) b("c"))",
       {"3:1 Warning: missing </b> before <div>", "3:10 Warning: inserting implicit <b>",
        "3:17 Warning: inserting implicit <b>"}},
      // An unmatched inline end tag closes the innermost inline element.
      {"<b>x</i>y", R"(b("x") "y")", {"3:1 Warning: replacing unexpected i by </i>"}},
      {"<b>a</p>b</b>", R"(b("a" br br "b"))", {"3:5 Warning: replacing </p> by <br>"}},
      {R"(<font><a href="x">link</a></font>)", R"(a[href="x"](font("link")))", {}},
  });
}

// Content before the second tag decides: after "bold" it closes the first b, which leaves "more"
// as plain text and the real end tag with nothing to close. Directly after the first b it stays
// nested and is only reported. Attributes on the inner tag keep the nesting without a report, and
// sub and q nest even after text.
TEST(InlineParser, RepeatedEmphasisIsReadAsAnEndTagOnceItHasContent) {
  expectContentCases({
      {"<b>bold<b>more</b>",
       R"(b("bold") "more")",
       {"3:1 Warning: <b> is probably intended as </b>",
        "3:15 Warning: discarding unexpected </b>"}},
      {"<b><b>x</b></b>", R"(b(b("x")))", {"3:1 Warning: nested emphasis <b>"}},
      {R"(<b class="a"><b class="b">x</b></b>)", R"(b[class="a"](b[class="b"]("x")))", {}},
      {R"(<font color="red"><font size="2">x</font></font>)",
       R"(font[color="red"](font[size="2"]("x")))",
       {}},
      {"<sub>a<sub>b</sub></sub>", R"(sub("a" sub("b")))", {}},
      {"<q>a<q>b</q></q>", R"(q("a" q("b")))", {"3:1 Warning: nested q elements, possible typo."}},
  });
}

// An a without attributes counts as a mistyped end tag, so "two" is left outside any link. One
// with an href closes the open link and starts its own.
TEST(InlineParser, LinksDoNotNest) {
  expectContentCases({
      {R"(<a href="x">one<a>two</a>)",
       R"(a[href="x"]("one") "two")",
       {"3:1 Warning: <a> is probably intended as </a>",
        "3:22 Warning: discarding unexpected </a>"}},
      {R"(<a href="x">one<a href="y">two</a>)",
       R"(a[href="x"]("one") a[href="y"]("two"))",
       {"3:1 Warning: missing </a> before <a>"}},
      // An empty link before a heading is re-opened inside it.
      {R"(<a href="x"><h1>title</h1>)",
       R"(h1(a[href="x"]("title")))",
       {"3:1 Warning: missing </a> before <h1>", "3:17 Warning: inserting implicit <a>"}},
  });
}

TEST(InlineParser, ElementsThatMayBeBlocksTakeBlocksButNoSecondBody) {
  expectContentCases({
      // The ins is open on the inline stack, so the div re-opens it.
      {"<ins><div>a</div></ins>",
       R"(ins(div(ins("a"))))",
       {"3:11 Warning: inserting implicit <ins>"}},
      {"<ins><body>x</ins>", R"(ins("x"))", {"3:6 Warning: discarding unexpected <body>"}},
  });
}

// The same markup is reported under the XHTML prologue and passes silently without it, though the
// tree is the same. Either the slash form or an explicit end tag satisfies the check, and that end
// tag adds no second br.
TEST(InlineParser, XhtmlEmptyElementsMustBeClosed) {
  expectContentCases(
      {
          {"<p>a<br>b</p>",
           R"(p("a" br "b"))",
           {"3:5 Warning: <br> element not empty or not closed"}},
          {"<p>a<br/>b</p>", R"(p("a" br "b"))", {}},
          {"<p>a<br></br>b</p>", R"(p("a" br "b"))", {}},
      },
      {}, test::kXhtmlPrologue);
  // Ordinary HTML reads nothing after an empty element.
  expectContentCases({{"<p>a<br>b</p>", R"(p("a" br "b"))", {}}});
}

// Each element sets its own bit, and the masks leave the other bits of layoutAdvice unchecked.
// Separate runs keep the bit set by the font out of the nobr result.
TEST(InlineParser, FontAndNobrAskForLayoutAdvice) {
  test::DocumentRun font;
  font.parse("<font>x</font>");
  EXPECT_EQ(font.doc()->reporter.layoutAdvice & 0x8, 0x8u);
  // Shows that the bit expected from nobr below does not come with font.
  EXPECT_EQ(font.doc()->reporter.layoutAdvice & 0x4, 0u);

  test::DocumentRun nobr({{"clean", "yes"}});  // the tokenizer leaves nobr alone with clean
  nobr.parse("<nobr>x</nobr>");
  EXPECT_EQ(nobr.doc()->reporter.layoutAdvice & 0x4, 0x4u);
}

}  // namespace
}  // namespace quarv
