/*
 * Checks how inline presentation becomes class names and CSS rules. The tests of the whole pass
 * build a page, run cleanPresentation on it, then compare the body dump with the style element
 * generated in the head. The later tests call the single steps on nodes they look up themselves,
 * so class numbers there come straight from those calls. Class numbers count up within one
 * CleanerRun, which is why the table tests make a fresh run for each row.
 */
#include "parser/style_rules.h"
#include "support/stage_records.h"

#include <gtest/gtest.h>

#include <string>

#include "cleaner/cleaner.h"
#include "cleaner_fixture.h"
#include "document/document.h"
#include "lexer/node_ops.h"
#include "tree/node_dump.h"

namespace quarv {
namespace {

using test::CleanerRun;

// The attributes are pasted directly after the tag name, so a non-empty bodyAttributes must begin
// with a space.
std::string page(std::string_view body, std::string_view bodyAttributes = "") {
  return "<html><head><title>t</title></head><body" + std::string(bodyAttributes) + ">" +
         std::string(body) + "</body></html>";
}

// The text of the generated style element, or "none".
std::string styleText(const CleanerRun& run) {
  const Node* head = findHead(&run.doc()->tree.root);
  // A page without a head skips the loop and ends at "none", just as a head without a style
  // element does.
  for (const Node* child = head ? head->firstChild : nullptr; child; child = child->next) {
    if (!nodeIs(child, TagId::Style)) continue;
    // Only the first style element is shown: its start tag, a space, then its first child, which
    // holds the CSS text.
    return describeToken(&run.doc()->tree, child) + " " +
           describeToken(&run.doc()->tree, child->firstChild);
  }
  return "none";
}

// A class is shared only when element name and declarations both match. The two red paragraphs
// share c1, the red div needs c2 and the blue paragraph c3. The rules are listed newest first, so
// c3 leads.
TEST(StyleRules, SharesAClassPerElementNameAndDeclarations) {
  CleanerRun run({{"clean", "yes"}});
  run.build(
      page("<p style=\"color: red\">a</p><p style=\"color: red\">b</p>"
           "<div style=\"color: red\">c</div><p style=\"color: blue\">d</p>"));
  cleanPresentation(test::cleanerOf(run.doc()));
  EXPECT_EQ(run.body(),
            "start(p class=\"c1\")\n  text(\"a\")\nstart(p class=\"c1\")\n  text(\"b\")\n"
            "start(div class=\"c2\")\n  text(\"c\")\nstart(p class=\"c3\")\n  text(\"d\")\n");
  EXPECT_EQ(styleText(run),
            "start(style type=\"text/css\") text(\" p.c3 {color: blue}\\n div.c2 {color: red}\\n "
            "p.c1 {color: red}\\n\")");
  // The counter counts classes, not styled elements: four elements, three classes.
  EXPECT_EQ(run.doc()->tree.classCounter, 3u);
}

TEST(StyleRules, CentredParagraphGivesOneRule) {
  CleanerRun run({{"clean", "yes"}});
  run.build(page("<center>x</center>"));
  cleanPresentation(test::cleanerOf(run.doc()));
  EXPECT_EQ(run.body(), "start(div class=\"c1\")\n  text(\"x\")\n");
  EXPECT_EQ(styleText(run),
            "start(style type=\"text/css\") text(\" div.c1 {text-align: center}\\n\")");
}

// The number follows the prefix with nothing put between them, so a separator has to be part of
// the prefix, as in "x-" giving "x-1".
TEST(StyleRules, UsesTheCssPrefixAsGiven) {
  constexpr struct {
    const char* prefix;
    const char* className;
  } kPrefixes[] = {{"x", "x1"}, {"x-", "x-1"}, {"wide", "wide1"}};
  for (const auto& c : kPrefixes) {
    CleanerRun run({{"clean", "yes"}, {"css-prefix", c.prefix}});
    run.build(page("<p align=\"left\">a</p>"));
    cleanPresentation(test::cleanerOf(run.doc()));
    EXPECT_EQ(run.body(), "start(p class=\"" + std::string(c.className) + "\")\n  text(\"a\")\n")
        << c.prefix;
  }
}

// The counter outlives a document, the rules do not. The second page has the same paragraph as the
// first, yet it gets c2 instead of sharing c1, and its style element holds the c2 rule alone.
TEST(StyleRules, NumbersContinueOverTheDocumentsOfOneRun) {
  CleanerRun run({{"clean", "yes"}});
  run.build(page("<p align=\"left\">a</p>"));
  cleanPresentation(test::cleanerOf(run.doc()));
  run.build(page("<p align=\"left\">a</p>"));
  cleanPresentation(test::cleanerOf(run.doc()));
  EXPECT_EQ(run.body(), "start(p class=\"c2\")\n  text(\"a\")\n");
  EXPECT_EQ(styleText(run), "start(style type=\"text/css\") text(\" p.c2 {text-align: left}\\n\")");
}

// Without the clean option the align attribute still turns into a declaration, but it stays in a
// style attribute: no class is made, no style element appears and the body keeps its bgcolor.
TEST(StyleRules, DropFontTagsAloneKeepsTheDeclarationsInPlace) {
  CleanerRun run({{"drop-font-tags", "yes"}});
  run.build(page("<p align=\"left\">a</p>", " bgcolor=\"red\""));
  cleanPresentation(test::cleanerOf(run.doc()));
  EXPECT_EQ(run.body(), "start(p style=\"text-align: left\")\n  text(\"a\")\n");
  EXPECT_EQ(styleText(run), "none");
  EXPECT_EQ(describeToken(&run.doc()->tree, run.find(TagId::Body)), "start(body bgcolor=\"red\")");
}

struct BodyCase {
  const char* name;
  const char* attributes;  // of the body
  // Written as the dump shows it: a line break in the CSS appears here as a backslash and an n.
  const char* style;       // the style element's text
  const char* bodyAfter;   // the body start tag afterwards
};

// The order of the rules is fixed and does not follow the markup. Attributes given as text,
// bgcolor, background come out as image, background colour, colour; alink, link, vlink come out as
// link, visited, active. Attributes that are not turned into rules, such as id, stay on the body.
constexpr BodyCase kBodyCases[] = {
    {"background colour alone", " bgcolor=\"#fff\"", " body {\\n  background-color: #fff;\\n }\\n",
     "start(body)"},
    {"all three body declarations in their order",
     " text=\"black\" bgcolor=\"white\" background=\"b.png\"",
     " body {\\n  background-image: url(b.png);\\n  background-color: white;\\n  color: "
     "black;\\n }\\n",
     "start(body)"},
    {"link colours", " alink=\"red\" link=\"blue\" vlink=\"purple\" id=\"b\"",
     " :link { color: blue }\\n :visited { color: purple }\\n :active { color: red }\\n",
     "start(body id=\"b\")"},
};

TEST(StyleRules, BodyColoursBecomeRulesOfTheStyleElement) {
  for (const BodyCase& c : kBodyCases) {
    CleanerRun run({{"clean", "yes"}});
    run.build(page("<p>x</p>", c.attributes));
    cleanPresentation(test::cleanerOf(run.doc()));
    EXPECT_EQ(styleText(run),
              "start(style type=\"text/css\") text(\"" + std::string(c.style) + "\")")
        << c.name;
    EXPECT_EQ(describeToken(&run.doc()->tree, run.find(TagId::Body)), c.bodyAfter) << c.name;
    // Masked, so that other advice bits may be set without failing the case.
    EXPECT_EQ(run.doc()->reporter.layoutAdvice & 0x10, 0x10u) << c.name;
  }
}

// The body block comes first, then the link rule, then the class rules. With a generated class
// rule present the 0x10 bit stays clear, unlike in kBodyCases, whose pages produce body rules
// only.
TEST(StyleRules, BodyRuleComesBeforeTheGeneratedRules) {
  CleanerRun run({{"clean", "yes"}});
  run.build(page("<center>x</center>", " link=\"blue\" text=\"black\""));
  cleanPresentation(test::cleanerOf(run.doc()));
  EXPECT_EQ(
      styleText(run),
      "start(style type=\"text/css\") text(\" body {\\n  color: black;\\n }\\n :link { color: "
      "blue }\\n div.c1 {text-align: center}\\n\")");
  EXPECT_EQ(run.doc()->reporter.layoutAdvice & 0x10, 0u);
}

TEST(StyleRules, NothingToPublishMakesNoStyleElement) {
  CleanerRun run({{"clean", "yes"}});
  run.build(page("<p>x</p>"));
  cleanPresentation(test::cleanerOf(run.doc()));
  EXPECT_EQ(styleText(run), "none");
  EXPECT_EQ(run.doc()->reporter.layoutAdvice, 0u);
}

struct ClassCase {
  const char* name;
  // Must contain a p, since the test looks that element up.
  const char* element;  // markup of one body element
  const char* expected;
};

constexpr ClassCase kStyleToClass[] = {
    {"style becomes class in its place", "<p id=\"i\" style=\"color: red\" title=\"t\">x</p>",
     "start(p id=\"i\" class=\"c1\" title=\"t\")"},
    {"class gets the generated name added", "<p class=\"k\" style=\"color: red\">x</p>",
     "start(p class=\"k c1\")"},
    {"no style, no change", "<p class=\"k\">x</p>", "start(p class=\"k\")"},
};

// The new class takes over the position of the style attribute, here between id and title. If the
// element already has a class, the name is appended there after a space and the style attribute
// goes.
TEST(StyleRules, StyleAttributesBecomeClasses) {
  for (const ClassCase& c : kStyleToClass) {
    CleanerRun run;
    run.build(page(c.element));
    Node* p = run.find(TagId::P);
    styleToClass(run.doc()->lexer.get(), p);
    EXPECT_EQ(describeToken(&run.doc()->tree, p), c.expected) << c.name;
  }
}

TEST(StyleRules, StyleWithoutValueIsRemoved) {
  CleanerRun run;
  run.build(page("<p>x</p>"));
  Node* p = run.find(TagId::P);
  // Adds the attribute with a null value, as opposed to an empty string. It must be dropped
  // without using up a class number, hence the counter check below.
  addAttribute(run.doc()->lexer.get(), p, "style", nullptr);
  styleToClass(run.doc()->lexer.get(), p);
  EXPECT_EQ(describeToken(&run.doc()->tree, p), "start(p)");
  EXPECT_EQ(run.doc()->tree.classCounter, 0u);
}

// Both ul elements share c1 because name and declaration agree, while the ol with the same
// declaration gets c2. Its class attribute starts with a null value, so the first name must become
// the value itself and only the second, c3, is joined with a space.
TEST(StyleRules, AddStyleClassAppendsOrAddsTheClass) {
  CleanerRun run;
  run.build(page("<ul class=\"k\"><li>a</li></ul><ul><li>b</li></ul><ol><li>c</li></ol>"));
  Node* first = run.find(TagId::Ul);
  Node* second = first->next;
  Node* third = second->next;
  addAttribute(run.doc()->lexer.get(), third, "class", nullptr);
  addStyleClass(run.doc()->lexer.get(), first, "margin: 0");
  addStyleClass(run.doc()->lexer.get(), second, "margin: 0");
  addStyleClass(run.doc()->lexer.get(), third, "margin: 0");
  addStyleClass(run.doc()->lexer.get(), third, "padding: 0");
  EXPECT_EQ(describeToken(&run.doc()->tree, first), "start(ul class=\"k c1\")");
  EXPECT_EQ(describeToken(&run.doc()->tree, second), "start(ul class=\"c1\")");
  EXPECT_EQ(describeToken(&run.doc()->tree, third), "start(ol class=\"c2 c3\")");
}

struct MergeCase {
  const char* name;
  // The span must be the div's first child, because the test passes firstChild as the child to
  // merge.
  const char* markup;    // a div holding one span
  const char* expected;  // the div afterwards
};

// Classes are joined with a space and declarations with "; ", the parent's part first. When the
// parent has neither, both attributes are placed ahead of its own, with style before class.
constexpr MergeCase kMerges[] = {
    {"child class joins the parent's",
     "<div class=\"a\" style=\"color: red\"><span class=\"b\" style=\"margin: 0\">x</span></div>",
     "start(div class=\"a b\" style=\"color: red; margin: 0\")"},
    {"parent without class or style gets them at the front",
     "<div id=\"d\"><span class=\"b\" style=\"margin: 0\">x</span></div>",
     "start(div style=\"margin: 0\" class=\"b\" id=\"d\")"},
    {"child without class or style changes nothing", "<div class=\"a\"><span>x</span></div>",
     "start(div class=\"a\")"},
};

TEST(StyleRules, MergesChildClassAndStyleIntoTheParent) {
  for (const MergeCase& c : kMerges) {
    CleanerRun run;
    run.build(page(c.markup));
    Node* div = run.find(TagId::Div);
    // The child comes first and the parent that receives the values second. Swapping them would
    // leave the div unchanged.
    mergeStyles(run.doc()->lexer.get(), div->firstChild, div);
    EXPECT_EQ(describeToken(&run.doc()->tree, div), c.expected) << c.name;
  }
}

TEST(StyleRules, ParentClassWithoutValueTakesTheChildClass) {
  CleanerRun run;
  run.build(page("<div><span class=\"b\">x</span></div>"));
  Node* div = run.find(TagId::Div);
  addAttribute(run.doc()->lexer.get(), div, "class", nullptr);
  // The null value counts as no class: "b" becomes the value of the existing attribute, with no
  // leading space and no second class attribute.
  mergeClasses(run.doc()->lexer.get(), div->firstChild, div);
  EXPECT_EQ(describeToken(&run.doc()->tree, div), "start(div class=\"b\")");
}

}  // namespace
}  // namespace quarv
