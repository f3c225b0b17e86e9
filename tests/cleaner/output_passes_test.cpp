/*
 * Tests passes that simplify the tree for output: CDATA to text, comments, fonts and wbr removed
 * or replaced, and typographic characters and no-break spaces turned into plain ones. A table
 * pairs each pass with a body and its expected dump. Separate tests cover what the table cannot
 * express: content before html, a pre that comes from a repair, text that is not valid UTF-8, and
 * the variant that works on one sibling list.
 */
#include <gtest/gtest.h>

#include <string>

#include "cleaner/cleaner.h"
#include "cleaner/text_passes.h"
#include "cleaner_fixture.h"
#include "document/document.h"
#include "lexer/node_ops.h"
#include "parser/tree_ops.h"
#include "support/stage_records.h"
#include "tree/node_dump.h"

namespace quarv {
namespace {

using test::CleanerRun;

std::string page(std::string_view body) {
  return "<html><head><title>t</title></head><body>" + std::string(body) + "</body></html>";
}

using Pass = void (*)(Cleaner*);

struct OutputCase {
  const char* name;
  // nbspToSpace is overloaded, and this pointer type picks the version that takes the cleaner and
  // works on the whole document.
  Pass pass;
  const char* body;
  const char* expected;  // the body's content afterwards
};

// In one expected string the letter b after a no-break space is written as \x62. A hex escape
// takes in all hex digits that follow, so a plain b would become part of it; the h further on is
// no hex digit and needs no such care.
const OutputCase kOutputCases[] = {
    {"CDATA becomes text", cdataToText, "<p><![CDATA[a<b]]></p>", "start(p)\n  text(\"a<b\")\n"},
    {"comments go", dropComments, "<!-- a --><p>b<!-- c --><i><!-- d --></i></p>",
     "start(p)\n  text(\"b\")\n  start(i)\n"},
    {"fonts give way to their content, nested ones too", dropFontElements,
     "<p><font color=\"red\">a<font size=\"2\">b</font></font>c</p><font></font>",
     "start(p)\n  text(\"a\")\n  text(\"b\")\n  text(\"c\")\n"},
    {"wbr becomes a space", wbrToSpace, "<p>a<wbr/>b<i><wbr/></i></p>",
     "start(p)\n  text(\"a\")\n  text(\" \")\n  text(\"b\")\n  start(i)\n    text(\" \")\n"},
    {"typographic punctuation becomes ASCII", downgradeTypography,
     "<p>\u201Ca\u201D \u2018b\u2019 c\u2013d\u2014e \u201Af\u201E \u00A0\u2026</p>",
     "start(p)\n  text(\"\\\"a\\\" 'b' c-d-e 'f\\\" \xC2\xA0\xE2\x80\xA6\")\n"},
    {"no-break spaces become spaces everywhere", nbspToSpace,
     "<p>a\u00A0b<b>\u00A0</b></p><pre>c\u00A0\u2014</pre>",
     "start(p)\n  text(\"a b\")\n  start(b)\n    text(\" \")\nstart(pre)\n"
     "  text(\"c \xE2\x80\x94\")\n"},
    {"no-break spaces become spaces in preformatted content only", preNbspToSpace,
     "<p>a\u00A0b</p><pre>c\u00A0d<b>e\u00A0f</b></pre><listing>\u00A0</listing>"
     "<p>g\u00A0h</p>",
     "start(p)\n  text(\"a\xC2\xA0\x62\")\nstart(pre)\n  text(\"c d\")\n  start(b)\n"
     "    text(\"e f\")\nstart(listing)\n  text(\" \")\nstart(p)\n  text(\"g\xC2\xA0h\")\n"},
};

// These passes must also stay silent: a changed node is no reason for a report.
TEST(CleanOutput, PassesChangeTheTreeBeforePrinting) {
  for (const OutputCase& c : kOutputCases) {
    CleanerRun run;
    run.build(page(c.body));
    c.pass(test::cleanerOf(run.doc()));
    EXPECT_EQ(run.body(), c.expected) << c.name;
    EXPECT_TRUE(run.reports().empty()) << c.name;
  }
}

// The pass is skipped while the tree never had a preformatted element; it
// must still run when the only one came from a repair: an obsolete xmp,
// whose no-break spaces the parser kept, made into a pre.
TEST(CleanOutput, PreformattedContentThatARepairMadeLosesNoBreakSpaces) {
  constexpr const char* kNbsp = "\xC2\xA0";
  test::DocumentRun run;
  run.parse(
      "<!DOCTYPE html><html><head><title>t</title></head><body><xmp>a\u00A0b</xmp>"
      "</body></html>");
  run.clean();
  // Both preconditions are asserted first. If cleaning left no pre, or had already replaced the
  // no-break space, the final check would pass without the pass having done anything.
  ASSERT_NE(run.tree().find("start(pre)"), std::string::npos);
  ASSERT_NE(run.tree().find(kNbsp), std::string::npos);
  preNbspToSpace(test::cleanerOf(run.doc()));
  EXPECT_EQ(run.tree().find(kNbsp), std::string::npos);
}

// This comment is a sibling of html, so the pass must start at the root and not at html or the
// body. tree() without a node dumps from the root and would show it.
TEST(CleanOutput, CommentsBeforeHtmlGoToo) {
  CleanerRun run;
  run.build("<!-- a --><html><head><title>t</title></head></html>");
  dropComments(test::cleanerOf(run.doc()));
  EXPECT_EQ(run.tree(), "start(html)\n  start(head)\n    start(title)\n      text(\"t\")\n");
}

// Text that is not valid UTF-8, or a character cut by the end of the text,
// passes unchanged; only whole characters inside the text are replaced.
TEST(CleanOutput, CharacterPassesKeepBytesTheyCannotDecode) {
  CleanerRun run;
  run.build(page("<p></p>"));
  Node* p = run.find(TagId::P);
  Lexer* lexer = run.doc()->lexer.get();
  // The bytes are a stray continuation byte, x, a whole no-break space and a lone lead byte at the
  // end. Only the whole character may change, giving the stray byte, x, a space and the lead byte.
  appendChild(p, newLiteralTextNode(lexer, "\x80x\xC2\xA0\xC2"));
  // The buffer holds a complete em dash, but the node's text ends one byte early. Decoding past
  // textEnd would find the dash and replace it, so the two remaining bytes must come out
  // unchanged.
  Node* cut = newLiteralTextNode(lexer, "y\xE2\x80\x94");
  cut->textEnd -= 1;  // the dash's last byte lies outside the text
  appendChild(p, cut);
  nbspToSpace(test::cleanerOf(run.doc()));
  downgradeTypography(test::cleanerOf(run.doc()));
  EXPECT_EQ(run.body(), "start(p)\n  text(\"\x80x \xC2\")\n  text(\"y\xE2\x80\")\n");
}

// Started at the first child of the first p, this variant covers that node, its later siblings and
// what they contain, such as the text in b. It does not climb to the parent, so the second p keeps
// its no-break space.
TEST(CleanOutput, NbspToSpaceWorksOnOneSiblingList) {
  CleanerRun run;
  run.build(page("<p>a\u00A0<b>b\u00A0</b></p><p>c\u00A0</p>"));
  Node* p = run.find(TagId::P);
  nbspToSpace(run.doc()->lexer.get(), p->firstChild);
  EXPECT_EQ(run.body(),
            "start(p)\n  text(\"a \")\n  start(b)\n    text(\"b \")\n"
            "start(p)\n  text(\"c\xC2\xA0\")\n");
}

}  // namespace
}  // namespace quarv
