// Content that browsers read as text up to the first end tag of its
// element's name: a comment inside cannot run past that end tag, a NUL there
// is shown as U+FFFD, and a noscript in the head keeps what browsers read
// into it.
#include <gtest/gtest.h>

#include <string_view>

#include "content_parser_support.h"

namespace quarv {
namespace {

using namespace std::string_view_literals;
using test::expectContentCases;
using test::expectDocumentCases;

constexpr const char* kCutComment9 = "3:9 Warning: adjacent hyphens within comment";

TEST(BrowserText, ACommentEndsAtTheEndTagOfTheElement) {
  expectContentCases({
      {"<iframe><!-- </iframe>-->one</iframe>",
       R"x(iframe(<!-- -->) "-->one")x",
       {kCutComment9, "3:29 Warning: discarding unexpected </iframe>"}},
      // Any case, and white space or "/" after the name, end it.
      {"<noembed><!--</NOEMBED\n>-->two</noembed>",
       R"x(noembed(<!---->) "-->two")x",
       {"3:1 Warning: <noembed> is not approved by W3C",
        "3:10 Warning: adjacent hyphens within comment",
        "4:8 Warning: discarding unexpected </noembed>"}},
      {"<noscript><!--</noscript/>-->four</noscript>",
       R"x(noscript(<!---->) "-->four")x",
       {"3:11 Warning: adjacent hyphens within comment",
        "3:34 Warning: discarding unexpected </noscript>"}},
      // Discarded, the noframes start tag still makes its content text to
      // browsers.
      {"<noframes><!-- </noframes >-->three</noframes>",
       R"x(<!-- --> "-->three")x",
       {"3:1 Warning: discarding unexpected <noframes>",
        "3:11 Warning: adjacent hyphens within comment",
        "3:16 Warning: discarding unexpected </noframes>",
        "3:36 Warning: discarding unexpected </noframes>"}},
      // The hyphens before the end tag would join the closing "-->".
      {"<iframe><!-- a-</iframe>nine", R"x(iframe(<!-- a-->) "nine")x", {kCutComment9}},
  });
}

TEST(BrowserText, OtherCommentsAreWhole) {
  expectContentCases({
      // Outside such an element, after its end tag, or with a longer name.
      {"<p><!-- </iframe> --> five</p>", R"x(p(<!-- </iframe> --> " five"))x", {}},
      {"<iframe></iframe><!-- </iframe> -->seven", R"x(iframe <!-- </iframe> --> "seven")x", {}},
      {"<iframe><!-- </iframex> --></iframe>six", R"x(iframe(<!-- </iframex> -->) "six")x", {}},
      // The outer element's text runs on over the inner one's end tag.
      {"<noscript><iframe><!-- </iframe> --></iframe></noscript>eight",
       R"x(noscript(iframe(<!-- </iframe> -->)) "eight")x",
       {}},
  });
}

TEST(BrowserText, TheEndTagOfATitleEndsAComment) {
  expectDocumentCases({{"<title><!-- </title> --></title>x",
                        R"x(html(head(title(<!-- -->)) body("-->" "x")))x",
                        {"1:1 Warning: missing <!DOCTYPE> declaration",
                         "1:8 Warning: adjacent hyphens within comment",
                         "1:1 Warning: plain text isn't allowed in <head> elements",
                         "1:25 Warning: discarding unexpected </title>"}}},
                      &test::ParsedContent::document);
}

TEST(BrowserText, NulIsReplacedWhereBrowsersShowText) {
  expectContentCases({
      {"<textarea>a\0b</textarea><p>c\0d</p>"sv,
       "textarea(\"a\xEF\xBF\xBD"
       "b\") p(\"cd\")",
       {}},
      {"<xmp>a\0b</xmp>c\0d"sv,
       "pre(\"a\xEF\xBF\xBD"
       "b\") \"cd\"",
       {"3:1 Warning: replacing obsolete element <xmp> by <pre>"}},
      // Right after the tag too; plaintext has no end.
      {"<plaintext>\0a</plaintext>\0"sv,
       "pre(\"\xEF\xBF\xBD"
       "a</plaintext>\xEF\xBF\xBD\")",
       {"3:1 Warning: replacing obsolete element <plaintext> by <pre>"}},
      // Content read as markup for readers without frames drops it.
      {"<iframe>a\0b</iframe>"sv, R"x(iframe("ab"))x", {}},
  });
  expectDocumentCases({{"<script>a\0b</script>c\0d"sv,
                        "title(\"t\") script[type=\"text/javascript\"](\"a\xEF\xBF\xBD"
                        "b\")",
                        {"2:1 Warning: plain text isn't allowed in <head> elements",
                         "3:1 Warning: <script> inserting \"type\" attribute"}}},
                      &test::ParsedContent::head, {}, test::kHtmlPrologue);
}

constexpr std::string_view kHtml5Prologue = "<!DOCTYPE html>\n<title>t</title>\n";
constexpr const char* kTextEndsHead = "2:1 Warning: plain text isn't allowed in <head> elements";

TEST(BrowserText, AHeadNoscriptKeepsBodyContentAndMovesToTheBody) {
  expectDocumentCases(
      {
          // The end tag closes what opened inside, and the text after it shows.
          {"<noscript><iframe></noscript>X",
           R"x(<!DOCTYPE html> html(head(title("t")) body(noscript(iframe) "X")))x",
           {"3:11 Warning: missing </iframe>", kTextEndsHead}},
          // Head elements before the body content stay in a noscript of the
          // head; later ones go to the head, as in a noscript of the body.
          {"<noscript><link rel=a href=b><img src=c alt=d><link rel=e href=f></noscript>Y",
           R"x(<!DOCTYPE html> html(head(title("t") noscript(link[rel="a" href="b"]) )x"
           R"x(link[rel="e" href="f"]) body(noscript(img[src="c" alt="d"]) "Y")))x",
           {"3:1 Warning: <link> isn't allowed in <noscript> elements", kTextEndsHead}},
          // Head elements only: it stays.
          {"<noscript><style>p{}</style></noscript>Z",
           R"x(<!DOCTYPE html> html(head(title("t") noscript(style("p{}"))) body("Z")))x",
           {kTextEndsHead}},
          // Text counts as body content; it keeps its place beside objects.
          {"<object>o</object><noscript>n</noscript><object>p</object>W",
           R"x(<!DOCTYPE html> html(head(title("t")) )x"
           R"x(body(object("o") noscript("n") object("p") "W")))x",
           {kTextEndsHead}},
      },
      &test::ParsedContent::document, {}, kHtml5Prologue);
}

}  // namespace
}  // namespace quarv
