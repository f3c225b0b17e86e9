// Preformatted content: white space kept, paragraphs as line breaks, blocks
// splitting the pre.
#include <gtest/gtest.h>

#include "content_parser_support.h"

namespace quarv {
namespace {

using test::ContentCase;
using test::expectContentCases;

// Spaces at both edges survive, inside the nested b as well.
TEST(PreParser, KeepsWhiteSpaceAndInlineElements) {
  expectContentCases({
      {"<pre>  a  <b> b </b></pre>", R"(pre("  a  " b(" b ")))", {}},
      // Inside pre even an inline element turns paragraphs into breaks.
      {"<pre><b>a<p>c</b></pre>", R"(pre(b("a" br "c")))", {}},
  });
}

// The br takes the place of the start tag and the class is lost. The end tag then matches nothing
// and is dropped, without the two br elements it would give outside pre.
TEST(PreParser, ParagraphsBecomeLineBreaks) {
  expectContentCases(
      {{R"(<pre>a<p class="x">b</p>c</pre>)",
        R"(pre("a" br "b" "c"))",
        {"3:7 Warning: using <br> in place of <p>", "3:7 Warning: replacing <p> by <br>",
         "3:21 Warning: discarding unexpected </p>"}}});
}

// The second pre is reported at the div end tag, column 13, not at "c".
TEST(PreParser, ABlockSplitsThePre) {
  expectContentCases(
      {{"<pre>a<div>b</div>c</pre>",
        R"(pre("a") div("b") pre("c"))",
        {"3:1 Warning: missing </pre> before <div>", "3:13 Warning: inserting implicit <pre>"}}});
}

// A div end tag ends the pre only if a div is open around it. The body end tag is dropped, and "b"
// stays in the pre.
TEST(PreParser, EndTags) {
  expectContentCases({
      {"<pre>a</div>b</pre>", R"(pre("a" "b"))", {"3:7 Warning: discarding unexpected </div>"}},
      {"<div><pre>a</div>b", R"(div(pre("a")) "b")", {"3:6 Warning: missing </pre> before </div>"}},
      {"<pre>a</body>b</pre>", R"(pre("a" "b"))", {"3:7 Warning: discarding unexpected </body>"}},
  });
}

// One unknown tag gives two reports, an error for the name and a warning for the discard; its text
// is kept.
TEST(PreParser, UnknownElementsAreDropped) {
  expectContentCases(
      {{"<pre>a<foo>b</pre>",
        R"(pre("a" "b"))",
        {"3:7 Error: <foo> is not recognized!", "3:7 Warning: discarding unexpected <foo>"}}});
}

// The result is a pre, yet the spaces around "a" are gone, unlike those of a real pre above.
TEST(PreParser, OtherPreformattedElementsLoseTheirEdgeSpaces) {
  expectContentCases({{"<listing> a </listing>",
                       R"(pre("a"))",
                       {"3:1 Warning: replacing obsolete element <listing> by <pre>"}}});
}

}  // namespace
}  // namespace quarv
