#include <gtest/gtest.h>

#include <string>

#include "access_fixture.h"
#include "document/document.h"
#include "lexer/node_ops.h"

namespace quarv::test {
namespace {

// A snippet is held as a bare pointer, so text built at run time must stay alive in a named string
// for as long as the table is used.
struct Case {
  const char* snippet;
  Lines expected;
};

// Every row is run at each priority given, with the same expected findings. Silence at a lower
// priority has to be tested outside the table.
void expectCases(std::initializer_list<const char*> priorities, const Case* begin, const Case* end,
                 std::initializer_list<std::string_view> checkpoints) {
  for (const char* priority : priorities)
    for (const Case* c = begin; c != end; ++c)
      EXPECT_EQ(bodyFindings(priority, c->snippet, checkpoints), c->expected)
          << "priority " << priority << ": " << c->snippet;
}

// Builds count words of one letter with single spaces between them: words(3) is "w w w". The
// result has at least one word, even for a count of 0.
std::string words(int count) {
  std::string text = "w";
  for (int i = 1; i < count; ++i) text += " w";
  return text;
}

const std::string kNested = "[3.5.1.1]: headers improperly nested.";

// A skipped level is reported at the heading before the gap, not at the one that skips. With h2,
// h1, h4 both earlier headings are reported, but with h1, h1, h3 only the second h1, at column 11.
// Stepping down from h3 to h2 is fine.
TEST(AccessStructure, HeadingsMustNotSkipLevelsFromPriorityTwo) {
  // These strings mark the limit on heading length: 21 words are too many, 20 are accepted. Inside
  // a b element even 21 pass, because only text directly in the heading is counted. They are named
  // variables because the table keeps their c_str() pointers.
  const std::string many = "<h2>" + words(21) + "</h2>";
  const std::string twenty = "<h2>" + words(20) + "</h2>";
  const std::string manyInBold = "<h2><b>" + words(21) + "</b></h2>";
  const Case cases[] = {
      {"<h1>A</h1><h3>B</h3>", {finding(3, 1, kNested)}},
      {"<h2>A</h2><h3>B</h3>", {}},
      {"<h2>A</h2><h1>B</h1><h4>C</h4>", {finding(3, 1, kNested), finding(3, 11, kNested)}},
      {"<h3>A</h3><p>Text</p><h5>B</h5>", {finding(3, 1, kNested)}},
      {"<h3>A</h3><h2>B</h2>", {}},
      {"<h1>A</h1><h1>B</h1><h3>C</h3>", {finding(3, 11, kNested)}},
      {"<h6>A</h6>", {}},
      {many.c_str(), {finding(3, 1, "[3.5.3.1]: header used to format text.")}},
      {twenty.c_str(), {}},
      {manyInBold.c_str(), {}},
  };
  expectCases({"2", "3"}, std::begin(cases), std::end(cases), {"[3.5.1.", "[3.5.3."});
  EXPECT_EQ(bodyFindings("1", "<h1>A</h1><h3>B</h3>", {"[3.5."}), Lines{});
}

// One heading can fail both checks. The h1 has 25 words and is followed by an h3, so both findings
// stand at 3, 1, with the nesting first.
TEST(AccessStructure, HeadingsThatAreTooLongAreReportedAfterTheNesting) {
  const std::string snippet = "<h1>" + words(25) + "</h1><h3>B</h3>";
  EXPECT_EQ(
      bodyFindings("2", snippet, {"[3.5."}),
      (Lines{finding(3, 1, kNested), finding(3, 1, "[3.5.3.1]: header used to format text.")}));
  EXPECT_EQ(bodyFindings("1", snippet, {"[3.5."}), Lines{});
}

// The first child decides: strong, em or u at the start of a paragraph makes it a possible
// heading, so strong followed by em counts as bold. Text before or after the emphasis clears it,
// and b and i are not considered.
TEST(AccessStructure, ParagraphsMadeOfOneEmphasisMayBeHeadings) {
  const Case cases[] = {
      {"<p><strong>Introduction</strong></p>",
       {finding(3, 1, "[3.5.2.1]: potential header (bold).")}},
      {"<p><em>Introduction</em></p>", {finding(3, 1, "[3.5.2.2]: potential header (italics).")}},
      {"<p><u>Introduction</u></p>", {finding(3, 1, "[3.5.2.3]: potential header (underline).")}},
      {"<p><strong>A</strong><em>B</em></p>",
       {finding(3, 1, "[3.5.2.1]: potential header (bold).")}},
      {"<p><b>Introduction</b></p>", {}},
      {"<p><i>Introduction</i></p>", {}},
      {"<p><strong>Introduction</strong> and more</p>", {}},
      {"<p>Some <strong>words</strong></p>", {}},
  };
  expectCases({"2", "3"}, std::begin(cases), std::end(cases), {"[3.5.2."});
  EXPECT_EQ(bodyFindings("1", "<p><strong>Introduction</strong></p>", {"[3.5."}), Lines{});
}

// The parsed lists are valid and must add nothing. A ul or ol is reported at its own position when
// it is empty or holds something other than li, and an li when its parent is neither ul nor ol,
// which includes menu and dir.
TEST(AccessStructure, ListsAtEveryPriority) {
  for (const char* priority : {"1", "2", "3", "4"}) {
    AccessRun run(priority);
    run.parseBody("<ul><li>a</li></ul><ol><li>b</li></ol>");
    Node* body = run.body();
    // Since add returns the parent it was given, calls can be nested to build a subtree in place.
    // Each faulty list has its own line number, so a finding points to exactly one of them.
    run.add(body,
            {run.add(run.element(TagId::Ul, {}, 9, 1), {run.text("loose"), run.element(TagId::Li)}),
             run.element(TagId::Ol, {}, 10, 1),
             run.add(run.element(TagId::Ol, {}, 11, 1), {run.element(TagId::P)}),
             run.add(run.element(TagId::Div, {}, 12, 1), {run.element(TagId::Li, {}, 12, 6)}),
             run.add(run.element(TagId::Menu, {}, 13, 1), {run.element(TagId::Li, {}, 13, 7)}),
             run.add(run.element(TagId::Dir, {}, 14, 1), {run.element(TagId::Li, {}, 14, 6)})});
    EXPECT_EQ(run.check({"[3.6."}), (Lines{finding(9, 1, "[3.6.1.1]: list usage invalid <ul>."),
                                           finding(10, 1, "[3.6.1.2]: list usage invalid <ol>."),
                                           finding(11, 1, "[3.6.1.2]: list usage invalid <ol>."),
                                           finding(12, 6, "[3.6.1.4]: list usage invalid <li>."),
                                           finding(13, 7, "[3.6.1.4]: list usage invalid <li>."),
                                           finding(14, 6, "[3.6.1.4]: list usage invalid <li>.")}))
        << priority;
  }
}

TEST(AccessStructure, TheDocumentLanguageAtPriorityThree) {
  struct PageCase {
    const char* html;
    Lines expected;
  };
  const PageCase cases[] = {
      {"<html lang=\"en\">", {}},
      {"<html>", {finding(2, 1, "[4.3.1.1]: language not identified.")}},
      {"<html lang=\"\">", {finding(2, 1, "[4.3.1.2]: language attribute invalid.")}},
      {"<html lang>", {finding(2, 1, "[4.3.1.2]: language attribute invalid.")}},
  };
  for (const PageCase& c : cases) {
    const std::string page = "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\">\n" +
                             std::string(c.html) +
                             "<head><title>T</title></head><body><p>x</p></body></html>";
    for (const char* priority : {"3", "2"}) {
      AccessRun run(priority);
      run.parsePage(page);
      // Priority is a C string, so it is turned into a std::string to compare characters and not
      // pointers. At priority 2 every row must be silent.
      const Lines expected = std::string(priority) == "3" ? c.expected : Lines{};
      EXPECT_EQ(run.check({"[4."}), expected) << priority << ": " << c.html;
    }
  }
}

TEST(AccessStructure, TheLanguageMayNotBeGivenOnlyAsXmlLang) {
  AccessRun run("3");
  run.parseBody("<p>x</p>");
  Node* html = findHtml(run.root());
  // Dropping the whole attribute list makes sure no lang is left from parsing, so xml:lang is the
  // sole attribute the check can find. It is not accepted in place of lang.
  html->attributes = nullptr;
  addAttribute(run.doc()->lexer.get(), html, "xml:lang", "en");
  EXPECT_EQ(run.check({"[4."}), Lines{finding(2, 1, "[4.3.1.1]: language not identified.")});
}

// The text must start with HTML or html, both in one case, and be a PUBLIC declaration. "Html" and
// a SYSTEM identifier are reported as if there were no doctype at all.
TEST(AccessStructure, TheDocumentTypeMustBeAPublicHtmlOne) {
  struct DoctypeCase {
    const char* doctype;  // the declaration's text as the tree holds it; null: none
    bool reported;
  };
  const DoctypeCase cases[] = {
      {"HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\"", false},
      {"html PUBLIC \"-//W3C//DTD XHTML 1.0 Strict//EN\"", false},
      {"Html PUBLIC \"-//W3C//DTD HTML 4.01//EN\"", true},
      {"HTML SYSTEM \"about:legacy-compat\"", true},
      {"html", true},
      {nullptr, true},
  };
  for (const DoctypeCase& c : cases) {
    for (const char* priority : {"1", "2", "3"}) {
      AccessRun run(priority);
      run.parseBody("<p>x</p>");
      Node* doctype = findDocType(run.root());
      ASSERT_NE(doctype, nullptr);
      // A new text node supplies the bytes, and the doctype node takes over its start and end, so
      // the check reads the table's text without parsing it. For null the node becomes a comment,
      // which leaves the tree without a doctype.
      if (c.doctype) {
        Node* text = run.text(c.doctype);
        doctype->textStart = text->textStart;
        doctype->textEnd = text->textEnd;
      } else {
        doctype->kind = NodeKind::Comment;
      }
      const bool expected = c.reported && std::string(priority) != "1";
      EXPECT_EQ(run.check({"[3.2."}),
                expected ? Lines{finding(1, 1, "[3.2.1.1]: <doctype> missing.")} : Lines{})
          << priority << ": " << (c.doctype ? c.doctype : "(none)");
    }
  }
}

// The declaration is left as parsing made it, in contrast to the replaced text above. With the
// doctype option set to omit, the same body is reported as having none.
TEST(AccessStructure, AParsedDocumentTypeIsRead) {
  AccessRun run("2");
  run.parseBody("<p>x</p>");
  EXPECT_EQ(run.check({"[3.2."}), Lines{});
  AccessRun omitted("2", {{"doctype", "omit"}});
  omitted.parseBody("<p>x</p>");
  EXPECT_EQ(omitted.check({"[3.2."}), Lines{finding(1, 1, "[3.2.1.1]: <doctype> missing.")});
}

// A run of five equal characters counts when something stands before it: "x=====" is art, while
// "=====" and five leading spaces are not. Line breaks count as well: eight lines with seven
// breaks are art, seven lines are not. A working skip link removes the skip finding but not the
// one about the description, and a link directly before the pre does not qualify.
TEST(AccessStructure, AsciiArtNeedsADescriptionAndASkipLink) {
  const std::string description = "[1.1.12.1]: ascii art requires description.";
  const std::string skip = "[13.10.1.1]: skip over ascii art.";
  const Case cases[] = {
      {"<pre>x     y</pre>", {finding(3, 1, description), finding(3, 1, skip)}},
      {"<pre>     x</pre>", {}},
      {"<pre>x=====</pre>", {finding(3, 1, description), finding(3, 1, skip)}},
      {"<pre>=====</pre>", {}},
      {"<pre>====</pre>", {}},
      {"<pre>a\nb\nc\nd\ne\nf\ng\nh</pre>", {finding(3, 1, description), finding(3, 1, skip)}},
      {"<pre>a\nb\nc\nd\ne\nf\ng</pre>", {}},
      {"<pre>Plain text, nothing drawn.</pre>", {}},
      {"<xmp>x     y</xmp>", {finding(3, 1, description), finding(3, 1, skip)}},
      // A link two places before whose href holds the name of the anchor
      // right after the art.
      {"<a href=\"#after\">Skip</a> the picture<pre>x     y</pre><a name=\"after\"></a>",
       {finding(3, 38, description)}},
      {"<a href=\"#after\">Skip</a> the picture<pre>x     y</pre><a name=\"later\"></a>",
       {finding(3, 38, description), finding(3, 38, skip)}},
      {"<a href=\"#after\">Skip</a><pre>x     y</pre><a name=\"after\"></a>",
       {finding(3, 26, description), finding(3, 26, skip)}},
  };
  expectCases({"2", "3"}, std::begin(cases), std::end(cases), {"[1.1.12.", "[13.10."});
  EXPECT_EQ(bodyFindings("1", "<pre>x     y</pre>", {"[1.1.12.", "[13.10."}), Lines{});
}

}  // namespace
}  // namespace quarv::test
