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

TEST(VisibleText, AnEmptyBlockBetweenWordsStays) {
  expectContentCases({
      {"<div>first<div></div>second</div>", R"x(div("first" div "second"))x", {}},
      {"<div><b>first<p></p></b>second</div>",
       R"x(div(b("first") p "second"))x",
       {"3:6 Warning: missing </b> before <p>", "3:17 Warning: inserting implicit <b>",
        "3:21 Warning: discarding unexpected </b>", "3:17 Warning: trimming empty <b>"}},
      // With white space on a side, or nothing after it, it may go.
      {"<div>a <div></div> b</div>", R"x(div("a " "b"))x", {"3:8 Warning: trimming empty <div>"}},
      {"<div>a<div></div></div>", R"x(div("a"))x", {"3:7 Warning: trimming empty <div>"}},
  });
}

}  // namespace
}  // namespace quarv
