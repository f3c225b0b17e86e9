/*
 * Checks the tokenizer against tables of short inputs. Each row gives a text, the mode to read it
 * in, the tokens expected as one string and the exact list of reports. expectCases runs the rows
 * one by one through test::tokenize, which builds a new document for each call, so no row depends
 * on another. The tests differ in the construct they cover, from plain text to input that stops
 * midway.
 */
#include "lexer/tokenizer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tokenizer_support.h"

namespace quarv {
namespace {

using test::tokenize;

struct Case {
  const char* input;
  LexerMode mode;
  const char* tokens;
  // Every report in the order it was made, position first; an empty list means that the tokenizer
  // must stay silent.
  std::vector<std::string> reports;
};

constexpr LexerMode kCollapse = LexerMode::CollapseSpace;
constexpr LexerMode kSkip = LexerMode::SkipSpace;
constexpr LexerMode kKeep = LexerMode::KeepSpace;
constexpr LexerMode kTextOnly = LexerMode::TextOnly;

// Sets the same options for each row. The checks do not stop at a failure, so one run shows all
// rows that differ.
void expectCases(const std::vector<Case>& cases, std::vector<test::Option> options = {}) {
  for (const Case& c : cases) {
    const test::TokenRun run = tokenize(c.input, c.mode, options);
    EXPECT_EQ(run.tokens, c.tokens) << "input: " << c.input;
    EXPECT_EQ(run.reports, c.reports) << "input: " << c.input;
  }
}

TEST(Tokenizer, TextFollowsItsWhiteSpaceMode) {
  // Collapsing keeps one space at each end of "  two   spaces  " and skipping keeps none. Kept
  // text has exceptions: the single space that ends "end " goes, and a no-break space turns into a
  // plain one, which does not happen when collapsing.
  expectCases({
      {"<p>  two   spaces  </p>", kCollapse, R"(start(p) text(" two spaces ") end(p))", {}},
      {"<p>  two   spaces  </p>", kSkip, R"(start(p) text("two spaces") end(p))", {}},
      {"<p>  two   spaces  </p>", kKeep, R"(start(p) text("  two   spaces  ") end(p))", {}},
      {"a\tb\n\nc", kCollapse, R"(text("a b c"))", {}},
      {"a  \n", kKeep, R"(text("a  \n"))", {}},
      {"end ", kKeep, R"(text("end"))", {}},
      {"a\xC2\xA0"
       "b",
       kKeep,
       R"(text("a b"))",
       {}},
      {"a\xC2\xA0"
       "b",
       kCollapse,
       "text(\"a\xC2\xA0"
       "b\")",
       {}},
  });
}

// Text long enough to be taken in runs: what ends a run is still handled,
// and positions after a run, on its line and the next, stay exact.
TEST(Tokenizer, RunsOfTextKeepPositionsAndEndAtMarkup) {
  // A tab moves to the next column that is a multiple of 8 plus 1: in the third row "tab" fills
  // columns 1 to 3, "here" starts at 9 and the "&" stands at 14.
  expectCases({
      {"some words here &copy now",
       kCollapse,
       "text(\"some words here \xC2\xA9 now\")",
       {"1:17 Warning: entity \"&copy\" doesn't end in ';'"}},
      {"one line\nand then &copy",
       kCollapse,
       "text(\"one line and then \xC2\xA9\")",
       {"2:10 Warning: entity \"&copy\" doesn't end in ';'"}},
      {"tab\there &copy",
       kCollapse,
       "text(\"tab here \xC2\xA9\")",
       {"1:14 Warning: entity \"&copy\" doesn't end in ';'"}},
      {"x > y, a<b>c</b>", kCollapse, R"(text("x > y, a") start(b) text("c") end(b))", {}},
  });
}

// The outcome depends on tag and mode: after img the line feed becomes a space, after p it is
// dropped when collapsing but stays in KeepSpace, and after hr it goes even there.
TEST(Tokenizer, ANewlineDirectlyAfterAContainerOrBreakTagIsDropped) {
  expectCases({
      {"<br>\nx", kCollapse, R"(start(br) text("x"))", {}},
      {"<p>\nx", kCollapse, R"(start(p) text("x"))", {}},
      {"<img>\nx", kCollapse, R"(start(img) text(" x"))", {}},
      {"<p>\nx", kKeep, R"(start(p) text("\nx"))", {}},
      {"<hr>\nx", kKeep, R"(start(hr) text("x"))", {}},
  });
}

TEST(Tokenizer, TagsNameTheirElementsInLowerCase) {
  // Names are lowered but values are not, as Align=Center shows. A "<" that no name follows stays
  // text, and entities after it are still expanded. Inside a tag, as in "<p<b>", it only
  // separates, so b becomes an attribute.
  expectCases({
      {"<P Align=Center>x</P >", kCollapse, R"(start(p align="Center") text("x") end(p))", {}},
      {"<br/>", kCollapse, "empty(br)", {}},
      {"<p<b>", kCollapse, "start(p b)", {}},
      {"<<p>", kCollapse, R"(text("<<p>"))", {}},
      {"abc<", kCollapse, R"(text("abc<"))", {}},
      {"a</ b", kCollapse, R"(text("a</ b"))", {}},
      {"a <&amp;", kCollapse, R"(text("a <&"))", {}},
      {"<foo>", kCollapse, "start(foo)", {"1:1 Error: <foo> is not recognized!"}},
      {"<blink>", kCollapse, "start(blink)", {"1:1 Warning: <blink> is not approved by W3C"}},
      {"x <b>y</b>", kCollapse, R"(text("x ") start(b) text("y") end(b))", {}},
  });
}

// A tag right after another, or after text, or after markup that was
// dropped, takes the position its token had whichever way it was read: the
// "<" after text, the start of the call after dropped markup.
TEST(Tokenizer, TagsKeepTheirPositionWithOrWithoutTextBefore) {
  const char* const kFoo = "start(foo)";
  // Columns count characters, not bytes, and tabs by their width: the tab after <p> fills columns
  // 4 to 8, hence five spaces and <foo> at 9, while the two-byte letter takes one column, hence
  // <foo> at 3.
  expectCases({
      {"<p><foo>", kCollapse, "start(p) start(foo)", {"1:4 Error: <foo> is not recognized!"}},
      {"x<foo>", kCollapse, R"(text("x") start(foo))", {"1:2 Error: <foo> is not recognized!"}},
      {"</p><foo>", kCollapse, "end(p) start(foo)", {"1:5 Error: <foo> is not recognized!"}},
      {"<p>\n  <foo>", kSkip, "start(p) start(foo)", {"2:3 Error: <foo> is not recognized!"}},
      {"<!x><foo>", kCollapse, kFoo, {"1:1 Error: <foo> is not recognized!"}},
      {"<p>\t<foo>",
       kKeep,
       R"(start(p) text("     ") start(foo))",
       {"1:9 Error: <foo> is not recognized!"}},
      {"a\xC3\xA9<foo></b><bar>",
       kCollapse,
       "text(\"a\xC3\xA9\") start(foo) end(b) start(bar)",
       {"1:3 Error: <foo> is not recognized!", "1:12 Error: <bar> is not recognized!"}},
  });
}

TEST(Tokenizer, TextOnlyModeRecognisesEndTagsAlone) {
  // Neither <b> nor &amp; is interpreted: both stay in the text letter for letter until the end
  // tag.
  expectCases({
      {"a<b>&amp;</title>", kTextOnly, R"(text("a<b>&amp;") end(title))", {}},
  });
}

TEST(Tokenizer, CommentsRepairAdjacentHyphens) {
  // A run of hyphens becomes as many "=" signs, reported at its first hyphen, column 7 in "<!--
  // a--b". A comment that is badly opened or never closed is reported at its start instead.
  expectCases({
      {"<!-- a--b -->",
       kCollapse,
       R"(comment(" a==b "))",
       {"1:7 Warning: adjacent hyphens within comment"}},
      {"<!-- a---b -->",
       kCollapse,
       R"(comment(" a===b "))",
       {"1:7 Warning: adjacent hyphens within comment"}},
      {"<!-- x -->\ny", kCollapse, R"(comment(" x ")+nl text("y"))", {}},
      {"<!-x>y", kCollapse, R"(text("y"))", {"1:1 Warning: adjacent hyphens within comment"}},
      {"<!-- open",
       kCollapse,
       R"(comment(" open"))",
       {"1:1 Warning: adjacent hyphens within comment"}},
      // Browsers read these as empty comments.
      {"a<!-->b", kCollapse, R"(text("a") comment("") text("b"))", {}},
      {"a<!--->b", kCollapse, R"(text("a") comment("") text("b"))", {}},
      // "--!>" ends a comment as it does in browsers, with a report.
      {"<!-- a --!>b",
       kCollapse,
       R"(comment(" a ") text("b"))",
       {"1:8 Warning: adjacent hyphens within comment"}},
      {"<!-- a --! b -->c",
       kCollapse,
       R"(comment(" a ==! b ") text("c"))",
       {"1:8 Warning: adjacent hyphens within comment"}},
  });
  // With the option off only the last hyphen of a run changes, while the report stays the same.
  expectCases({{"<!-- a--b -->",
                kCollapse,
                R"(comment(" a-=b "))",
                {"1:7 Warning: adjacent hyphens within comment"}},
               {"<!-- a---b -->",
                kCollapse,
                R"(comment(" a--=b "))",
                {"1:7 Warning: adjacent hyphens within comment"}}},
              {{"fix-bad-comments", "no"}});
}

TEST(Tokenizer, DeclarationsInstructionsAndSections) {
  // A "?" after the closing parenthesis marks an instruction that ended in "?>"; one that meets a
  // plain ">" first ends there. Only the last two brackets of "]]]>" close a CDATA section, so
  // "x]" remains.
  expectCases({
      {"<?target data?>", kCollapse, R"(pi(target " data")?)", {}},
      {"<?a > b?>", kCollapse, R"(pi(a " ") text(" b?>"))", {}},
      {"<?php echo 1; ?>", kCollapse, R"(php("php echo 1; "))", {}},
      {"<![CDATA[x]]]>", kCollapse, R"(cdata("x]"))", {}},
      {"<![if x]>", kCollapse, R"(section("if x"))", {}},
      {"<% a %b %>", kCollapse, R"(asp(" a %b "))", {}},
      {"<# j #>", kCollapse, R"(jste(" j "))", {}},
      {"<!>text", kCollapse, R"(text("text"))", {}},
      {"<?xml version=\"1.0\" Encoding='UTF-8'?>",
       kCollapse,
       R"(xmldecl(version="1.0" encoding='"utf-8"))",
       {}},
  });
}

TEST(Tokenizer, DoctypeDeclarations) {
  // The last string of a doctype token is the text of the declaration, with the line break and
  // indent folded to one space. A malformed declaration gives a report but no token, and reading
  // goes on right after the ">" that ended it.
  expectCases({
      {"<!DOCTYPE html PUBLIC \"-//W3C//DTD HTML 4.01//EN\"\n  "
       "\"http://www.w3.org/TR/html4/strict.dtd\">",
       kCollapse,
       R"(doctype(html PUBLIC="-//W3C//DTD HTML 4.01//EN" SYSTEM="http://www.w3.org/TR/html4/strict.dtd" "html PUBLIC \"-//W3C//DTD HTML 4.01//EN\" \"http://www.w3.org/TR/html4/strict.dtd\""))",
       {}},
      {"<!doctype html system 'a.dtd'>",
       kCollapse,
       R"(doctype(html SYSTEM='"a.dtd" "html system 'a.dtd'"))",
       {}},
      {"<!DOCTYPE>rest",
       kCollapse,
       R"(text("rest"))",
       {"1:1 Warning: discarding malformed <!DOCTYPE>"}},
      // HTML has no internal subset: the first ">" ends the declaration.
      {"<!DOCTYPE r [ <!-- c --> ]>x",
       kCollapse,
       R"(text(" ]>x"))",
       {"1:1 Warning: discarding malformed <!DOCTYPE>"}},
      // A literal without its closing quote ends at the first ">".
      {"<!DOCTYPE html SYSTEM \"x><p>Hello",
       kCollapse,
       R"(start(p) text("Hello"))",
       {"1:1 Warning: discarding malformed <!DOCTYPE>"}},
      {"<!DOCTYPE html PUBLIC 'a>b' 'c'>x",
       kCollapse,
       R"(text("b' 'c'>x"))",
       {"1:1 Warning: discarding malformed <!DOCTYPE>"}},
  });
}

TEST(Tokenizer, AnEndTagStepsOverQuotedValues) {
  // The attributes leave no trace in the token but must still be read: the ">" inside the quotes
  // would otherwise end the tag and leave the rest as text.
  expectCases({
      {"</p a=\">\" b>x", kCollapse, R"(end(p) text("x"))", {}},
      {"</p a = '>'>x", kCollapse, R"(end(p) text("x"))", {}},
      // A quote that follows no "=" is part of a name.
      {"</p =\">x", kCollapse, R"(end(p) text("x"))", {}},
      {"</p \">x", kCollapse, R"(end(p) text("x"))", {}},
  });
}

TEST(Tokenizer, TheEndOfInputInsideAConstruct) {
  // An end inside a start tag is reported one column past the last character: "<p class=" has
  // nine, hence 1:10. Instructions, CDATA sections and end tags cut off here vanish without a
  // report, a doctype with one.
  expectCases({
      {"<p class=",
       kCollapse,
       "start(p class)",
       {"1:10 Warning: <p> end of file while parsing attributes"}},
      {"<p title=\"abc",
       kCollapse,
       R"(start(p title="abc"))",
       {"1:14 Warning: <p> end of file while parsing attributes"}},
      {"<?pi x", kCollapse, "", {}},
      {"<![CDATA[x", kCollapse, "", {}},
      // Server code cut off by the end is text and markup, as browsers show
      // it; later openers of the same kind are text too.
      {"a <% b", kCollapse, R"(text("a ") text("<% b"))", {}},
      {"<# b<i>c</i><# d #",
       kCollapse,
       R"(text("<# b") start(i) text("c") end(i) text("<# d #"))",
       {}},
      {"<% b<# c #>", kCollapse, R"(text("<% b") jste(" c "))", {}},
      {"x</p", kCollapse, R"(text("x"))", {}},
      {"<!DOCTYPE html", kCollapse, "", {"1:1 Warning: discarding malformed <!DOCTYPE>"}},
  });
}

}  // namespace
}  // namespace quarv
