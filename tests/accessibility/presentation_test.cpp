#include <gtest/gtest.h>

#include <string>

#include "access_fixture.h"
#include "document/document.h"
#include "lexer/node_ops.h"

namespace quarv::test {
namespace {

// One snippet and the findings it must give. An empty list says that the checkpoints asked for
// stay silent, not that the whole check finds nothing.
struct Case {
  const char* snippet;
  Lines expected;
};

// Runs the whole table once per priority, so a row fits here only if its findings are the same at
// all the priorities passed. The failure message names priority and snippet, since the loops would
// otherwise hide which row broke.
void expectCases(std::initializer_list<const char*> priorities, const Case* begin, const Case* end,
                 std::initializer_list<std::string_view> checkpoints) {
  for (const char* priority : priorities)
    for (const Case* c = begin; c != end; ++c)
      EXPECT_EQ(bodyFindings(priority, c->snippet, checkpoints), c->expected)
          << "priority " << priority << ": " << c->snippet;
}

// A page whose body tag is given; the body starts at line 2, column 40.
Lines pageFindings(const char* priority, std::string_view bodyTag, std::string_view head,
                   std::initializer_list<std::string_view> checkpoints) {
  std::string page =
      "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\">\n"
      "<html><head><title>Title</title></head>";
  page.insert(page.find("</head>"), head);
  page.append(bodyTag).append("<p>x</p></body></html>\n");
  AccessRun run(priority);
  run.parsePage(page);
  return run.check(checkpoints);
}

// Concerns the document as a whole, so it is expected at 1, 1 and not at an element's position.
const std::string kUseStyleSheets = "[3.3.1.1]: use style sheets to control presentation.";

// One sign of presentation control anywhere is enough to silence the finding: a font or basefont
// element, a style attribute even without a value, or an anchor whose rel is "StyleSheet" in mixed
// case. A class attribute does not count, nor does the near miss "stylesheets".
TEST(AccessPresentation, DocumentsShouldControlPresentationSomehow) {
  const Case cases[] = {
      {"<p>Plain</p>", {finding(1, 1, kUseStyleSheets)}},
      {"<p class=\"note\">Plain</p>", {finding(1, 1, kUseStyleSheets)}},
      {"<p><font color=\"red\">Red</font></p>", {}},
      {"<p style=\"color: red\">Red</p>", {}},
      {"<p style>Red</p>", {}},
      {"<a rel=\"StyleSheet\" href=\"s.css\">Style</a>", {}},
      {"<a rel=\"stylesheets\" href=\"s.css\">Style</a>", {finding(1, 1, kUseStyleSheets)}},
      {"<basefont size=\"3\"><p>x</p>", {}},
  };
  expectCases({"1", "2", "3", "4"}, std::begin(cases), std::end(cases), {"[3.3."});
  // Body colours count as control too. So does a link in the head whose rel is merely "next",
  // whereas for the anchors above the rel value decides.
  for (const char* priority : {"1", "4"}) {
    EXPECT_EQ(pageFindings(priority, "<body text=\"black\">", "", {"[3.3."}), Lines{});
    EXPECT_EQ(pageFindings(priority, "<body vlink=\"red\">", "", {"[3.3."}), Lines{});
    EXPECT_EQ(pageFindings(priority, "<body>", "<link rel=\"next\" href=\"n.html\">", {"[3.3."}),
              Lines{});
    EXPECT_EQ(pageFindings(priority, "<body>", "<style type=\"text/css\">p {}</style>", {"[3.3."}),
              Lines{});
  }
}

// Each style attribute with a value gets its own finding at its element. In the nested case the
// div tag takes 23 characters, so the paragraph is reported at column 24. A style attribute
// without a value gives none.
TEST(AccessPresentation, StyleAttributesNeedTestingBeforeTheWalk) {
  const Case cases[] = {
      {"<p style=\"color: red\">Red</p>",
       {finding(3, 1, "[6.1.1.3]: style sheets require testing (style attribute).")}},
      {"<p style>Red</p>", {}},
      {"<div style=\"margin: 0\"><p style=\"color: red\">Red</p></div>",
       {finding(3, 1, "[6.1.1.3]: style sheets require testing (style attribute)."),
        finding(3, 24, "[6.1.1.3]: style sheets require testing (style attribute).")}},
  };
  expectCases({"1", "2", "3"}, std::begin(cases), std::end(cases), {"[6.1.1.3"});
  EXPECT_EQ(bodyFindings("4", "<p style=\"color: red\">Red</p>", {"[6."}), Lines{});
}

// The first paragraph holds style twice, without a value and then with "color: red". The check
// stops at the first, finds no value and reports nothing. The second paragraph shows that a value
// of one space counts as no value.
TEST(AccessPresentation, OnlyTheFirstStyleAttributeCounts) {
  AccessRun run("1");
  run.parseBody("<p>x</p>");
  run.add(run.body(), {run.element(TagId::P, {{"style", nullptr}, {"style", "color: red"}}, 9, 1),
                       run.element(TagId::P, {{"style", " "}}, 9, 20)});
  EXPECT_EQ(run.check({"[6.1."}), Lines{});
}

// A link is reported when its rel contains the word stylesheet, as "Alternate StyleSheet" does,
// and a style element is reported under its own number. The position is column 33 because the head
// text is inserted there.
TEST(AccessPresentation, StyleSheetsNeedTesting) {
  struct HeadCase {
    const char* head;
    Lines expected;
  };
  const HeadCase cases[] = {
      {"<link rel=\"stylesheet\" type=\"text/css\" href=\"s.css\">",
       {finding(2, 33, "[6.1.1.1]: style sheets require testing (link).")}},
      {"<link rel=\"Alternate StyleSheet\" type=\"text/css\" href=\"s.css\">",
       {finding(2, 33, "[6.1.1.1]: style sheets require testing (link).")}},
      {"<link rel=\"next\" type=\"text/html\" href=\"n.html\">", {}},
      {"<style type=\"text/css\">p { color: red }</style>",
       {finding(2, 33, "[6.1.1.2]: style sheets require testing (style element).")}},
  };
  for (const HeadCase& c : cases) {
    for (const char* priority : {"1", "2", "3"})
      EXPECT_EQ(pageFindings(priority, "<body>", c.head, {"[6.1.1.1", "[6.1.1.2"}), c.expected)
          << priority << ": " << c.head;
    // The wider prefix "[6." shows that at priority 4 no finding of the whole group remains, not
    // just that these two are gone.
    EXPECT_EQ(pageFindings("4", "<body>", c.head, {"[6."}), Lines{}) << c.head;
  }
}

// A stylesheet link is reported only when rel and type both have a value that is not blank. The
// link is built by hand and put into the parsed head, with the position 9, 1 to tell it from
// parsed nodes.
TEST(AccessPresentation, AStyleSheetLinkNeedsAType) {
  struct LinkCase {
    const char* rel;
    const char* type;
    bool reported;
  };
  const LinkCase cases[] = {
      {"stylesheet", "text/css", true}, {"stylesheet", nullptr, false}, {"stylesheet", " ", false},
      {" ", "text/css", false},         {nullptr, "text/css", false},
  };
  for (const LinkCase& c : cases) {
    AccessRun run("1");
    run.parseBody("<p>x</p>");
    Node* link = run.element(TagId::Link, {}, 9, 1);
    // A null in the table leaves the attribute out altogether. That differs from an attribute that
    // is present with a null value, as in the style test above.
    if (c.rel) addAttribute(run.doc()->lexer.get(), link, "rel", c.rel);
    if (c.type) addAttribute(run.doc()->lexer.get(), link, "type", c.type);
    run.add(findHead(run.root()), {link});
    EXPECT_EQ(run.check({"[6.1.1.1"}),
              c.reported ? Lines{finding(9, 1, "[6.1.1.1]: style sheets require testing (link).")}
                         : Lines{})
        << (c.rel ? c.rel : "(none)") << " " << (c.type ? c.type : "(none)");
  }
}

// Nodes added by hand skip the parser, so their colour names reach the check in the letter case
// written here. Only the lower-case names are recognised, and one unknown name on either side
// drops the comparison without a finding.
TEST(AccessPresentation, ColourNamesAreReadAsTheTreeHoldsThem) {
  struct NameCase {
    const char* background;
    const char* text;
    bool reported;
  };
  const NameCase cases[] = {
      {"black", "navy", true},
      {"Black", "navy", false},  // the background does not parse: no check
      {"black", "Navy", false},  // the text colour does not parse
  };
  for (const NameCase& c : cases) {
    AccessRun run("3");
    run.parseBody("<p>x</p>");
    // A second body element is nested in the parsed one. The parsed body has no colour attributes,
    // so what is found comes from this node.
    run.add(run.body(),
            {run.element(TagId::Body, {{"bgcolor", c.background}, {"text", c.text}}, 9, 1)});
    EXPECT_EQ(run.check({"[2.2."}),
              c.reported ? Lines{finding(9, 1, "[2.2.1.1]: poor color contrast (text).")} : Lines{})
        << c.background << " " << c.text;
  }
}

TEST(AccessPresentation, ColourContrastAtPriorityThree) {
  struct BodyCase {
    const char* body;
    Lines expected;
  };
  const BodyCase cases[] = {
      {"<body bgcolor=\"black\" text=\"navy\">",
       {finding(2, 40, "[2.2.1.1]: poor color contrast (text).")}},
      // The attribute check folds colour names as the document is parsed.
      {"<body bgcolor=\"Black\" text=\"Navy\">",
       {finding(2, 40, "[2.2.1.1]: poor color contrast (text).")}},
      {"<body text=\"yellow\">", {finding(2, 40, "[2.2.1.1]: poor color contrast (text).")}},
      {"<body text=\"#000000\" link=\"#0000FF\">", {}},
      {"<body bgcolor=\"black\" link=\"white\" alink=\"#FFFFFF\" vlink=\"black\">",
       {finding(2, 40, "[2.2.1.4]: poor color contrast (visited link).")}},
      {"<body bgcolor=\"#FFFFFF\" vlink=\"aqua\" alink=\"teal\" link=\"lime\">",
       {finding(2, 40, "[2.2.1.4]: poor color contrast (visited link)."),
        finding(2, 40, "[2.2.1.3]: poor color contrast (active link)."),
        finding(2, 40, "[2.2.1.2]: poor color contrast (link).")}},
      {"<body text=\"#7F7F7F\">", {finding(2, 40, "[2.2.1.1]: poor color contrast (text).")}},
      {"<body text=\"#0000ff\" bgcolor=\"#FFFF00\">", {}},
  };
  for (const BodyCase& c : cases) {
    EXPECT_EQ(pageFindings("3", c.body, "", {"[2.2."}), c.expected) << c.body;
    // The same tags must be silent one priority lower, which ties the contrast check to priority
    // 3.
    EXPECT_EQ(pageFindings("2", c.body, "", {"[2.2."}), Lines{}) << c.body;
  }
}

// The contrast check is not tied to the body tag. A text attribute on a table or a style element
// is judged as well, and for the style element the contrast finding comes before the one that asks
// for testing.
TEST(AccessPresentation, TablesAndStyleElementsGetTheContrastCheckToo) {
  EXPECT_EQ(bodyFindings("3", "<table bgcolor=\"black\" text=\"navy\"><tr><td>x</td></tr></table>",
                         {"[2.2."}),
            Lines{finding(3, 1, "[2.2.1.1]: poor color contrast (text).")});
  AccessRun run("3");
  run.parseBody("<p>x</p>");
  run.add(run.body(), {run.element(TagId::Style, {{"text", "yellow"}}, 9, 1)});
  EXPECT_EQ(run.check({"[2.2.", "[6.1.1.2"}),
            (Lines{finding(9, 1, "[2.2.1.1]: poor color contrast (text)."),
                   finding(9, 1, "[6.1.1.2]: style sheets require testing (style element).")}));
}

// With two bgcolor attributes the later one wins even if it cannot be read: "black" then "Black"
// leaves no usable background, so navy is not checked. A blank value is passed over and the
// earlier one stays, so navy is still reported on black and accepted on white.
TEST(AccessPresentation, TheLastBackgroundDecides) {
  struct BackgroundCase {
    const char* first;
    const char* second;
    Lines expected;
  };
  const BackgroundCase cases[] = {
      {"black", "Black", {}},
      {"Black", "black", {finding(9, 1, "[2.2.1.1]: poor color contrast (text).")}},
      {"white", " ", {}},
      {"black", " ", {finding(9, 1, "[2.2.1.1]: poor color contrast (text).")}},
  };
  for (const BackgroundCase& c : cases) {
    AccessRun run("3");
    run.parseBody("<p>x</p>");
    // No line or column is passed, and the findings are expected at 9, 1, which is the position
    // element() gives by default.
    run.add(run.body(),
            {run.element(TagId::Body,
                         {{"bgcolor", c.first}, {"bgcolor", c.second}, {"text", "navy"}})});
    EXPECT_EQ(run.check({"[2.2."}), c.expected) << c.first << " " << c.second;
  }
}

// Each element has its own number and is reported where its tag starts, for instance column 4
// after an opening paragraph tag. Bold text is the counterexample: b is not treated as deprecated.
TEST(AccessPresentation, DeprecatedElementsFromPriorityTwo) {
  const Case cases[] = {
      {"<basefont size=\"3\">", {finding(3, 1, "[11.2.1.2]: replace deprecated html <basefont>.")}},
      {"<center>Middle</center>", {finding(3, 1, "[11.2.1.3]: replace deprecated html <center>.")}},
      {"<p><font size=\"2\">Small</font></p>",
       {finding(3, 4, "[11.2.1.5]: replace deprecated html <font>.")}},
      {"<isindex prompt=\"Search\">",
       {finding(3, 1, "[11.2.1.6]: replace deprecated html <isindex>.")}},
      {"<p><s>Gone</s></p>", {finding(3, 4, "[11.2.1.8]: replace deprecated html <s>.")}},
      {"<p><strike>Gone</strike></p>",
       {finding(3, 4, "[11.2.1.9]: replace deprecated html <strike>.")}},
      {"<p><u>Under</u> lined</p>", {finding(3, 4, "[11.2.1.10]: replace deprecated html <u>.")}},
      {"<p><b>Bold</b></p>", {}},
  };
  expectCases({"2", "3"}, std::begin(cases), std::end(cases), {"[11."});
  EXPECT_EQ(bodyFindings("1", "<center>Middle</center>", {"[11."}), Lines{});
}

// Dir and menu are put into the tree as nodes, not parsed from a snippet. They have no children,
// so the element alone is enough for the finding, and the two lines, 9 and 10, tell them apart.
TEST(AccessPresentation, DeprecatedListsBuiltByHand) {
  AccessRun run("2");
  run.parseBody("<p>x</p>");
  run.add(run.body(), {run.element(TagId::Dir, {}, 9, 1), run.element(TagId::Menu, {}, 10, 1)});
  EXPECT_EQ(run.check({"[11."}),
            (Lines{finding(9, 1, "[11.2.1.4]: replace deprecated html <dir>."),
                   finding(10, 1, "[11.2.1.7]: replace deprecated html <menu>.")}));
}

// Blink and marquee share one number. The finding needs text directly inside the element: with a b
// element between blink and the word, nothing is reported.
TEST(AccessPresentation, BlinkingTextFromPriorityTwo) {
  const Case cases[] = {
      {"<p><blink>Sale</blink></p>", {finding(3, 4, "[7.2.1.1]: remove blink/marquee.")}},
      {"<marquee>News</marquee>", {finding(3, 1, "[7.2.1.1]: remove blink/marquee.")}},
      {"<p><blink><b>Sale</b></blink></p>", {}},
  };
  expectCases({"2", "3"}, std::begin(cases), std::end(cases), {"[7.2."});
  EXPECT_EQ(bodyFindings("1", "<marquee>News</marquee>", {"[7.2."}), Lines{});
}

}  // namespace
}  // namespace quarv::test
