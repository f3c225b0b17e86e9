/*
 * Runs short pieces of markup through the tokenizer and compares a text dump of the tokens, plus
 * the list of reports, with the expected ones. All but one of the tests pass a table to
 * expectCases, which tokenizes each input in a call of its own; the test of a swallowed document
 * builds its input in a loop and calls tokenize itself. Reports carry a line and column, so moving
 * or adding characters in an input can change its expected report as well as its tokens.
 */
#include "lexer/attribute_scanner.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tokenizer_support.h"

namespace quarv {
namespace {

using test::tokenize;

// One input with its full expected outcome. The report list is compared whole, so an empty list
// demands that nothing is reported, and several reports would have to come in the order given.
struct Case {
  const char* input;
  const char* tokens;
  std::vector<std::string> reports;
};

// The options and mode hold for the whole table, so a case that needs other settings goes in a
// separate call. EXPECT rather than ASSERT lets the remaining cases run after a mismatch, and the
// streamed input tells which one failed.
void expectCases(const std::vector<Case>& cases, std::vector<test::Option> options = {},
                 LexerMode mode = LexerMode::CollapseSpace) {
  for (const Case& c : cases) {
    const test::TokenRun run = tokenize(c.input, mode, options);
    EXPECT_EQ(run.tokens, c.tokens) << "input: " << c.input;
    EXPECT_EQ(run.reports, c.reports) << "input: " << c.input;
  }
}

TEST(AttributeScanner, ValuesAreCleanedOrKeptAsTheirAttributeAsks) {
  // White space depends on the attribute: two spaces on each side of x vanish from class, but
  // shrink to one on each side in alt. A line feed becomes a space in title and is dropped, with a
  // report, from href. An empty value is dumped like a missing one, as the bare name. A single
  // quote before the dumped value shows that the source used single quotes.
  expectCases({
      {"<p ALIGN=Center>", R"(start(p align="Center"))", {}},
      {"<p title=\"a\nb\">", R"(start(p title="a b"))", {}},
      {"<p class=\"  x  \">", R"(start(p class="x"))", {}},
      {"<img alt=\"  x  \">", R"(start(img alt=" x "))", {}},
      {"<input value=\"\">", "start(input value)", {}},
      {"<p id=''>", "start(p id)", {}},
      {"<a href=\"x\ny\">",
       R"(start(a href="xy"))",
       {"1:1 Warning: <a> discarding newline in URI reference"}},
      {"<p onclick=\"a<b\">", R"(start(p onclick="a<b"))", {}},
      {"<p x='a\"b'>", R"(start(p x='"a\"b"))", {}},
      {"<p title=a&amp;b>", R"(start(p title="a&b"))", {}},
      {"<p title=\"a&#10;b\">", R"(start(p title="a b"))", {}},
  });
  // With literal-attributes the line feed stays in the value. The expected text is a raw string,
  // so its backslash and n are two characters: the dump writes a line feed as an escape.
  expectCases({{"<p title=\"a\nb\">", R"(start(p title="a\nb"))", {}}},
              {{"literal-attributes", "yes"}});
}

// Values long enough to be scanned in runs, with the characters that end a
// run at their start, middle and end.
TEST(AttributeScanner, RunsOfPlainCharactersKeepTheRulesOfTheirValue) {
  // Shortening must work wherever the spaces fall: "one  two   three " in class loses its doubled,
  // tripled and trailing spaces. The lang value keeps its capitals, unlike the align value above.
  // A backslash in the input has no special meaning to the scanner; it is doubled in the expected
  // text because the dump escapes it.
  expectCases({
      {"<p class=\"one  two   three \">", R"(start(p class="one two three"))", {}},
      {"<p class=\" lead\">", R"(start(p class="lead"))", {}},
      {"<p title=\"  both ends  \">", R"(start(p title=" both ends "))", {}},
      {"<p title='say \"hi\"'>", R"(start(p title='"say \"hi\""))", {}},
      {"<a href=\"/x/y/z?q=1&amp;r=2\">", R"(start(a href="/x/y/z?q=1&r=2"))", {}},
      {"<a href=/x/y/z/>", R"(start(a href="/x/y/z/"))", {}},
      {"<p lang=EN-GB>", R"(start(p lang="EN-GB"))", {}},
      {"<p title=\"a\\b\">", R"(start(p title="a\\b"))", {}},
  });
  // The two calls that follow switch shortening off in different ways, through literal-attributes
  // and through XML input, and two spaces in a row must survive both.
  expectCases({{"<p title=\"one  two\">", R"(start(p title="one  two"))", {}}},
              {{"literal-attributes", "yes"}});
  expectCases({{"<p title=\"one  two \">", R"(start(p title="one  two "))", {}}},
              {{"input-xml", "yes"}});
}

// Where a name or value ends at a character that belongs to what follows,
// the text after the tag starts at the same column however the end was found.
TEST(AttributeScanner, TheTextAfterATagKeepsItsColumn) {
  // Shared tail of the reports below; each case puts its own position in front. The unknown entity
  // serves as a probe, since its report gives the column at which the text begins.
  const std::string bogus = "Warning: unescaped & or unknown entity \"&bogus\"";
  // "<p hidden>" fills columns 1 to 10, so the entity is reported at 1:11. In the case with a tab,
  // "<p a b=c" fills columns 1 to 8, the tab reaches to column 16, "d>" takes 17 and 18, and the
  // entity stands at 19. A line feed right after a tag is missing from the text but still counts
  // for the position, hence 2:1.
  expectCases({
      {"<p hidden>&bogus;", R"(start(p hidden) text("&bogus;"))", {"1:11 " + bogus}},
      {"<p a=b>&bogus;", R"(start(p a="b") text("&bogus;"))", {"1:8 " + bogus}},
      {"<p a = \"b\" c>&bogus;", R"(start(p a="b" c) text("&bogus;"))", {"1:14 " + bogus}},
      {"<p a=>&bogus;", R"(start(p a) text("&bogus;"))", {"1:7 " + bogus}},
      {"<p a b=c\td>&bogus;", R"(start(p a b="c" d) text("&bogus;"))", {"1:19 " + bogus}},
      {"<p>\n&bogus;", R"(start(p) text("&bogus;"))", {"2:1 " + bogus}},
      {"<p>x&bogus;", R"(start(p) text("x&bogus;"))", {"1:5 " + bogus}},
      {"<br>\n&bogus;", R"(start(br) text("&bogus;"))", {"2:1 " + bogus}},
  });
}

TEST(AttributeScanner, ANameFollowedByALetterOrEqualsSignStaysInAValue) {
  // This keeps query strings whole: "&copy=2" is left as typed and reported, while "&copy 1",
  // where a space follows, is decoded. Text has a looser rule: "&notit;" in the character
  // reference test below is decoded from its first letters.
  expectCases({
      {"<a href=\"?a=1&copy=2\">",
       R"(start(a href="?a=1&copy=2"))",
       {"1:14 Warning: unescaped & or unknown entity \"&copy\""}},
      {"<a href=\"?a&notx\">",
       R"(start(a href="?a&notx"))",
       {"1:12 Warning: unescaped & or unknown entity \"&notx\""}},
      {"<p title=\"&copy 1\">",
       "start(p title=\"\xC2\xA9 1\")",
       {"1:11 Warning: entity \"&copy\" doesn't end in ';'"}},
  });
}

TEST(AttributeScanner, XmlValuesAreNormalisedOnlyAsXmlReadsThem) {
  // A typed line feed or tab turns into one space and runs are not shortened, so p, line feed,
  // tab, q comes out with two spaces between the letters. Characters written as &#10; and &#9;
  // stay a real line feed and tab. Entity references remain references, and &#38; comes out as
  // &amp; so that it cannot be taken for the start of one.
  expectCases(
      {
          {"<x a=\"(Optional) \" b=\" p\n\tq  r \" c=\"&#10;&#9;\">",
           R"(start(x a="(Optional) " b=" p  q  r " c="\n\t"))",
           {}},
          {"<x a=\"&e;&amp;&#38;\">", R"(start(x a="&e;&amp;&amp;"))", {}},
      },
      {{"input-xml", "yes"}});
}

TEST(AttributeScanner, TagEndsAndEmptyTags) {
  // A slash before '>' goes into the unquoted href value, but after clear=all it makes the tag an
  // empty one. A '<' ends both an unquoted value and a bare name, and the next tag is still read
  // in full.
  expectCases({
      {"<a href=foo/>", R"(start(a href="foo/"))", {}},
      {"<br clear=all/>", R"(empty(br clear="all"))", {}},
      {"<p class=x<b>",
       R"(start(p class="x") start(b))",
       {"1:1 Warning: <p> missing '>' for end of tag"}},
      {"<p a <b>", R"(start(p a) start(b))", {"1:1 Warning: <p> missing '>' for end of tag"}},
      {"<p / a>", R"(start(p a))", {"1:1 Warning: <p> attribute \"/\" lacks value"}},
  });
}

TEST(AttributeScanner, StrayQuotesEqualsSignsAndBadNames) {
  // Recovery keeps what it can: a stray '=' or quote before a name is skipped, and one inside an
  // unquoted value becomes part of it. A name that is not valid loses the whole attribute, with
  // different reports for "9a=1" and "9a". The position in these reports is that of the tag, not
  // of the bad character.
  expectCases({
      {"<p = a>", "start(p a)", {"1:1 Warning: <p> unexpected '=', expected attribute name"}},
      {"<p \"a>", "start(p a)", {"1:1 Warning: <p> unexpected or duplicate quote mark"}},
      {"<p a=b\"c>",
       R"(start(p a="b\"c"))",
       {"1:1 Warning: <p> unexpected or duplicate quote mark"}},
      {"<p a=b\">", R"(start(p a="b\""))", {"1:1 Warning: <p> unexpected or duplicate quote mark"}},
      {"<p class-\"x\">", R"(start(p class="x"))", {}},
      {"<p 9a=1>", "start(p)", {"1:1 Warning: <p> attribute name \"9a\" (value=\"1\") is invalid"}},
      {"<p 9a>", "start(p)", {"1:1 Warning: <p> attribute \"9a\" lacks value"}},
      {"<p a\"=1>", "start(p)", {"1:1 Warning: <p> attribute with missing trailing quote mark"}},
  });
}

TEST(AttributeScanner, ServerSideBlocksInTagsAndValues) {
  // The '>' that closes the block must not close the tag, which is why each input has a second
  // one. Between attributes a block becomes an entry of its own under its opening mark; after '='
  // it is the value, marks included. If the block contains double quotes, the value is recorded as
  // single-quoted.
  expectCases({
      {"<td <% x %>>", R"(start(td <%" x "))", {}},
      {"<td <?php x ?>>", R"(start(td <?"php x "))", {}},
      {"<a href=<%= url %>>", R"(start(a href="<%= url %>"))", {}},
      {"<a href=<%= \"a\" %>>", R"(start(a href='"<%= \"a\" %>"))", {}},
  });
}

TEST(AttributeScanner, AQuotedValueThatSwallowsTheDocumentIsReported) {
  // The quote that should follow x is left out, so the value runs over the '>' and eleven line
  // feeds up to the quote on the last line.
  std::string input = "<p title=\"x>";
  for (int i = 0; i < 11; ++i) input += "\n";
  input += "\">";
  const test::TokenRun run = tokenize(input, LexerMode::CollapseSpace);
  // The line feeds became one space, which a title keeps.
  EXPECT_EQ(run.tokens, R"(start(p title="x> "))");
  // The value is still delivered in full; the error comes on top of it and points at the start of
  // the tag.
  EXPECT_EQ(run.reports,
            std::vector<std::string>{"1:1 Error: missing quote mark for attribute value"});
}

TEST(CharacterReferences, AreDecodedOrKeptAndReported) {
  // Some expected strings are split before a "b" because a hex escape takes in all hex digits
  // after it: "\x81b" would be read as one escape. The same greed is tested in the input
  // "&#x41BAR", where 41BA is the number, giving bytes E4 86 BA, and R is text. A number far too
  // large gives U+FFFD without a report.
  expectCases({
      {"a &copy b", "text(\"a \xC2\xA9 b\")", {"1:3 Warning: entity \"&copy\" doesn't end in ';'"}},
      {"&euro x", R"(text("&euro x"))", {"1:1 Warning: unescaped & or unknown entity \"&euro\""}},
      {"&euro;", "text(\"\xE2\x82\xAC\")", {}},
      {"&#150;",
       "text(\"\xE2\x80\x93\")",
       {"1:1 Warning: replacing invalid numeric character reference 150"}},
      // The codes that Windows-1252 lacks stay the control characters shown.
      {"a&#129;b",
       "text(\"a\xC2\x81"
       "b\")",
       {"1:2 Warning: replacing invalid numeric character reference 129"}},
      {"&#x41;&#66;&#X43;", R"(text("ABC"))", {}},
      {"& x", R"(text("& x"))", {"1:1 Warning: unescaped & which should be written as &amp;"}},
      {"&;", R"(text("&;"))", {"1:1 Warning: unescaped & which should be written as &amp;"}},
      // Every name browsers know is decoded, one or two characters; only
      // the few old ones are read without ";".
      {"&AMP;", R"(text("&"))", {}},
      {"&AMP x", R"(text("& x"))", {"1:1 Warning: entity \"&AMP\" doesn't end in ';'"}},
      {"a&check;b",
       "text(\"a\xE2\x9C\x93"
       "b\")",
       {}},
      {"&check b",
       R"(text("&check b"))",
       {"1:1 Warning: unescaped & or unknown entity \"&check\""}},
      {"&NotEqualTilde;", "text(\"\xE2\x89\x82\xCC\xB8\")", {}},
      {"&lang;&rang;", "text(\"\xE2\x9F\xA8\xE2\x9F\xA9\")", {}},
      {"&zzcheck;",
       R"(text("&zzcheck;"))",
       {"1:1 Warning: unescaped & or unknown entity \"&zzcheck\""}},
      {"&apos;", R"(text("'"))", {"1:1 Warning: named entity &apos; only defined in XML/XHTML"}},
      // A numeric reference ends at the first character that cannot belong
      // to it; without digits it is no reference and stays as typed.
      {"&#;", R"(text("&#;"))", {"1:1 Warning: unescaped & or unknown entity \"&#\""}},
      {"&#x ", R"(text("&#x"))", {"1:1 Warning: unescaped & or unknown entity \"&#x\""}},
      {"R&#xZOO", R"(text("R&#xZOO"))", {"1:2 Warning: unescaped & or unknown entity \"&#x\""}},
      {"&#65abc", R"(text("Aabc"))", {"1:1 Warning: entity \"&#65\" doesn't end in ';'"}},
      {"&#x41g;", R"(text("Ag;"))", {"1:1 Warning: entity \"&#x41\" doesn't end in ';'"}},
      // A number without ";" counts whatever its value, as in browsers.
      {"&#1234x", "text(\"\xD3\x92x\")", {"1:1 Warning: entity \"&#1234\" doesn't end in ';'"}},
      {"&#x41BAR",
       "text(\"\xE4\x86\xBAR\")",
       {"1:1 Warning: entity \"&#x41BA\" doesn't end in ';'"}},
      {"&#11111111111;", "text(\"\xEF\xBF\xBD\")", {}},
      // An unknown name that begins with an old Latin-1 one: that one counts.
      {"&notit;", "text(\"\xC2\xACit;\")", {"1:1 Warning: entity \"&not\" doesn't end in ';'"}},
      {"&gtBAR", R"(text(">BAR"))", {"1:1 Warning: entity \"&gt\" doesn't end in ';'"}},
      {"&pound_id", "text(\"\xC2\xA3_id\")", {"1:1 Warning: entity \"&pound\" doesn't end in ';'"}},
      // Names met again, and names alike at their ends or one the start of
      // another, each give their own character.
      {"&Agrave;&Aacute;&Agrave;&acirc;&Acirc;&not;&notin;&not;&sigma;&sigmaf;&sigma;",
       "text(\"\xC3\x80\xC3\x81\xC3\x80\xC3\xA2\xC3\x82\xC2\xAC\xE2\x88\x89\xC2\xAC"
       "\xCF\x83\xCF\x82\xCF\x83\")",
       {}},
  });
  // With quote-ampersand off, &amp; stays in its written form in the token, whereas &AMP; above
  // was decoded under the default.
  expectCases({{"&amp;", R"(text("&amp;"))", {}}}, {{"quote-ampersand", "no"}});
  // Where space is kept, both names of the no-break space give an ordinary space.
  expectCases({{"a&nbsp;b", R"(text("a b"))", {}}, {"a&NonBreakingSpace;b", R"(text("a b"))", {}}},
              {}, LexerMode::KeepSpace);
  // With ncr off a numeric reference stays as typed and is not reported.
  expectCases({{"&#65;", R"(text("&#65;"))", {}}}, {{"ncr", "no"}});
}

}  // namespace
}  // namespace quarv
