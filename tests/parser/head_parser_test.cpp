// The document level and the head: what stands before the html element, the
// head found or inferred, its title and scripts, and where the head ends.
#include <gtest/gtest.h>

#include "config/option_store.h"
#include "content_parser_support.h"
#include "document/document.h"

namespace quarv {
namespace {

using test::DocumentCase;
using test::ParsedContent;

// No prologue is put in front, so reported positions count from the first character of the input,
// and a page without a DOCTYPE gets a report for it.
void expectDocuments(const std::vector<DocumentCase>& cases) {
  test::expectDocumentCases(cases, &ParsedContent::document);
}

// The html, head, title and body elements are there even for empty input, but of these only the
// missing title is reported. It is reported where the parser stood when it noticed: the comment
// takes columns 1 to 8, so the report says 1:9. Attributes of a written body tag are kept.
TEST(DocumentParser, InfersTheSkeleton) {
  expectDocuments({
      // No element was read, so no DOCTYPE is missed.
      {"", "html(head(title) body)", {"1:1 Warning: inserting missing 'title' element"}},
      {"<!--c-->",
       "<!--c--> html(head(title) body)",
       {"1:9 Warning: inserting missing 'title' element"}},
      {"hello",
       R"(html(head(title) body("hello")))",
       {"1:1 Warning: missing <!DOCTYPE> declaration",
        "1:1 Warning: plain text isn't allowed in <head> elements",
        "1:1 Warning: inserting missing 'title' element"}},
      {"<title>a</title><p>b",
       R"(html(head(title("a")) body(p("b"))))",
       {"1:1 Warning: missing <!DOCTYPE> declaration"}},
      {R"(<body class="c">x)",
       R"(html(head(title) body[class="c"]("x")))",
       {"1:1 Warning: missing <!DOCTYPE> declaration",
        "1:1 Warning: inserting missing 'title' element"}},
      {"<html><head><title>t</title></head><body><p>a</p></body></html>",
       R"(html(head(title("t")) body(p("a"))))",
       {"1:1 Warning: missing <!DOCTYPE> declaration"}},
  });
}

// The first XML declaration and the first DOCTYPE win; repeats are dropped, at 1:23 and 1:57 in
// the second case. A comment keeps its place before the html element. In the third case the head
// end tag fills columns 1 to 7, so the missing DOCTYPE is reported at 1:8, where the first element
// starts.
TEST(DocumentParser, PlacesWhatStandsBeforeTheHtmlElement) {
  expectDocuments({
      {"<?xml version=\"1.0\"?>\n<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Strict//EN\" "
       "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-strict.dtd\">\n"
       "<!--c--><html><head><title>t</title></head><body><p>x</p></body></html>",
       "<?xml[version=\"1.0\"]?> <!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Strict//EN\" "
       "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-strict.dtd\"> <!--c--> "
       "html(head(title(\"t\")) body(p(\"x\")))",
       {}},
      {R"( <?xml version="1.0"?><?xml version="2"?><!DOCTYPE html><!DOCTYPE html></p><p>a)",
       R"(<?xml[version="1.0"]?> <!DOCTYPE html> html(head(title) body(p("a"))))",
       {"1:2 Warning: removing whitespace preceding XML Declaration",
        "1:23 Warning: discarding unexpected XML declaration",
        "1:57 Warning: discarding unexpected <!DOCTYPE>",
        "1:72 Warning: discarding unexpected </p>",
        "1:76 Warning: inserting missing 'title' element"}},
      // A head end tag before any element closes nothing.
      {"</head><p>b",
       R"(html(head(title) body(p("b"))))",
       {"1:1 Warning: discarding unexpected </head>", "1:8 Warning: missing <!DOCTYPE> declaration",
        "1:8 Warning: inserting missing 'title' element"}},
      // Character data outside the html element is read as its content.
      {"<![CDATA[x]]><p>a",
       R"(html(<![CDATA[x]]> head(title) body(p("a"))))",
       {"1:1 Warning: missing <!DOCTYPE> declaration",
        "1:14 Warning: inserting missing 'title' element"}},
  });
}

// The obsolete elements are replaced by ul and pre, with reports at the start of the originals:
// the title takes 16 columns, so the dir is at 1:17. The list items, which have no end tags, close
// silently.
TEST(DocumentParser, RunsTheTreePassesWhenDone) {
  expectDocuments({{"<title>t</title><dir><li>a</dir><menu><li>b</menu><xmp>c</xmp>",
                    R"(html(head(title("t")) body(ul(li("a")) ul(li("b")) pre("c"))))",
                    {"1:1 Warning: missing <!DOCTYPE> declaration",
                     "1:17 Warning: replacing obsolete element <dir> by <ul>",
                     "1:33 Warning: replacing obsolete element <menu> by <ul>",
                     "1:51 Warning: replacing obsolete element <xmp> by <pre>"}}});
  // The text and the b beside it share one p, which ends before the div. The report at 2:1 comes
  // from the default prologue, whose head is still open when the text arrives.
  test::expectContentCases({{"x<b>y</b><div>z</div>",
                             R"(p("x" b("y")) div("z"))",
                             {"2:1 Warning: plain text isn't allowed in <head> elements"}}},
                           {{"enclose-text", "yes"}});
  // Here the wrapping happens inside the blockquote and covers the content up to the first block.
  // The text after the div stays bare.
  test::expectContentCases({{"<blockquote>x<b>y</b><div>z</div>w</blockquote>",
                             R"(blockquote(p("x" b("y")) div("z") "w"))",
                             {}}},
                           {{"enclose-block-text", "yes"}});
}

// A single expected value, xhtmlOut, stands for both the XHTML and the XML output option, because
// the test wants them to change together.
struct NamespaceCase {
  std::string_view html;
  const char* outputHtml;
  bool xhtmlOut;
  bool lowerCase;  // upper-case tags and attributes turned off
};

// The namespace is compared without regard to case. An explicit request for HTML output outweighs
// it, as the third row shows: the namespace is right, yet the output options stay off and the
// upper-case options stay on.
TEST(DocumentParser, TheXhtmlNamespaceTurnsOnXhtmlOutput) {
  static constexpr NamespaceCase kCases[] = {
      {R"(<html xmlns="http://www.w3.org/1999/xhtml">)", "no", true, true},
      {R"(<html xmlns="HTTP://WWW.W3.ORG/1999/XHTML">)", "no", true, true},
      {R"(<html xmlns="http://www.w3.org/1999/xhtml">)", "yes", false, false},
      {R"(<html xmlns="http://example.com/">)", "no", false, false},
      {"<html>", "no", false, false},
  };
  for (const NamespaceCase& c : kCases) {
    // Both upper-case options start switched on, since otherwise the test could not tell whether
    // the parse turned them off.
    test::DocumentRun run({{"output-html", c.outputHtml},
                           {"uppercase-tags", "yes"},
                           {"uppercase-attributes", "yes"}});
    run.parse(std::string(c.html) + "<title>t</title><p>x");
    const Document* doc = run.doc();
    EXPECT_EQ(getOptionBool(doc, OptionId::OutputXhtml), c.xhtmlOut) << c.html;
    EXPECT_EQ(getOptionBool(doc, OptionId::OutputXml), c.xhtmlOut) << c.html;
    EXPECT_EQ(getOptionBool(doc, OptionId::UppercaseTags), !c.lowerCase) << c.html;
    EXPECT_EQ(getOptionBool(doc, OptionId::UppercaseAttributes), !c.lowerCase) << c.html;
  }
}

// The first html and the first head tag count. Repeats are dropped wherever they stand, even
// inside the head, and the title after them still lands in the head. In the second case the head
// is created where its end tag stands, behind the comment, and takes the title written after it.
TEST(HtmlParser, FindsOrInfersTheHead) {
  expectDocuments({
      {"<html><html><head><head><html><title>a</title></head></html><p>b",
       R"(html(head(title("a")) body(p("b"))))",
       {"1:1 Warning: missing <!DOCTYPE> declaration", "1:7 Warning: discarding unexpected <html>",
        "1:19 Warning: discarding unexpected <head>", "1:25 Warning: discarding unexpected <html>",
        "1:54 Warning: discarding unexpected </html>"}},
      // A head end tag met first stands for the head.
      {"<html><!--c--></head><title>a</title><p>b",
       R"(html(<!--c--> head(title("a")) body(p("b"))))",
       {"1:1 Warning: missing <!DOCTYPE> declaration"}},
  });
}

// A meta found after the head goes back into it, while a comment stays between head and body. The
// stray body end tag is at 1:30 because the head before it takes 29 columns. When the noframes
// tags are dropped their text stays, as a node separate from the text that follows. A frame is
// dropped with a report naming the body, though no body tag was read.
TEST(HtmlParser, BetweenHeadAndBody) {
  expectDocuments({
      {R"(<head><title>t</title></head></body><meta name="a"><!--c--><p>x)",
       R"(html(head(title("t") meta[name="a"]) <!--c--> body(p("x"))))",
       {"1:1 Warning: missing <!DOCTYPE> declaration",
        "1:30 Warning: discarding unexpected </body>",
        "1:1 Warning: <meta> isn't allowed in <html> elements"}},
      // A noframes without a frameset has no place: the body begins.
      {"<head><title>t</title></head></html><noframes>x</noframes>y",
       R"(html(head(title("t")) body("x" "y")))",
       {"1:1 Warning: missing <!DOCTYPE> declaration",
        "1:30 Warning: discarding unexpected </html>",
        "1:37 Warning: discarding unexpected <noframes>",
        "1:48 Warning: discarding unexpected </noframes>"}},
      {R"(<head><title>t</title></head><frame src="a"><p>x)",
       R"(html(head(title("t")) body(p("x"))))",
       {"1:1 Warning: missing <!DOCTYPE> declaration",
        "1:30 Warning: <frame> isn't allowed in <body> elements"}},
      // Structure tags written as empty elements still get their content.
      {"<html/><head/><title>t</title><body class=\"c\"/>x",
       R"(html(head(title("t")) body[class="c"]("x")))",
       {"1:1 Warning: missing <!DOCTYPE> declaration"}},
      // A second html start tag is dropped without a report.
      {"<head><title>t</title></head><html><p>x",
       R"(html(head(title("t")) body(p("x"))))",
       {"1:1 Warning: missing <!DOCTYPE> declaration"}},
      {"<head><title>t</title></head><![CDATA[x]]><p>y",
       R"(html(head(title("t")) body(<![CDATA[x]]> p("y"))))",
       {"1:1 Warning: missing <!DOCTYPE> declaration"}},
  });
}

// The view shows the head alone, so the content that ended it is missing from the expected
// strings. An unknown tag is dropped and does not end the head: the meta after it is kept. Text
// and character data do end it. In the last row, with an HTML DOCTYPE in front, a noscript holding
// a link stays in the head.
TEST(HeadParser, KeepsHeadContentAndEndsAtTheFirstOtherTag) {
  test::expectDocumentCases(
      {
          {R"(<head><title>t</title><!--c--><foo><meta name="a" content="b"></meta><p>x)",
           R"(title("t") <!--c--> meta[name="a" content="b"])",
           {"1:1 Warning: missing <!DOCTYPE> declaration", "1:31 Error: <foo> is not recognized!",
            "1:31 Warning: discarding unexpected <foo>",
            "1:63 Warning: discarding unexpected </meta>"}},
          // The input may end in the head.
          {"<head><title>t</title>",
           R"(title("t"))",
           {"1:1 Warning: missing <!DOCTYPE> declaration"}},
          {"<head><title>t</title>text",
           R"(title("t"))",
           {"1:1 Warning: missing <!DOCTYPE> declaration",
            "1:1 Warning: plain text isn't allowed in <head> elements"}},
          {"<head><title>t</title><![CDATA[x]]><p>y",
           R"(title("t"))",
           {"1:1 Warning: missing <!DOCTYPE> declaration"}},
          // A noscript is no head content there: the head ends before it.
          {"<head><title>a</title><noscript><p>x</noscript>",
           R"(title("a"))",
           {"1:1 Warning: missing <!DOCTYPE> declaration"}},
          {R"(<!DOCTYPE html><head><title>a</title><noscript><link rel="s" href="x"></noscript></head>)",
           R"(title("a") noscript(link[rel="s" href="x"]))",
           {}},
      },
      &ParsedContent::head);
}

// Only the repeats are reported: the first title ends at column 22, so the second is at 1:23, and
// the second base is at 1:54.
TEST(HeadParser, ReportsRepeatedTitlesAndBasesAndKeepsThem) {
  test::expectDocumentCases(
      {{R"(<head><title>a</title><title>b</title><base href="a"><base href="b"></head>)",
        R"(title("a") title("b") base[href="a"] base[href="b"])",
        {"1:1 Warning: missing <!DOCTYPE> declaration",
         "1:23 Warning: too many title elements in <head>",
         "1:54 Warning: too many base elements in <head>"}}},
      &ParsedContent::head);
}

// With the XHTML namespace, a p that ends the open head is reported at 1:44, the start of the head
// tag behind the 43 columns of the html tag. Both inputs give the same head and body.
TEST(HeadParser, EndsSilentlyOnlyForHtml) {
  expectDocuments({
      {R"(<html xmlns="http://www.w3.org/1999/xhtml"><head><title>a</title><p>x)",
       R"(html[xmlns="http://www.w3.org/1999/xhtml"](head(title("a")) body(p("x"))))",
       {"1:1 Warning: missing <!DOCTYPE> declaration",
        "1:44 Warning: <p> isn't allowed in <head> elements"}},
      {"<html><head><title>a</title><p>x",
       R"(html(head(title("a")) body(p("x"))))",
       {"1:1 Warning: missing <!DOCTYPE> declaration"}},
  });
}

// A DOCTYPE met in the head moves in front of the html element if the document has none so far,
// yet it is still reported as missing as well as misplaced. If there is one already, the late one
// is dropped at 1:38.
TEST(HeadParser, MovesLateDeclarationsOutOfTheHead) {
  expectDocuments({
      {"<head><title>t</title><!DOCTYPE html><p>x",
       R"(<!DOCTYPE html> html(head(title("t")) body(p("x"))))",
       {"1:1 Warning: missing <!DOCTYPE> declaration",
        "1:1 Warning: <!DOCTYPE> isn't allowed after elements"}},
      {"<!DOCTYPE html><head><title>t</title><!DOCTYPE html><p>x",
       R"(<!DOCTYPE html> html(head(title("t")) body(p("x"))))",
       {"1:38 Warning: discarding unexpected <!DOCTYPE>"}},
  });
  // The prologue supplies the DOCTYPE and the title, so the instruction arrives while the head is
  // still open.
  const ParsedContent parsed = test::parseContent(R"(<?xml-stylesheet href="a"?><p>a)");
  // The instruction leaves the head and stands between the DOCTYPE and the html element.
  EXPECT_EQ(parsed.document, R"(<!DOCTYPE HTML PUBLIC "-//W3C//DTD HTML 4.01 Transitional//EN"> )"
                             R"(<?xml-stylesheet href="a"?> html(head(title("t")) body(p("a"))))");
  EXPECT_EQ(parsed.reports, std::vector<std::string>{
                                "2:1 Warning: xml-stylesheet isn't allowed in <head> elements"});
}

// Blanks around the title are removed and runs inside it shrink to one, unlike in a textarea. A
// comment stays in the title, and an unknown tag is dropped, leaving the text in two nodes. A
// second title start tag is taken as the end tag, so the text after it leaves the head.
TEST(TitleParser, ReadsTextUpToTheEndTag) {
  test::expectDocumentCases(
      {
          {"<title>  a   b  </title>",
           R"(title("a b"))",
           {"1:1 Warning: missing <!DOCTYPE> declaration"}},
          {"<title><!--c-->a<foo>b</title>",
           R"(title(<!--c--> "a" "b"))",
           {"1:1 Warning: missing <!DOCTYPE> declaration", "1:17 Error: <foo> is not recognized!",
            "1:17 Warning: discarding unexpected <foo>"}},
          {"<title>a<title>b",
           R"(title("a"))",
           {"1:1 Warning: missing <!DOCTYPE> declaration",
            "1:1 Warning: <title> is probably intended as </title>",
            "1:1 Warning: plain text isn't allowed in <head> elements"}},
          {"<title>a",
           R"(title("a"))",
           {"1:1 Warning: missing <!DOCTYPE> declaration", "1:1 Warning: missing </title>"}},
      },
      &ParsedContent::head);
  // Another known tag ends the title. This case needs the whole document, since the b and its text
  // go to the body.
  expectDocuments({{"<title>a<b>x</b>",
                    R"(html(head(title("a")) body(b("x"))))",
                    {"1:1 Warning: missing <!DOCTYPE> declaration",
                     "1:1 Warning: missing </title> before <b>"}}});
}

// Inside the script neither the less-than sign nor the p end tag is read as markup; the script
// runs up to its own end tag. The slash in the p end tag gains a backslash, with a report at 1:63:
// the script text starts at column 48, which puts that slash in column 63.
TEST(ScriptParser, KeepsRawContentUpToTheEndTag) {
  test::expectDocumentCases(
      {{R"(<title>t</title><script type="text/javascript">if (a < b) x("</p>");</script>)"
        R"(<style type="text/css">p {}</style>)",
        R"(title("t") script[type="text/javascript"]("if (a < b) x("<\/p>");"))"
        R"( style[type="text/css"]("p {}"))",
        {"1:1 Warning: missing <!DOCTYPE> declaration",
         "1:63 Warning: '<' + '/' + letter not allowed here"}}},
      &ParsedContent::head);
}

}  // namespace
}  // namespace quarv
