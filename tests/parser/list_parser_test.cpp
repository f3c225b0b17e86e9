// Lists and definition lists: implied items, implied lists, where lists end
// and what they drop.
#include <gtest/gtest.h>

#include "content_parser_support.h"

namespace quarv {
namespace {

using test::ContentCase;
using test::expectContentCases;

// A following item ends the open one without a report. Bare text gets an item of its own, styled
// to show no marker. The div end tag closes the list because the div is open around it, so "b"
// lands after the div.
TEST(ListParser, ItemsEndAtTheNextItemAndListsNest) {
  expectContentCases({
      {"<ul><li>a<li>b</ul>", R"(ul(li("a") li("b")))", {}},
      {"<ul><li>a<ul><li>b</ul></ul>", R"(ul(li("a" ul(li("b")))))", {}},
      {"<ul>text</ul>",
       R"(ul(li[style="list-style: none"]("text")))",
       {"3:5 Warning: missing <li>"}},
      {"<div><ul><li>a</div>b",
       R"(div(ul(li("a"))) "b")",
       {"3:6 Warning: missing </ul> before </div>"}},
  });
}

// The inferred ul takes the position of the stray item, which is why all reports say 3:1. The
// paragraph goes beside the list, not into the open item.
TEST(ListParser, AListInferredAroundAStrayItemEndsAtTheNextBlock) {
  expectContentCases({
      {"<li>x",
       R"(ul(li("x")))",
       {"3:1 Warning: <li> isn't allowed in <body> elements",
        "3:1 Warning: inserting implicit <ul>", "3:1 Warning: missing </ul>"}},
      {"<li>a<p>b",
       R"(ul(li("a")) p("b"))",
       {"3:1 Warning: <li> isn't allowed in <body> elements",
        "3:1 Warning: inserting implicit <ul>", "3:1 Warning: missing </ul> before <p>"}},
  });
}

// In the second case the b end tag is dropped from the tree and reported, but it still cancels the
// re-opening, so "y" stays plain.
TEST(ListParser, InlineEndTagsInAListCloseWhatIsOpen) {
  expectContentCases({
      // The b is re-opened in the item unless its end tag came first.
      {"<b>x<ul><li>y</ul>",
       R"(b("x") ul(li(b("y"))))",
       {"3:1 Warning: missing </b> before <ul>", "3:13 Warning: inserting implicit <b>"}},
      {"<b>x<ul></b><li>y</ul>",
       R"(b("x") ul(li("y")))",
       {"3:1 Warning: missing </b> before <ul>", "3:9 Warning: discarding unexpected </b>"}},
  });
}

// The effect outlasts the list: the i end tag at column 22 comes after the list has closed and is
// still reported as an error, where other discards in these tests are warnings.
TEST(ListParser, AFormEndTagInAListMakesLaterDiscardsErrors) {
  expectContentCases(
      {{"<ul></form><li>a</ul></i>",
        R"(ul(li("a")))",
        {"3:5 Error: discarding unexpected </form>", "3:22 Error: discarding unexpected </i>"}}});
}

// The p start tag in a term turns into one br without a report, its end tag into two br elements
// with one.
TEST(DefinitionListParser, TextGetsATermAndBlocksADefinition) {
  expectContentCases({
      {"<dl><dt>a<dd>b</dl>", R"(dl(dt("a") dd("b")))", {}},
      {"<dl>term<dd>def</dl>", R"(dl(dt("term") dd("def")))", {"3:5 Warning: missing <dt>"}},
      {"<dl><div>x</div></dl>", R"(dl(dd(div("x"))))", {"3:5 Warning: missing <dd>"}},
      // Paragraphs cannot stand in a term.
      {"<dl><dt>a<p>b</p></dl>",
       R"(dl(dt("a" br "b" br br)))",
       {"3:14 Warning: replacing </p> by <br>"}},
      {"<div><dl><dt>a</div>", R"(div(dl(dt("a"))))", {"3:6 Warning: missing </dl> before </div>"}},
  });
}

// When the center comes first, no empty list is left in front of it.
TEST(DefinitionListParser, ACenterMovesOutOfTheList) {
  expectContentCases({
      // Nothing follows the center, so a new list takes the next items.
      {"<dl><dt>a<center>c</center><dd>b</dl>", R"(dl(dt("a")) center("c") dl(dd("b")))", {}},
      {"<dl><center>c</center><dt>a</dl>", R"(center("c") dl(dt("a")))", {}},
  });
}

// The li ends the dl and then gets an inferred ul in the body. The dl end tag therefore finds no
// open dl and is dropped while that ul is still open, so the missing ul end tag is reported after
// it. The dl left without content is trimmed last.
TEST(DefinitionListParser, ContentThatIsNeitherBlockNorInlineEndsTheList) {
  expectContentCases(
      {{"<dl><li>x</li></dl>",
        R"(ul(li("x")))",
        {"3:1 Warning: <li> isn't allowed in <dl> elements",
         "3:1 Warning: <li> isn't allowed in <body> elements",
         "3:5 Warning: inserting implicit <ul>", "3:15 Warning: discarding unexpected </dl>",
         "3:5 Warning: missing </ul>", "3:1 Warning: trimming empty <dl>"}}});
}

TEST(ListParser, AListInAnObjectInTheHeadEndsAtTheBody) {
  // Head objects with content move to the body once it is parsed.
  const test::ParsedContent parsed = test::parseContent("<object><ul><li>a<body>b");
  // The object comes before the text of the body, with its list closed by the body tag.
  EXPECT_EQ(parsed.body, R"(object(ul(li("a"))) "b")");
  // The title is not in the markup above but comes from the page that parseContent puts around it;
  // no trace of the object stays in the head.
  EXPECT_EQ(parsed.head, R"(title("t"))");
  EXPECT_EQ(parsed.reports, (std::vector<std::string>{"3:9 Warning: missing </ul> before <body>",
                                                      "3:1 Warning: missing </object>"}));
}

}  // namespace
}  // namespace quarv
