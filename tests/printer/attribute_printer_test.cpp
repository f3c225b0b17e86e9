/*
 * Checks how start tags are written: the quoting and escaping of values, attributes that have
 * none, line breaks between and inside attributes, and server code among them. Each test builds a
 * small tree by hand through PrintFixture, which takes its options at construction, so each set of
 * options gets a fixture and a tree of its own. The whole output is compared, closing newlines
 * included, so a change in the spacing after a block fails here too. Three tests of long values
 * share one text and differ in the options or the attribute name.
 */
#include <gtest/gtest.h>

#include <string>

#include "document/document.h"
#include "print_fixture.h"
#include "tree/tree.h"

namespace quarv::test {
namespace {

// One attribute on an a element that holds the text x. A null value stands for an attribute
// without one, delimiter is the quote character or 0, and expected is the complete output, not
// just the tag.
struct ValueCase {
  const char* name;
  const char* value;
  int32_t delimiter;
  bool quoteMarks;
  const char* expected;
};

TEST(PrintAttributes, ValuesAreQuotedAndEscaped) {
  const ValueCase cases[] = {
      // the delimiter inside the value becomes a reference
      {"title", "say \"hi\"", '"', false, "<a title=\"say &quot;hi&quot;\">x</a>\n"},
      {"title", "it's", '\'', false, "<a title='it&#39;s'>x</a>\n"},
      // the other quote stays itself unless quote-marks is set
      {"title", "say \"hi\"", '\'', false, "<a title='say \"hi\"'>x</a>\n"},
      {"title", "say \"hi\"", '\'', true, "<a title='say &quot;hi&quot;'>x</a>\n"},
      {"title", "it's", '"', false, "<a title=\"it's\">x</a>\n"},
      {"title", "it's", '"', true, "<a title=\"it&#39;s\">x</a>\n"},
      {"href", "a?b=1&c=2<>", '"', false, "<a href=\"a?b=1&amp;c=2&lt;&gt;\">x</a>\n"},
      // server code is left as it is
      {"href", "<%= url %>", '"', false, "<a href=\"<%= url %>\">x</a>\n"},
      // a delimiter lost to a malformed value is taken as the double quote
      {"title", "t", 0, false, "<a title=\"t\">x</a>\n"},
      // without a value: an empty one, also for names the dictionary lacks
      {"title", nullptr, '"', false, "<a title=\"\">x</a>\n"},
      {"foo", nullptr, '"', false, "<a foo=\"\">x</a>\n"},
      // a newline in a value ends the line
      {"title", "a\nb", '"', false, "<a title=\"a\nb\">x</a>\n"},
  };
  for (const ValueCase& c : cases) {
    // The option is passed as "no" too, so the rows do not depend on its default.
    PrintFixture fixture({{"quote-marks", c.quoteMarks ? "yes" : "no"}});
    Node* a = fixture.element(fixture.root(), TagId::A);
    fixture.attribute(a, c.name, c.value, c.delimiter);
    fixture.text(a, "x");
    EXPECT_EQ(fixture.print(), c.expected) << c.name << "=" << (c.value ? c.value : "(none)");
  }
}

// What is written for a missing value depends on the element, the attribute and the output format:
// title and foo on an a element got an empty value in the table above, while checked on input
// stays bare in HTML.
TEST(PrintAttributes, AttributesWithoutValue) {
  {
    PrintFixture html;
    html.element(html.root(), TagId::Input, {{"checked", nullptr}});
    EXPECT_EQ(html.print(), "<input checked>\n");
  }
  {
    // XML has no attributes without a value, so the name is repeated as the value.
    PrintFixture xhtml({{"output-xhtml", "yes"}});
    xhtml.element(xhtml.root(), TagId::Input, {{"checked", nullptr}});
    EXPECT_EQ(xhtml.print(), "<input checked=\"checked\" />\n");
  }
  {
    // Elements declared through the options take bare names, as do
    // elements the dictionary does not know.
    PrintFixture fixture({{"new-blocklevel-tags", "widget"}});
    fixture.text(fixture.named(fixture.root(), "widget", {{"flag", nullptr}}), "x");
    fixture.text(fixture.named(fixture.root(), "gadget", {{"flag", nullptr}}), "y");
    EXPECT_EQ(fixture.print(), "<widget flag>x</widget>\n<gadget flag>y</gadget>\n\n");
  }
}

TEST(PrintAttributes, IndentAttributesPutsEachAfterTheFirstOnItsOwnLine) {
  {
    PrintFixture fixture({{"indent-attributes", "yes"}});
    fixture.text(
        fixture.element(fixture.root(), TagId::Div, {{"id", "a"}, {"class", "b"}, {"title", "c"}}),
        "x");
    // The five spaces are the width of the bracket, the name div and the space after it, so class
    // and title start in the column of id.
    EXPECT_EQ(fixture.print(), "<div id=\"a\"\n     class=\"b\"\n     title=\"c\">x</div>\n\n");
  }
  {
    // An inline element in content that is indented lines up by its block's name.
    PrintFixture fixture({{"indent", "auto"}, {"indent-attributes", "yes"}});
    Node* div = fixture.element(fixture.root(), TagId::Div);
    fixture.text(fixture.element(div, TagId::A, {{"href", "h"}, {"title", "t"}}), "x");
    // The a tag is indented by 2 and title by 2 + 5 = 7: the 5 is the width of the div's bracket,
    // name and space, not the 3 that the a tag itself would give, so title does not stand under
    // href.
    EXPECT_EQ(fixture.print(), "<div>\n  <a href=\"h\"\n       title=\"t\">x</a>\n</div>\n");
  }
}

// 44 characters without the quotes: more than the wrap width of 40 used with it, so the value
// cannot stay whole within the limit.
constexpr const char* kLongTitle = "one two three four five six seven eight nine";

TEST(PrintAttributes, ValuesBreakOnlyWhenWrapAttributesIsSet) {
  struct Case {
    const char* wrapAttributes;
    const char* expected;
  };
  // In the second row the p tag takes 3 columns, the a tag up to its opening quote 10 and the
  // words up to "five" with their space 24, which makes 37; "six" would fill all 40, so it goes to
  // the next line. That line starts with one space.
  const Case cases[] = {
      // never inside the value: between "=" and the delimiter, then after the tag
      {"no", "<p><a title=\n\"one two three four five six seven eight nine\">\nt</a></p>\n\n"},
      // inside it, each broken line ending with a space
      {"yes", "<p><a title=\"one two three four five \n six seven eight nine\">t</a></p>\n\n"},
  };
  for (const Case& c : cases) {
    PrintFixture fixture({{"wrap", "40"}, {"wrap-attributes", c.wrapAttributes}});
    Node* p = fixture.element(fixture.root(), TagId::P);
    fixture.text(fixture.element(p, TagId::A, {{"title", kLongTitle}}), "t");
    EXPECT_EQ(fixture.print(), c.expected) << c.wrapAttributes;
  }
}

TEST(PrintAttributes, ALineEndingInsideAValueLosesItsIndentationUnlessIndentAttributes) {
  struct Case {
    const char* indentAttributes;
    const char* expected;
  };
  // Both rows break before "seven", and both continue with three spaces, the indentation of 2 plus
  // the one space seen without indentation. Only the two spaces in front of the a tag differ.
  const Case cases[] = {
      {"no",
       "<div>\n<a title=\"one two three four five six \n   seven eight nine\">t</a>\n</div>\n"},
      {"yes",
       "<div>\n  <a title=\"one two three four five six \n   seven eight nine\">t</a>\n</div>\n"},
  };
  for (const Case& c : cases) {
    // The indent option gives the content of the div an indentation; without it the a tag would
    // have none to lose.
    PrintFixture fixture({{"indent", "auto"},
                          {"wrap", "40"},
                          {"wrap-attributes", "yes"},
                          {"indent-attributes", c.indentAttributes}});
    Node* div = fixture.element(fixture.root(), TagId::Div);
    fixture.text(fixture.element(div, TagId::A, {{"title", kLongTitle}}), "t");
    EXPECT_EQ(fixture.print(), c.expected) << c.indentAttributes;
  }
}

TEST(PrintAttributes, AltValuesAndXhtmlValuesNeverBreak) {
  struct Case {
    const char* xhtml;
    const char* name;
    const char* expected;
  };
  // The first row stays with HTML, so the name alt alone keeps the value whole. The second uses
  // title, which did break under the same wrap options, so there it is the XHTML output that
  // prevents it.
  const Case cases[] = {
      {"no", "alt", "<p><a alt=\n\"one two three four five six seven eight nine\">\nt</a></p>\n\n"},
      {"yes", "title",
       "<p><a title=\n\"one two three four five six seven eight nine\">\nt</a></p>\n\n"},
  };
  for (const Case& c : cases) {
    PrintFixture fixture({{"wrap", "40"}, {"wrap-attributes", "yes"}, {"output-xhtml", c.xhtml}});
    Node* p = fixture.element(fixture.root(), TagId::P);
    fixture.text(fixture.element(p, TagId::A, {{c.name, kLongTitle}}), "t");
    EXPECT_EQ(fixture.print(), c.expected) << c.name;
  }
}

TEST(PrintAttributes, ScriptLiteralsBrokenInsideEndWithABackslash) {
  PrintFixture fixture({{"wrap", "30"}, {"wrap-script-literals", "yes"}});
  Node* p = fixture.element(fixture.root(), TagId::P);
  fixture.text(fixture.element(p, TagId::A, {{"onclick", "f('aa bb cc dd ee ff gg')"}}), "x");
  // The first line holds 29 characters and the backslash, which is the 30 of the wrap option. In
  // JavaScript a backslash before a newline adds nothing to the string, so the space that starts
  // the next line is what keeps "dd" and "ee" apart.
  EXPECT_EQ(fixture.print(), "<p><a onclick=\"f('aa bb cc dd\\\n ee ff gg')\">x</a></p>\n\n");
}

TEST(PrintAttributes, ServerSectionsInsideATag) {
  PrintFixture fixture;
  Node* p = fixture.element(fixture.root(), TagId::P, {{"id", "a"}});
  // Neither a name nor a value: what is printed for this attribute comes from the section node set
  // on it below, in its place among the other attributes.
  NodeAttribute* asp = fixture.attribute(p, nullptr, nullptr);
  setAttributeBlock(&fixture.doc()->tree, asp, ServerBlock::Asp,
                    fixture.node(nullptr, NodeKind::AspSection, "=extra"));
  NodeAttribute* php = fixture.attribute(p, nullptr, nullptr);
  setAttributeBlock(&fixture.doc()->tree, php, ServerBlock::Php,
                    fixture.node(nullptr, NodeKind::PhpSection, "php echo 1; "));
  fixture.text(p, "x");
  // The section texts hold no delimiters of their own; the printer adds them by the kind of
  // section. The last bracket before x closes the p tag, not the PHP section.
  EXPECT_EQ(fixture.print(), "<p id=\"a\" <%=extra%> <?php echo 1; ?>>x</p>\n\n");
}

}  // namespace
}  // namespace quarv::test
