/*
 * Checks the recognition of Word documents and the removal of what Word leaves in them.
 * Recognition and the dropping of conditional sections are tested on their own; the remaining
 * tests run cleanWord2000 and compare the resulting tree or the reports. The order is the same
 * throughout: build the markup, run one pass on the cleaner, then read the dump. Being recognised
 * as a Word document and being fully cleaned are separate conditions, which the last test shows.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cleaner/cleaner.h"
#include "cleaner_fixture.h"
#include "document/document.h"
#include "lexer/node_ops.h"
#include "support/stage_records.h"
#include "tree/node_dump.h"

namespace quarv {
namespace {

using test::CleanerRun;

// The o namespace on html is what lets cleanWord2000 go beyond the part before html, so the pages
// of the cleaning tables need it.
constexpr const char* kOfficeHtml = "<html xmlns:o=\"urn:schemas-microsoft-com:office:office\">";

std::string wordPage(std::string_view body, std::string_view head = "") {
  return std::string(kOfficeHtml) + "<head><title>t</title>" + std::string(head) + "</head><body>" +
         std::string(body) + "</body></html>";
}

// The reports without their positions.
std::vector<std::string> texts(const CleanerRun& run) {
  std::vector<std::string> out;
  // Cuts through the first space. A report without a space is kept whole, because npos + 1 wraps
  // round to 0.
  for (const std::string& report : run.reports())
    out.push_back(report.substr(report.find(' ') + 1));
  return out;
}

struct RecognitionCase {
  const char* name;
  const char* markup;
  bool expected;
};

// The presence of xmlns:o is enough, whatever its value. Otherwise a generator meta has to mention
// Microsoft somewhere in its content; both the meta's name and that word match in any letter case.
// The same word in an author meta does not count.
constexpr RecognitionCase kRecognition[] = {
    {"office namespace on html", "<html xmlns:o=\"urn:x\"><head><title>t</title></head></html>",
     true},
    {"Word generator",
     "<html><head><meta name=\"generator\" content=\"Microsoft Word 9\"/></head></html>", true},
    {"generator in other letter cases",
     "<html><head><meta name=\"GENERATOR\" content=\"made by microsoft\"/></head></html>", true},
    {"another generator",
     "<html><head><meta name=\"generator\" content=\"Other Editor\"/></head></html>", false},
    {"Microsoft in another meta",
     "<html><head><meta name=\"author\" content=\"Microsoft\"/></head></html>", false},
    {"other namespace", "<html xmlns:v=\"urn:x\"><head><title>t</title></head></html>", false},
    {"plain page", "<html><head><title>t</title></head><body></body></html>", false},
};

TEST(Word2000, RecognisesWordDocuments) {
  for (const RecognitionCase& c : kRecognition) {
    // The word-2000 option is not set, so recognition has to work from the tree alone.
    CleanerRun run;
    run.build(c.markup);
    EXPECT_EQ(isWord2000(test::cleanerOf(run.doc())), c.expected) << c.name;
  }
}

struct PassCase {
  const char* name;
  const char* body;
  // The dump begins with the body's children; the body tag itself is not in it.
  const char* expected;  // the body's content afterwards
};

// Sections are matched among siblings and may nest. In the case with two adjacent ends, the first
// closes b and the second closes a; if the second were skipped, section a would run on to the end
// of the list and take the paragraph "w" with it. The bytes C2 A0 are the no-break space in UTF-8,
// which keeps a table cell from becoming empty.
constexpr PassCase kConditionalSections[] = {
    {"if !vml goes alone, its content stays",
     "<p>a</p><![if !vml]><img src=\"x\"/><![endif]><p>b</p>",
     "start(p)\n  text(\"a\")\nempty(img src=\"x\")\nstart(p)\n  text(\"b\")\n"},
    {"other conditions go with their content",
     "<p>a</p><![if gte vml 1]><span>x</span><![endif]><p>b</p>",
     "start(p)\n  text(\"a\")\nstart(p)\n  text(\"b\")\n"},
    {"nested sections go with the outer one", "<![if a]>x<![if b]>y<![endif]>z<![endif]><p>w</p>",
     "start(p)\n  text(\"w\")\n"},
    {"an end right after a nested end closes the outer section",
     "<![if a]>x<![if b]>y<![endif]><![endif]><p>w</p>", "start(p)\n  text(\"w\")\n"},
    {"an unended section takes the rest of its list", "<p>a</p><![if a]>x<p>y</p>",
     "start(p)\n  text(\"a\")\n"},
    {"sections inside elements", "<p>a<![if !supportLists]>b<![endif]>c</p>",
     "start(p)\n  text(\"a\")\n  text(\"c\")\n"},
    {"an empty-paragraph section in a cell leaves a no-break space",
     "<table><tr><td><![if !supportEmptyParas]>&#160;<![endif]></td></tr></table>",
     "start(table)\n  start(tr)\n    start(td)\n      text(\"\xC2\xA0\")\n"},
    {"outside a cell it leaves nothing", "<p><![if !supportEmptyParas]>&#160;<![endif]></p>",
     "start(p)\n"},
    {"other marked sections go", "<p>a<![INCLUDE[b]]>c</p>",
     "start(p)\n  text(\"a\")\n  text(\"c\")\n"},
};

TEST(Word2000, DropsConditionalSections) {
  for (const PassCase& c : kConditionalSections) {
    CleanerRun run({{"word-2000", "yes"}});
    run.build(wordPage(c.body));
    // Runs this step alone, so spans, classes and empty paragraphs are not touched by the rest of
    // the Word cleaning.
    dropConditionalSections(test::cleanerOf(run.doc()));
    EXPECT_EQ(run.body(), c.expected) << c.name;
  }
}

// List classes are matched in any letter case, but a class is removed only if it is spelled with
// "Mso", so "msolistnumber" makes an ol and still stays on the li. The two ways to a pre differ in
// their line breaks: Code paragraphs add one after each line, the last included, while paragraphs
// without margins get one only between lines. In Code text a no-break space becomes a plain space.
// The height attribute goes from a table row but stays on a div.
constexpr PassCase kWordCleaning[] = {
    {"bullet paragraphs become one list, a number paragraph starts another; only Mso "
     "in that letter case is purged",
     "<p class=\"MsoListBullet\">a</p><p class=\"MsoListBullet\">b</p>"
     "<p class=\"msolistnumber\">c</p>",
     "start(ul)\n  start(li)\n    text(\"a\")\n  start(li)\n    text(\"b\")\nstart(ol)\n"
     "  start(li class=\"msolistnumber\")\n    text(\"c\")\n"},
    {"an mso-list style makes a bullet item",
     "<p class=\"MsoNormal\" style=\"mso-list: l0 level1 lfo1\">a</p>",
     "start(ul)\n  start(li)\n    text(\"a\")\n"},
    {"another paragraph between items ends the list",
     "<p class=\"MsoListBullet\">a</p><p>x</p><p class=\"MsoListBullet\">b</p>",
     "start(ul)\n  start(li)\n    text(\"a\")\nstart(p)\n  text(\"x\")\nstart(ul)\n"
     "  start(li)\n    text(\"b\")\n"},
    {"Code paragraphs become lines of one pre",
     "<p class=\"Code\">a&#160;b</p><p class=\"Code\"><span>c</span></p><p class=\"code\">d</p>"
     "<p>e</p>",
     "start(pre)\n  text(\"a b\")\n  text(\"\\n\")\n  text(\"c\")\n  text(\"\\n\")\n  "
     "text(\"d\")\n  text(\"\\n\")\nstart(p)\n  text(\"e\")\n"},
    {"a list item after code starts a list",
     "<p class=\"Code\">a</p><p class=\"MsoListBullet\">b</p>",
     "start(pre)\n  text(\"a\")\n  text(\"\\n\")\nstart(ul)\n  start(li)\n    text(\"b\")\n"},
    {"paragraphs without margins become one pre",
     "<p style=\"margin-top: 0; margin-bottom: 0\">a</p>"
     "<p style=\"MARGIN-TOP: 0in; MARGIN-BOTTOM: 0in\"><span>b</span></p><p>c</p>",
     "start(pre)\n  text(\"a\")\n  text(\"\\n\")\n  text(\"b\")\nstart(p)\n  text(\"c\")\n"},
    {"one margin is not enough", "<p style=\"margin-top: 0\">a</p>", "start(p)\n  text(\"a\")\n"},
    {"Word attributes go",
     "<table><tr height=\"2\"><td width=\"3\" class=\"MsoNormal\" lang=\"en\" x:num=\"1\" "
     "title=\"t\">a</td></tr></table><div class=\"Normal\" height=\"1\" style=\"x\">b</div>",
     "start(table)\n  start(tr)\n    start(td title=\"t\")\n      text(\"a\")\nstart(div "
     "class=\"Normal\" height=\"1\")\n  text(\"b\")\n"},
    {"spans and fonts give way to their content",
     "<p><span style=\"x\"><font face=\"y\">a</font></span>b</p>",
     "start(p)\n  text(\"a\")\n  text(\"b\")\n"},
    {"paragraph marks go, their content stays", "<p>a<o:p></o:p></p><p><o:p>b</o:p></p>",
     "start(p)\n  text(\"a\")\nstart(p)\n  text(\"b\")\n"},
    {"a block holding one no-break space gives way to it", "<div>&#160;</div><p>x</p>",
     "text(\"\xC2\xA0\")\nstart(p)\n  text(\"x\")\n"},
    {"comments go", "<p>a<!-- c --></p>", "start(p)\n  text(\"a\")\n"},
};

TEST(Word2000, CleansWordResidue) {
  for (const PassCase& c : kWordCleaning) {
    CleanerRun run({{"word-2000", "yes"}});
    run.build(wordPage(c.body));
    cleanWord2000(test::cleanerOf(run.doc()));
    EXPECT_EQ(run.body(), c.expected) << c.name;
  }
}

// Four paragraphs give two reports. The Code paragraph is turned into a pre silently, and the
// paragraph without margins that follows it adds no report either; standing alone, such a
// paragraph does report, as the next test shows.
TEST(Word2000, ReportsTheReplacedParagraphs) {
  CleanerRun run({{"word-2000", "yes"}});
  run.build(
      wordPage("<p class=\"MsoListBullet\">a</p><p class=\"Code\">b</p>"
               "<p style=\"margin-top:0;margin-bottom:0\">c</p><p></p>"));
  cleanWord2000(test::cleanerOf(run.doc()));
  EXPECT_EQ(texts(run), (std::vector<std::string>{
                            "Warning: replacing unexpected <p> by <li>",
                            "Warning: trimming empty <p>",
                        }));
}

TEST(Word2000, NoMarginParagraphsReportTheirReplacement) {
  CleanerRun run({{"word-2000", "yes"}});
  run.build(wordPage("<p style=\"margin-top: 0; margin-bottom: 0\">c</p>"));
  cleanWord2000(test::cleanerOf(run.doc()));
  EXPECT_EQ(texts(run), std::vector<std::string>{"Warning: replacing unexpected <p> by <pre>"});
}

// Of the two links only the File-List one goes. The generator meta, the style element and the
// comment are removed as well, and html loses all its attributes, lang included, not just the
// namespace.
TEST(Word2000, CleansTheHeadAndFreesTheHtmlAttributes) {
  CleanerRun run({{"word-2000", "yes"}});
  run.build(std::string("<html xmlns:o=\"urn:x\" lang=\"en\"><head><title>t</title>") +
            "<meta name=\"generator\" content=\"Microsoft Word 9\"/>"
            "<link rel=\"File-List\" href=\"f.xml\"/><link rel=\"stylesheet\" href=\"s.css\"/>"
            "<style>p {}</style><!-- c --></head><body></body></html>");
  cleanWord2000(test::cleanerOf(run.doc()));
  EXPECT_EQ(run.tree(),
            "start(html)\n  start(head)\n    start(title)\n      text(\"t\")\n"
            "    empty(link rel=\"stylesheet\" href=\"s.css\")\n  start(body)\n");
}

// The generator meta makes this a Word document, but without the o namespace only the leading
// comment is removed: lang, the meta and the span all stay.
TEST(Word2000, WithoutTheOfficeNamespaceOnlyWhatPrecedesHtmlIsCleaned) {
  const std::string markup =
      "<!-- before --><html lang=\"en\"><head><meta name=\"generator\" content=\"Microsoft "
      "Word\"/></head><body><p><span>a</span></p></body></html>";
  CleanerRun plain({{"word-2000", "yes"}});
  plain.build(markup);
  // Stops here if recognition fails, since the untouched tree below would then prove nothing about
  // the namespace.
  ASSERT_TRUE(isWord2000(test::cleanerOf(plain.doc())));
  cleanWord2000(test::cleanerOf(plain.doc()));
  EXPECT_EQ(plain.tree(),
            "start(html lang=\"en\")\n  start(head)\n    empty(meta name=\"generator\" "
            "content=\"Microsoft Word\")\n  start(body)\n    start(p)\n      start(span)\n"
            "        text(\"a\")\n");

  // With the bare option the same markup is cleaned in full despite the lack of the namespace: the
  // html attributes, the meta and the span go too.
  CleanerRun bare({{"word-2000", "yes"}, {"bare", "yes"}});
  bare.build(markup);
  cleanWord2000(test::cleanerOf(bare.doc()));
  EXPECT_EQ(bare.tree(),
            "start(html)\n  start(head)\n  start(body)\n    start(p)\n"
            "      text(\"a\")\n");
}

}  // namespace
}  // namespace quarv
