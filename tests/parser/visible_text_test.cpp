// Repairs that must keep the text a browser shows: raw text that ends where
// browsers end it, literal text, stray frames, empty blocks between words.
#include <gtest/gtest.h>

#include "content_parser_support.h"

namespace quarv {
namespace {

using test::expectContentCases;

constexpr const char* kTypeInserted = "3:9 Warning: <script> inserting \"type\" attribute";

TEST(VisibleText, ScriptEndsAtTheFirstEndTagOfItsName) {
  expectContentCases({
      // No nesting: the script inside the string does not hold the end back.
      {R"x(<p>a</p><script>w("<script src=a.js></scr"+"ipt>")</script><p>v</p>)x",
       R"q(p("a") script[type="text/javascript"]("w("<script src=a.js><\/scr"+"ipt>")") p("v"))q",
       {"3:40 Warning: '<' + '/' + letter not allowed here", kTypeInserted}},
      // A longer name is not the end tag.
      {"<p>a</p><script>a</scriptx>b</script><p>v</p>",
       R"x(p("a") script[type="text/javascript"]("a<\/scriptx>b") p("v"))x",
       {"3:25 Warning: '<' + '/' + letter not allowed here", kTypeInserted}},
      // The escaped form is script text; any case and a space end it.
      {R"x(<p>a</p><script>a<\/script>b</SCRIPT ><p>v</p>)x",
       R"x(p("a") script[type="text/javascript"]("a<\/script>b") p("v"))x",
       {kTypeInserted}},
      {"<p>a</p><script>a</b>c</script/><p>v</p>",
       R"x(p("a") script[type="text/javascript"]("a<\/b>c") p("v"))x",
       {"3:19 Warning: '<' + '/' + letter not allowed here", kTypeInserted}},
  });
}

TEST(VisibleText, StyleNeverGetsTheScriptEscape) {
  const test::ParsedContent parsed = test::parseContent("<style>a{}</b>b{}</style><p>v</p>");
  EXPECT_EQ(parsed.head, R"x(title("t") style[type="text/css"]("a{}</b>b{}"))x");
  EXPECT_EQ(parsed.body, R"x(p("v"))x");
}

TEST(VisibleText, XmpAndPlaintextHoldLiteralText) {
  expectContentCases({
      {"<xmp><b>x</b> &amp; y</xmp><p>v</p>",
       R"x(pre("<b>x</b> &amp; y") p("v"))x",
       {"3:1 Warning: replacing obsolete element <xmp> by <pre>"}},
      // Nothing ends plaintext but the end of the input.
      {"<plaintext><i>z</i></plaintext>w",
       R"x(pre("<i>z</i></plaintext>w"))x",
       {"3:1 Warning: replacing obsolete element <plaintext> by <pre>"}},
  });
}

TEST(VisibleText, StrayFramesAreDroppedAndTheContentGoesOn) {
  expectContentCases({
      {"<p>a</p><frameset><frame src=x></frameset><p>after</p>",
       R"x(p("a") p("after"))x",
       {"3:1 Warning: <frameset> isn't allowed in <body> elements",
        "3:1 Warning: <frame> isn't allowed in <body> elements",
        "3:1 Warning: </frameset> isn't allowed in <body> elements"}},
      {"<div>d<frame>e</div>", R"x(div("d" "e"))x", {"3:7 Warning: discarding unexpected <frame>"}},
      {"<p>x<b>a<frame>b</b>c</p>",
       R"x(p("x" b("a" "b") "c"))x",
       {"3:9 Warning: discarding unexpected <frame>"}},
      {"<table><tr><td>a<frame>b</td></tr></table>",
       R"x(table(tr(td("a" "b"))))x",
       {"3:17 Warning: discarding unexpected <frame>"}},
  });
}

// The block goes but leaves a space, so the words stay apart; a kept empty
// block would be pruned when the written page is read again.
TEST(VisibleText, AnEmptyBlockBetweenWordsLeavesASpace) {
  expectContentCases({
      {"<div>first<div></div>second</div>",
       R"x(div("first" " " "second"))x",
       {"3:11 Warning: trimming empty <div>"}},
      {"<div><b>first<p></p></b>second</div>",
       R"x(div(b("first") " " "second"))x",
       {"3:6 Warning: missing </b> before <p>", "3:17 Warning: inserting implicit <b>",
        "3:21 Warning: discarding unexpected </b>", "3:17 Warning: trimming empty <b>",
        "3:14 Warning: trimming empty <p>"}},
      // With white space on a side, or nothing after it, it may go.
      {"<div>a <div></div> b</div>", R"x(div("a " "b"))x", {"3:8 Warning: trimming empty <div>"}},
      {"<div>a<div></div></div>", R"x(div("a"))x", {"3:7 Warning: trimming empty <div>"}},
  });
}

// Browsers keep a heading open around a block start tag, which ends it
// here; a heading end tag of any level then closes the block too.
TEST(VisibleText, AHeadingEndTagEndsTheBlocksThatEndedTheHeading) {
  constexpr const char* kEmptyH3 = "3:1 Warning: trimming empty <h3>";
  constexpr const char* kH3BeforeP = "3:1 Warning: missing </h3> before <p>";
  expectContentCases({
      {"<h3><li>abc</h2>foo",
       R"x(ul(li("abc")) "foo")x",
       {"3:1 Warning: missing </h3> before <li>",
        "3:1 Warning: <li> isn't allowed in <body> elements",
        "3:5 Warning: inserting implicit <ul>", "3:5 Warning: missing </ul> before </h2>",
        "3:12 Warning: discarding unexpected </h2>", kEmptyH3}},
      {"<h3><p>abc</h6>foo",
       R"x(p("abc") "foo")x",
       {kH3BeforeP, "3:11 Warning: discarding unexpected </h6>", kEmptyH3}},
      {"<h3><pre>a</h2>b",
       R"x(pre("a") "b")x",
       {"3:1 Warning: missing </h3> before <pre>", "3:5 Warning: missing </pre> before </h2>",
        "3:11 Warning: discarding unexpected </h2>", kEmptyH3}},
      {"<h3><dl><dd>a</h2>b",
       R"x(dl(dd("a")) "b")x",
       {"3:1 Warning: missing </h3> before <dl>", "3:5 Warning: missing </dl> before </h2>",
        "3:14 Warning: discarding unexpected </h2>", kEmptyH3}},
      // Back in the heading's parent, text before the end tag was the
      // heading's: the words after it stay apart.
      {"<h3><p>a</p>b</h2><b>c</b>",
       R"x(p("a") "b" " " b("c"))x",
       {kH3BeforeP, "3:14 Warning: discarding unexpected </h2>", kEmptyH3}},
      // In a div the heading end tag closes back to the div, which goes on.
      {"<div><h3><ul><li>a<div>b</h1>c</div>d",
       R"x(div(ul(li("a" div("b"))) "c") "d")x",
       {"3:6 Warning: missing </h3> before <ul>", "3:19 Warning: missing </div>",
        "3:10 Warning: missing </ul> before </h1>", "3:25 Warning: discarding unexpected </h1>",
        "3:6 Warning: trimming empty <h3>"}},
  });
}

TEST(VisibleText, AHeadingEndTagLeavesWhatBrowsersDoNotCloseAlone) {
  constexpr const char* kEmptyH3 = "3:1 Warning: trimming empty <h3>";
  expectContentCases({
      // No heading open: the end tag goes, the words are joined as in browsers.
      {"<p>a</h2>b", R"x(p("a" "b"))x", {"3:5 Warning: discarding unexpected </h2>"}},
      // A heading that starts beside the one left open closes that one.
      {"<h3><p>a</p><h4>b</h4><div>c</h2>d",
       R"x(p("a") h4("b") div("c" "d"))x",
       {"3:1 Warning: missing </h3> before <p>", "3:29 Warning: discarding unexpected </h2>",
        "3:23 Warning: missing </div>", kEmptyH3}},
      // Inside a cell the heading is out of reach.
      {"<h3><table><tr><td>a</h2>b</table>c</h2>d",
       R"x(table(tr(td("a" "b"))) "c" " d")x",
       {"3:1 Warning: missing </h3> before <table>", "3:21 Warning: discarding unexpected </h2>",
        "3:36 Warning: discarding unexpected </h2>", kEmptyH3}},
  });
}

// Browsers close the elements moved out in front of a table at the start tag
// of a table part; what follows goes on in front of the table, or in it.
TEST(VisibleText, ContentMovedOutOfATableEndsAtATablePart) {
  constexpr const char* kDivInTable = "3:1 Warning: <div> isn't allowed in <table> elements";
  expectContentCases({
      {"<table><i>a<div>b<tr>c<b>d</i>e</table>",
       R"x(i("a") div(i("b")) "c" b("d") "e")x",
       {"3:1 Warning: <i> isn't allowed in <table> elements",
        "3:8 Warning: missing </i> before <div>", kDivInTable,
        "3:17 Warning: inserting implicit <i>", "3:17 Warning: missing </i> before <tr>",
        "3:12 Warning: missing </div> before <tr>",
        "3:18 Warning: plain text isn't allowed in <tr> elements",
        "3:18 Warning: <b> isn't allowed in <tr> elements",
        "3:23 Warning: replacing unexpected i by </i>",
        "3:18 Warning: plain text isn't allowed in <tr> elements",
        "3:18 Warning: trimming empty <tr>", "3:1 Warning: trimming empty <table>"}},
      {"<table><ul><li>x<tr><td>y</table>",
       R"x(ul(li("x")) table(tr(td("y"))))x",
       {"3:1 Warning: <ul> isn't allowed in <table> elements",
        "3:8 Warning: missing </ul> before <tr>"}},
      {"<table><div><dl><dd>x<td>y</table>",
       R"x(div(dl(dd("x"))) table(tr(td("y"))))x",
       {kDivInTable, "3:13 Warning: <td> isn't allowed in <dl> elements",
        "3:8 Warning: missing </div> before <td>", "3:22 Warning: missing <tr>"}},
      {"<table><div>x<caption>y</table>",
       R"x(div("x") table(caption("y")))x",
       {kDivInTable, "3:8 Warning: missing </div> before <caption>",
        "3:14 Warning: missing </caption> before </table>"}},
      {"<table><div>x<col></table>",
       R"x(div("x") table(col))x",
       {kDivInTable, "3:8 Warning: missing </div> before <col>"}},
  });
}

}  // namespace
}  // namespace quarv
