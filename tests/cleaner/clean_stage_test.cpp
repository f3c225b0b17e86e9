// The cleaning passes as the clean-and-repair stage runs them after a real
// HTML parse.
#include <gtest/gtest.h>

#include <string>

#include "document/document.h"
#include "lexer/node_ops.h"
#include "support/document_runner.h"
#include "tree/node_dump.h"

namespace quarv {
namespace {

using test::DocumentRun;

// Dumps the children one after another and leaves out the node itself, so expected strings start
// at the content. A null node gives an empty string, which makes a missing body fail the
// comparison instead of crashing the test.
std::string children(const Document* doc, const Node* node) {
  std::string out;
  for (const Node* child = node ? node->firstChild : nullptr; child; child = child->next)
    out += dumpTree(&doc->tree, child);
  return out;
}

// Serves two tables. In the second one an empty option means that nothing is set beyond the
// defaults and quarv-mark.
struct StageCase {
  const char* name;
  const char* option;  // one option set to yes besides quarv-mark no
  const char* input;
  const char* body;  // the body's content after the stage
};

// With "clean" on, the indent is expressed as class c1, whereas the same input below, without it,
// keeps an inline margin. In the Word case the paragraph between the conditional markers vanishes
// with its text, the list paragraph after it becomes an item, and the empty paragraph goes.
// Dropping the center leaves a br where its line ended.
constexpr StageCase kStageCases[] = {
    {"a list used for indenting becomes an indented div", "clean", "<ul>indented</ul>",
     "start(div class=\"c1\")\n  text(\"indented\")\n"},
    {"emphasis becomes logical", "logical-emphasis", "<p><i>a</i><b>b</b>",
     "start(p)\n  start(em)\n    text(\"a\")\n  start(strong)\n    text(\"b\")\n"},
    {"Word 2000 residue goes", "word-2000",
     "<html xmlns:o=\"urn:x\"><head><title>t</title></head><body><p class=MsoNormal>"
     "<span style='font-size:12pt'>Hello<o:p></o:p></span></p><![if !supportLists]>"
     "<p class=MsoListBullet>one</p><![endif]><p class=MsoListBullet>two</p><p></p>"
     "</body></html>",
     "start(p)\n  text(\"Hello\")\nstart(ul)\n  start(li)\n    text(\"two\")\n"},
    {"drop-font-tags removes fonts and centers", "drop-font-tags",
     "<center><font color=red>x</font></center>", "text(\"x\")\nstart(br)\n"},
};

// Each case gets a document of its own, so no option or tree carries over. The body is looked up
// after clean(), so the comparison sees the tree as the passes left it.
TEST(CleanStage, RunsThePassesAfterParsing) {
  for (const StageCase& c : kStageCases) {
    DocumentRun run({{"quarv-mark", "no"}, {c.option, "yes"}});
    run.parse(c.input);
    run.clean();
    EXPECT_EQ(children(run.doc(), findBody(&run.doc()->tree.root)), c.body) << c.name;
  }
}

// Passes that act on a few elements only are skipped while the tree never
// had one; these elements appear only through the parser's repairs (an
// inferred item, a coerced obsolete list or listing, a re-opened bold), and
// the passes must still find them.
constexpr StageCase kRepairedCases[] = {
    {"an inferred item makes the only blockquote", "", "<ul>indented</ul>",
     "start(div style=\"margin-left: 2em\")\n  text(\"indented\")\n"},
    {"nested lists of inferred items", "", "<ol><li>one</ol><ul><ul>deep</ul></ul>",
     "start(ol)\n  start(li)\n    text(\"one\")\nstart(div style=\"margin-left: 4em\")\n"
     "  text(\"deep\")\n"},
    {"dir becomes a list, then an indented div", "", "<dir>x</dir>",
     "start(div style=\"margin-left: 2em\")\n  text(\"x\")\n"},
    {"xmp becomes pre", "", "<xmp>a</xmp>", "start(pre)\n  text(\"a\")\n"},
    {"a bold re-opened inside a bold collapses", "", "<b><p>a<b>b</b></p></b>",
     "start(p)\n  start(b)\n    text(\"a\")\n    text(\"b\")\n"},
    {"as does an italic, to em", "logical-emphasis", "<i><p>a<i>b</i></p></i>",
     "start(p)\n  start(em)\n    text(\"a\")\n    text(\"b\")\n"},
};

// The second case shows how indents add up: two nested lists with no real items merge into one div
// of 2em + 2em = 4em. In the bold case the parser re-opens the outer b inside the paragraph, so
// the inner b is nested in it; a single b with two separate text nodes must remain.
TEST(CleanStage, PassesFindTheElementsOnlyRepairsMade) {
  for (const StageCase& c : kRepairedCases) {
    DocumentRun run({{"quarv-mark", "no"}});
    // Only a non-empty name is passed on. It has to be set before the parse so that the whole run
    // sees it.
    if (*c.option) {
      EXPECT_TRUE(setOptionByName(run.doc(), c.option, "yes"));
    }
    // The complete page around the input leaves the parser nothing to infer outside the body, so
    // the repairs under test come from the input alone. Starting from a std::string is what makes
    // + join the pieces, since C strings cannot be added.
    run.parse(std::string("<!DOCTYPE html><html><head><title>t</title></head><body>") + c.input +
              "</body></html>");
    run.clean();
    EXPECT_EQ(children(run.doc(), findBody(&run.doc()->tree.root)), c.body) << c.name;
  }
}

// The two halves must agree: the div that replaces the center carries class c1, and the style
// element added after the title defines div.c1. The rule's text starts with a space and ends with
// a newline, and both are part of the expected dump.
TEST(CleanStage, CentredParagraphGetsAStyleElementOfOneLine) {
  DocumentRun run({{"quarv-mark", "no"}, {"clean", "yes"}});
  run.parse("<title>t</title><center><p>x</p></center>");
  run.clean();
  const Document* doc = run.doc();
  EXPECT_EQ(children(doc, findBody(&doc->tree.root)),
            "start(div class=\"c1\")\n  start(p)\n    text(\"x\")\n");
  EXPECT_EQ(children(doc, findHead(&doc->tree.root)),
            "start(title)\n  text(\"t\")\nstart(style type=\"text/css\")\n"
            "  text(\" div.c1 {text-align: center}\\n\")\n");
}

// The existing attributes stay and their XHTML counterparts are added: xml:lang takes its value
// from lang, and id from name. The charset in the meta follows the output encoding, so iso-8859-1
// from the input becomes utf-8.
TEST(CleanStage, XhtmlOutputGetsNamespaceIdsAndXmlLang) {
  DocumentRun run({{"quarv-mark", "no"}, {"output-xhtml", "yes"}, {"output-encoding", "utf8"}});
  run.parse(
      "<html lang=en><head><title>t</title><meta http-equiv=Content-Type "
      "content=\"text/html; charset=iso-8859-1\"></head><body><a name=top>x</a>"
      "</body></html>");
  run.clean();
  const Node* root = &run.doc()->tree.root;
  EXPECT_EQ(describeToken(&run.doc()->tree, findHtml(root)),
            "start(html lang=\"en\" xmlns=\"http://www.w3.org/1999/xhtml\" xml:lang=\"en\")");
  EXPECT_EQ(children(run.doc(), findBody(root)),
            "start(a name=\"top\" id=\"top\")\n  text(\"x\")\n");
  // The meta is reached as the title's next sibling, so the input must keep the two adjacent.
  const Node* meta = findTitle(root)->next;
  EXPECT_EQ(describeToken(&run.doc()->tree, meta),
            "start(meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\")");
}

// Here the XML form is replaced rather than accompanied: xmlns disappears from html, and the
// paragraph keeps lang alone.
TEST(CleanStage, HtmlOutputTurnsXmlLangIntoLang) {
  DocumentRun run({{"quarv-mark", "no"}, {"output-html", "yes"}});
  run.parse(
      "<html xmlns=\"http://www.w3.org/1999/xhtml\"><head><title>t</title></head>"
      "<body><p xml:lang=\"en\">x</p></body></html>");
  run.clean();
  const Node* root = &run.doc()->tree.root;
  EXPECT_EQ(describeToken(&run.doc()->tree, findHtml(root)), "start(html)");
  EXPECT_EQ(children(run.doc(), findBody(root)), "start(p lang=\"en\")\n  text(\"x\")\n");
}

}  // namespace
}  // namespace quarv
