// Text, names and values are taken from the input in runs where the input
// allows it. Read as UTF-16 the same document takes every character through
// the stream's general path, so the two readings must give the same tokens
// and the same reports at the same positions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tokenizer_support.h"

namespace quarv {
namespace {

using test::tokenize;
using test::tokenizeAsUtf16;

// Texts with every kind of character a run stops at or steps over, at the
// start, in the middle and at the end of a run.
const char* const kDocuments[] = {
    "plain words and  two spaces,   three, then\nnew line\n\nand \t tab &amp; ref &copy no",
    "caf\xC3\xA9 \xE2\x82\xAC 5, \xF0\x9F\x98\x80 smile; and \xC2\xA0 space & x",
    "<p class=\"caf\xC3\xA9  \xE2\x82\xAC\" title=' both  ends ' data-x=\xC3\xA9t\xC3\xA9 "
    "lang=EN-GB>t\xC3\xA9xt</p>",
    "<DIV ID=Main CLASS=\"a\tb\nc\">x</DIV><br/>\n<img src=a.png "
    "alt=\"\xE2\x80\x9Cq\xE2\x80\x9D\">",
    "<a href=\"/x y/z?q=1&amp;r=2\" onclick=\"f('a', \"b\")\">link</a> &lt; &#233;&#x20AC;",
    "<pre>\n  kept   \xC2\xA0 spaces\n\tand tab</pre> after",
    "<svg viewBox=\"0 0 1 1\"><circle cx=\"1\" R=\"2\"/></svg><math><mi>x</mi></math>",
    "<p a-=\"1\" b-'2' =c \"d\" e=f/>g</p><p/ x><!-- note -- here --><?php x ?>",
    "<ul><li>one<li>two</ul>\r\nline\rbreaks\r\n end",
    "<script>if (a < b && c) x = '</p>';</script><style>p { x: y }</style>",
    "<p title=\"many\n\nlines\n<a>\n<b>\n<c>\n<d>\n<e>\n<f>\n<g>\n<h>\n<i>\n<j>\n<k>\n\">x",
    "<!-- caf\xC3\xA9 > - --- x \xC2\xA0 y/z --><!----><!-->x<!--->y<!-- a --!> b",
    "<title>t <!-- a </title> b --></title><textarea><!-- x </textarea\n> y",
    "<title>u <!-- c </title > d --><xmp><!-- e </xmp/> f -->",
    "x\xE0\xA4\xA8\xE0\xA4\xBF y \xEF\xBF\xBD z \xF4\x8F\xBF\xBD w \xED\x9F\xBF",
    // Tags right after text, after white space and after each other.
    "a <b>c</b> d </i>e\n</p>\n  <p>x</p>y</q> z<br>\n<hr>\nw<B\n>v</B\n>",
    "a</ b</1 c</>d<1 e<&f<!x>g</p",
    // Attribute names ended every way, and tags ended after spaces.
    "<p  a  B=1 c =2 d= 3 e/ f/><img src=x / ><a b=c/>d<x y-\"1\" z'=\"2\" w<v>"
    "<q r=\"s\"  ><i  /><b\nc\td>",
    // White space runs: leading, between words and tags, with line feeds.
    "  \n \n  lead  \n  <b>  x  </b>  \n\n  <i>\n</i>\n \n",
    // Quoted values with spaces inside, at the ends and doubled, and empty.
    "<p a=\"\" b='x y' c=\"x  y\" d=\" x\" e=\"x \" f='a\"b' g=\"a'b\" h=\"&amp;\" "
    "i=\"\\\" title=\" t \" j=\"l\nm\" k = \"v\">",
};

const LexerMode kModes[] = {LexerMode::SkipSpace, LexerMode::CollapseSpace, LexerMode::KeepSpace,
                            LexerMode::TextOnly};

TEST(TokenizerRuns, ReadInPlaceOrCharacterByCharacterTheTokensAreTheSame) {
  const std::vector<std::vector<test::Option>> optionSets = {
      {},
      {{"literal-attributes", "yes"}},
      {{"input-xml", "yes"}},
  };
  for (const auto& options : optionSets) {
    for (const char* document : kDocuments) {
      for (LexerMode mode : kModes) {
        const test::TokenRun inPlace = tokenize(document, mode, options);
        const test::TokenRun general = tokenizeAsUtf16(document, mode, options);
        EXPECT_EQ(inPlace.tokens, general.tokens) << document << " mode " << int(mode);
        EXPECT_EQ(inPlace.reports, general.reports) << document << " mode " << int(mode);
        EXPECT_EQ(inPlace.positions, general.positions) << document << " mode " << int(mode);
      }
    }
  }
}

// Text is scanned in blocks of bytes: whatever ends a run or is collapsed
// must be found at every place in a block, and across two blocks.
TEST(TokenizerRuns, TextRunsEndAtEveryOffset) {
  const char* const breaks[] = {"  ", " \n ", "<b>", "&amp;", "\xC3\xA9", "\t", "\x01"};
  for (const char* stop : breaks) {
    for (std::size_t offset = 0; offset < 40; ++offset) {
      const std::string document = std::string(offset, 'a') + " b" + stop +
                                   std::string(offset % 7, ' ') + "c d" + std::string(24, 'e');
      for (LexerMode mode : kModes) {
        const test::TokenRun inPlace = tokenize(document, mode);
        const test::TokenRun general = tokenizeAsUtf16(document, mode);
        EXPECT_EQ(inPlace.tokens, general.tokens) << document << " mode " << int(mode);
        EXPECT_EQ(inPlace.positions, general.positions) << document << " mode " << int(mode);
      }
    }
  }
}

// UTF-8 that does not decode as it stands leaves the run: it is repaired and
// reported where it stands, and the text around it is kept.
TEST(TokenizerRuns, BadUtf8EndsARunAndIsReportedInPlace) {
  struct Case {
    const char* input;
    const char* tokens;
    const char* report;  // the first report
  };
  const Case cases[] = {
      {"ab\xC3(cd", "text(\"ab\xEF\xBF\xBD(cd\")", "1:3"},
      {"ab\xC0\xAF"
       "cd",
       "text(\"ab\xEF\xBF\xBD"
       "cd\")",
       "1:3"},
      {"ab\xED\xA0\x80"
       "cd",
       "text(\"ab\xEF\xBF\xBD"
       "cd\")",
       "1:3"},
      {"abc\xEF\xBF\xBE"
       "d",
       "text(\"abc\xEF\xBF\xBD"
       "d\")",
       "1:4"},
      {"ab\xF4\x90\x80\x80"
       "cd",
       "text(\"ab\xEF\xBF\xBD"
       "cd\")",
       "1:3"},
      {"<p title=\"x\xE2\x82y\">", "start(p title=\"x\xEF\xBF\xBDy\")", "1:12"},
  };
  for (const Case& c : cases) {
    const test::TokenRun run = tokenize(c.input, LexerMode::CollapseSpace);
    EXPECT_EQ(run.tokens, c.tokens) << c.input;
    ASSERT_FALSE(run.reports.empty()) << c.input;
    EXPECT_EQ(run.reports[0].substr(0, run.reports[0].find(' ')), c.report) << run.reports[0];
  }
}

}  // namespace
}  // namespace quarv
