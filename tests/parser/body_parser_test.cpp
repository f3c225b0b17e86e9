// The body: text and elements directly in it, stray tags of other contexts
// and the wrappers inferred for them, and what comes after its end tag.
#include <gtest/gtest.h>

#include "content_parser_support.h"
#include "dictionaries/versions.h"
#include "document/document.h"

namespace quarv {
namespace {

using test::ContentCase;

// An explicit body whose content starts on line 3.
constexpr std::string_view kBodyPrologue =
    "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">\n"
    "<title>t</title><body>\n";

void expectBodyCases(const std::vector<ContentCase>& cases) {
  test::expectContentCases(cases, {}, kBodyPrologue);
}

// None of these cases expects a report, so even the noframes is accepted directly in the body.
TEST(BodyParser, KeepsTextElementsAndCommentsInOrder) {
  expectBodyCases({
      {"<div>x</div>", R"(div("x"))", {}},
      {R"(x<a href="a">y</a>z)", R"("x" a[href="a"]("y") "z")", {}},
      {R"(x<img src="a" alt="b">y)", R"("x" img[src="a" alt="b"] "y")", {}},
      // A single space between blocks is dropped, one after an inline element stays.
      {"<p>a</p> <!--c--> <p>b</p>", R"(p("a") <!--c--> p("b"))", {}},
      {"<b>x</b> y", R"(b("x") " y")", {}},
      {"<noframes>x</noframes>y", R"(noframes("x") "y")", {}},
  });
}

// An inline element cut off by a block is re-opened at the next text, not at the block tag: in the
// first case y at 3:8 and z at 3:13 each get a new b. The last one has no end tag, hence the
// closing report. In the third case the late </b> cancels the pending re-opening, so y stays
// plain.
TEST(BodyParser, ReopensInlineElementsLeftOpenBeforeABlock) {
  expectBodyCases({
      {"<b>x<p>y</p>z",
       R"(b("x") p(b("y")) b("z"))",
       {"3:1 Warning: missing </b> before <p>", "3:8 Warning: inserting implicit <b>",
        "3:13 Warning: inserting implicit <b>", "3:13 Warning: missing </b>"}},
      {"<p><b>x</p>y",
       R"(p(b("x")) b("y"))",
       {"3:4 Warning: missing </b> before </p>", "3:12 Warning: inserting implicit <b>",
        "3:12 Warning: missing </b>"}},
      // The end tag met in the body closes the element left open.
      {"<p><b>x</p></b>y",
       R"(p(b("x")) "y")",
       {"3:4 Warning: missing </b> before </p>", "3:12 Warning: discarding unexpected </b>"}},
  });
}

// Only </br> yields an element, and without a report. The other end tags vanish, but the text
// around them stays split into two nodes.
TEST(BodyParser, TurnsSomeEndTagsIntoElements) {
  expectBodyCases({
      {"x</br>y", R"("x" br "y")", {}},
      {"x</b>y", R"("x" "y")", {"3:2 Warning: discarding unexpected </b>"}},
      {"x</div>y", R"("x" "y")", {"3:2 Warning: discarding unexpected </div>"}},
  });
}

// This calls the shared helper directly because expectBodyCases passes no options, and the empty p
// needs drop-empty-paras off to be seen.
TEST(BodyParser, AParagraphEndTagBecomesAnEmptyParagraph) {
  test::expectContentCases({{"x</p>y", R"("x" p "y")", {"3:2 Warning: inserting implicit <p>"}}},
                           {{"drop-empty-paras", "no"}}, kBodyPrologue);
}

// Dropping a tag never drops the text around it. Two kinds of report occur: "discarding
// unexpected" at the tag itself, and "isn't allowed in <body>" at the body start tag, 2:17. The
// first </html> passes silently; only the second, at 3:10, is reported.
TEST(BodyParser, DiscardsWhatHasNoPlace) {
  expectBodyCases({
      {R"(<foo>x<param name="a">y)",
       R"("x" "y")",
       {"3:1 Error: <foo> is not recognized!", "3:1 Warning: discarding unexpected <foo>",
        "3:7 Warning: discarding unexpected <param>"}},
      {"a</html>b</html>c<html>d",
       R"("a" "b" "c" "d")",
       {"3:10 Warning: discarding unexpected </html>",
        "3:18 Warning: discarding unexpected <html>"}},
      {"<!DOCTYPE html>x", R"("x")", {"3:1 Warning: discarding unexpected <!DOCTYPE>"}},
      {"x<head>y", R"("x" "y")", {"2:17 Warning: <head> isn't allowed in <body> elements"}},
      {R"(x<body class="c">y)", R"("x" "y")", {"3:2 Warning: discarding unexpected <body>"}},
      // Stray frames are dropped and the body goes on.
      {R"(x<frameset><frame src="a">y)",
       R"("x" "y")",
       {"2:17 Warning: <frameset> isn't allowed in <body> elements",
        "2:17 Warning: <frame> isn't allowed in <body> elements"}},
      {"x<option>y<optgroup>z",
       R"("x" "y" "z")",
       {"2:17 Warning: <option> isn't allowed in <body> elements",
        "2:17 Warning: <optgroup> isn't allowed in <body> elements"}},
  });
}

// Each stray tag is first reported against the body at 2:17, then its wrapper is inferred at the
// tag's own position, 3:2. Following text stays in the wrapper, as y does inside the form, and a
// dd joins the dl made for the dt before it. A stray </li> also makes a list, but is then
// discarded there, so y at 3:7 needs an li of its own, which gets the list-style attribute. A td
// needs both a table and a tr, while a caption needs only the table.
TEST(BodyParser, InfersAWrapperForStrayItemsCellsAndFields) {
  expectBodyCases({
      {"x<li>y",
       R"("x" ul(li("y")))",
       {"2:17 Warning: <li> isn't allowed in <body> elements",
        "3:2 Warning: inserting implicit <ul>", "3:2 Warning: missing </ul>"}},
      // Inside the inferred list a block ends the list.
      {"x<li>y<p>z",
       R"("x" ul(li("y")) p("z"))",
       {"2:17 Warning: <li> isn't allowed in <body> elements",
        "3:2 Warning: inserting implicit <ul>", "3:2 Warning: missing </ul> before <p>"}},
      {"x</li>y",
       R"("x" ul(li[style="list-style: none"]("y")))",
       {"2:17 Warning: </li> isn't allowed in <body> elements",
        "3:2 Warning: inserting implicit <ul>", "3:2 Warning: discarding unexpected </li>",
        "3:7 Warning: missing <li>", "3:2 Warning: missing </ul>"}},
      {"x<dt>y<dd>z",
       R"("x" dl(dt("y") dd("z")))",
       {"2:17 Warning: <dt> isn't allowed in <body> elements",
        "3:2 Warning: inserting implicit <dl>", "3:2 Warning: missing </dl>"}},
      {"x<td>y",
       R"("x" table(tr(td("y"))))",
       {"2:17 Warning: <td> isn't allowed in <body> elements",
        "3:2 Warning: inserting implicit <table>", "3:2 Warning: missing <tr>",
        "3:2 Warning: missing </table>"}},
      {"x<tbody><tr><td>y",
       R"("x" table(tbody(tr(td("y")))))",
       {"2:17 Warning: <tbody> isn't allowed in <body> elements",
        "3:2 Warning: inserting implicit <table>", "3:2 Warning: missing </table>"}},
      {"x<caption>y",
       R"("x" table(caption("y")))",
       {"2:17 Warning: <caption> isn't allowed in <body> elements",
        "3:2 Warning: inserting implicit <table>", "3:2 Warning: missing </caption>",
        "3:2 Warning: missing </table>"}},
      {R"(x<input name="a">y)",
       R"("x" form(input[name="a"] "y"))",
       {"2:17 Warning: <input> isn't allowed in <body> elements",
        "3:2 Warning: inserting implicit <form>", "3:2 Warning: missing </form>"}},
  });
}

TEST(BodyParser, MovesHeadContentToTheHead) {
  const test::ParsedContent parsed = test::parseContent("x<title>u</title>y", {}, kBodyPrologue);
  EXPECT_EQ(parsed.body, R"("x" "y")");
  // The moved title is appended after the existing one; it neither replaces it nor merges with it.
  EXPECT_EQ(parsed.head, R"(title("t") title("u"))");
  EXPECT_EQ(parsed.reports,
            std::vector<std::string>{"2:17 Warning: <title> isn't allowed in <body> elements"});
}

TEST(BodyParser, AnEmptyBodyTagGivesItsAttributesOnlyToAnInferredBody) {
  // Without a body start tag the paragraph begins an inferred body.
  test::expectDocumentCases({{"<title>t</title><p>x</p><body class=\"c\"/>y",
                              R"(body[class="c"](p("x") "y"))",
                              {"1:1 Warning: missing <!DOCTYPE> declaration",
                               "1:17 Warning: <body> isn't allowed in <body> elements"}},
                             {"<title>t</title><body id=\"b\"><p>x</p><body class=\"c\"/>y",
                              R"(body[id="b"](p("x") "y"))",
                              {"1:1 Warning: missing <!DOCTYPE> declaration",
                               "1:17 Warning: <body> isn't allowed in <body> elements"}}},
                            &test::ParsedContent::afterHead);
}

// Text and comments after </body> join without a report; the p after it causes one, placed at the
// body start tag. White space left at the end of the body, as in "a ", or before the p is trimmed.
TEST(BodyParser, ContentAfterTheBodyEndTagStaysInTheBody) {
  expectBodyCases({
      // Text joins silently, tags are reported.
      {"<p>a</p></body>b <p>c</p>",
       R"(p("a") "b" p("c"))",
       {"2:17 Warning: content occurs after end of body"}},
      {"a </body>", R"("a")", {}},
      {"a</body><!--c-->", R"("a" <!--c-->)", {}},
  });
}

TEST(BodyParser, ObjectsWithContentLeaveTheHeadInOrder) {
  // The prologue leaves the head open, since the content itself supplies </head><body> after the
  // objects.
  const test::ParsedContent parsed =
      test::parseContent(R"(<object data="a">x</object><object data="b"><param name="p"></object>)"
                         R"(<object data="c">y</object></head><body><p>z)",
                         {}, "<html><head><title>t</title>");
  // An object holding just a param stays in the head; the two with text leave it.
  EXPECT_EQ(parsed.head, R"(title("t") object[data="b"](param[name="p"]))");
  // The moved objects keep their source order, a before c, and both precede the body's own p.
  EXPECT_EQ(parsed.body, R"(object[data="a"]("x") object[data="c"]("y") p("z"))");
}

struct VersionCase {
  std::string_view content;
  // Versions that must all remain possible after parsing; a version in neither mask is not
  // checked.
  VersionMask kept;
  // Versions that must all be ruled out; 0 makes this check pass whatever the result.
  VersionMask cleared;
};

TEST(BodyParser, ContentDirectlyInTheBodyRulesOutVersions) {
  constexpr VersionMask kStrict =
      VersionBit::Html40Strict | VersionBit::Html401Strict | VersionBit::Xhtml10Strict;
  // Bare text, an img or a b directly in the body rules out the strict versions, and text or b
  // also HTML 2.0, which the img leaves possible. Inside a p the same text and b rule out neither.
  static constexpr VersionCase kCases[] = {
      {"x", VersionBit::Html32 | VersionBit::Html401Transitional, VersionBit::Html20 | kStrict},
      {R"(<img src="a" alt="b">)", VersionBit::Html20 | VersionBit::Html401Transitional, kStrict},
      {"<b>x</b>", VersionBit::Html32 | VersionBit::Html401Transitional,
       VersionBit::Html20 | kStrict},
      {"<p>x<b>y</b></p>", VersionBit::Html20 | kStrict, 0},
      // The space owed after the b, left at a block boundary, is no text of the body.
      {"<div><b>a </div><p>b</p>", kStrict, 0},
      // A body start tag rules out the frameset versions.
      {"<p>x</p>", VersionBit::Html401Strict,
       VersionBit::Html40Frameset | VersionBit::Html401Frameset | VersionBit::Xhtml10Frameset},
  };
  for (const VersionCase& c : kCases) {
    // A fresh run for every case keeps versions ruled out by one content from affecting the next.
    test::DocumentRun run;
    run.parse(std::string("<title>t</title><body>") + std::string(c.content));
    const VersionMask versions = run.doc()->lexer->versions;
    // Comparing with the whole mask demands every kept bit; a plain non-zero test would pass with
    // just one of them.
    EXPECT_EQ(versions & c.kept, c.kept) << c.content;
    EXPECT_EQ(versions & c.cleared, 0u) << c.content;
  }
}

}  // namespace
}  // namespace quarv
