/*
 * Prints small document trees under chosen options and compares the complete output, so one
 * newline or blank too many fails just as wrong markup does. A test passes its options to the
 * PrintFixture constructor, adds nodes below root() and then prints; nodes come out in the order
 * they were added. Because options belong to the fixture, a table of cases builds a new fixture
 * and the whole tree again for each row, and names the row's option value in the failure message.
 * page() supplies the html, head and body frame for tests that need a full document.
 */
#include <gtest/gtest.h>

#include <string>

#include "print_fixture.h"

namespace quarv::test {
namespace {

// html > head > title "T", body; returns body.
Node* page(PrintFixture& fixture) {
  // Nodes print in the order they are created, so head and its title have to be complete before
  // body is added.
  Node* html = fixture.element(fixture.root(), TagId::Html);
  Node* head = fixture.element(html, TagId::Head);
  fixture.text(fixture.element(head, TagId::Title), "T");
  return fixture.element(html, TagId::Body);
}

// The blanks around b and i belong to the surrounding text nodes. A line break or indentation put
// at an inline tag would change the text, so all five pieces must stay on one line in every indent
// mode.
void paragraphWithInlineMarkup(PrintFixture& fixture, Node* parent) {
  Node* p = fixture.element(parent, TagId::P);
  fixture.text(p, "Hello ");
  fixture.text(fixture.element(p, TagId::B), "bold");
  fixture.text(p, " and ");
  fixture.text(fixture.element(p, TagId::I), "italic");
  fixture.text(p, " text.");
}

// Only the white space between tags may differ from row to row. In the yes row each open block
// adds two blanks, which puts the title's text at column 6: two each for html, head and title. In
// the auto row html adds nothing, so head and body start at column 0.
TEST(PrintHtmlLayout, ParagraphWithInlineMarkupByIndentMode) {
  struct Case {
    const char* indent;
    const char* expected;
  };
  const Case cases[] = {
      {"no",
       "<html>\n<head>\n<title>T</title>\n</head>\n<body>\n"
       "<p>Hello <b>bold</b> and <i>italic</i> text.</p>\n"
       "</body>\n</html>\n"},
      // auto: head and body indent their content, the title and the
      // paragraph keep theirs on one line, a blank line separates the blocks
      {"auto",
       "<html>\n<head>\n  <title>T</title>\n</head>\n\n<body>\n"
       "  <p>Hello <b>bold</b> and <i>italic</i> text.</p>\n"
       "</body>\n</html>\n"},
      // yes: every block with content indents it, html and p included
      {"yes",
       "<html>\n  <head>\n    <title>\n      T\n    </title>\n  </head>\n  <body>\n"
       "    <p>\n      Hello <b>bold</b> and <i>italic</i> text.\n    </p>\n"
       "  </body>\n</html>\n"},
  };
  for (const Case& c : cases) {
    PrintFixture fixture({{"indent", c.indent}});
    paragraphWithInlineMarkup(fixture, page(fixture));
    EXPECT_EQ(fixture.print(), c.expected) << c.indent;
  }
}

TEST(PrintHtmlLayout, NewlineStyleComesFromTheNewlineOption) {
  // Both the newline that ends the paragraph and the one that ends the output must follow the
  // option; with plain newlines the same tree ends in two of them.
  PrintFixture fixture({{"newline", "CRLF"}});
  fixture.text(fixture.element(fixture.root(), TagId::P), "a");
  EXPECT_EQ(fixture.print(), "<p>a</p>\r\n\r\n");
}

// The second li holds text and then a list, so the printer has to pass from inline content to a
// block inside one element. The first li holds text alone and shows the simple layout beside it.
void nestedLists(PrintFixture& fixture) {
  Node* ul = fixture.element(fixture.root(), TagId::Ul);
  fixture.text(fixture.element(ul, TagId::Li), "one");
  Node* second = fixture.element(ul, TagId::Li);
  fixture.text(second, "two");
  // The innermost call runs first: it adds a ul to the second item, the next adds an li to that
  // ul, and the text goes into that li.
  fixture.text(fixture.element(fixture.element(second, TagId::Ul), TagId::Li), "three");
}

// In auto an li with text alone closes on its own line, while one that also holds a list puts its
// end tag on a new line. In yes the end tag goes on a new line for both. The blank lines between
// siblings appear in auto only.
TEST(PrintHtmlLayout, NestedListsByIndentMode) {
  struct Case {
    const char* indent;
    const char* expected;
  };
  const Case cases[] = {
      // a block after text starts a new line
      {"no", "<ul>\n<li>one</li>\n<li>two\n<ul>\n<li>three</li>\n</ul>\n</li>\n</ul>\n\n"},
      // an li whose first child is text keeps it on its own line
      {"auto",
       "<ul>\n  <li>one</li>\n\n  <li>two\n\n    <ul>\n      <li>three</li>\n    </ul>\n"
       "  </li>\n</ul>\n"},
      {"yes",
       "<ul>\n  <li>one\n  </li>\n  <li>two\n    <ul>\n      <li>three\n      </li>\n"
       "    </ul>\n  </li>\n</ul>\n"},
  };
  for (const Case& c : cases) {
    PrintFixture fixture({{"indent", c.indent}});
    nestedLists(fixture);
    EXPECT_EQ(fixture.print(), c.expected) << c.indent;
  }
}

// In auto the blank line stands between the two cells, which are siblings, but not between a
// parent and its first or last child. Depth adds two blanks a level, so the cells stand at column
// 4 below table and tr.
TEST(PrintHtmlLayout, TableByIndentMode) {
  struct Case {
    const char* indent;
    const char* expected;
  };
  const Case cases[] = {
      {"no", "<table border=\"1\">\n<tr>\n<td>a</td>\n<td>b</td>\n</tr>\n</table>\n\n"},
      {"auto",
       "<table border=\"1\">\n  <tr>\n    <td>a</td>\n\n    <td>b</td>\n  </tr>\n</table>\n"},
  };
  for (const Case& c : cases) {
    PrintFixture fixture({{"indent", c.indent}});
    Node* table = fixture.element(fixture.root(), TagId::Table, {{"border", "1"}});
    Node* tr = fixture.element(table, TagId::Tr);
    fixture.text(fixture.element(tr, TagId::Td), "a");
    fixture.text(fixture.element(tr, TagId::Td), "b");
    EXPECT_EQ(fixture.print(), c.expected) << c.indent;
  }
}

// The separating blank line is written between the paragraphs only: none follows the div start tag
// and none precedes its end tag.
TEST(PrintHtmlLayout, AutoIndentSeparatesBlockSiblingsAndKeepsParagraphsOnOneLine) {
  PrintFixture fixture({{"indent", "auto"}});
  Node* div = fixture.element(fixture.root(), TagId::Div);
  fixture.text(fixture.element(div, TagId::P), "a");
  fixture.text(fixture.element(div, TagId::P), "b");
  EXPECT_EQ(fixture.print(), "<div>\n  <p>a</p>\n\n  <p>b</p>\n</div>\n");
}

// The printer adds one newline after the start tag and one before the end tag, and keeps the
// blanks and newlines of the content. Markup characters are still escaped, so only the layout is
// verbatim.
TEST(PrintHtmlLayout, PreContentIsCopiedBetweenItsTags) {
  {
    PrintFixture fixture;
    Node* root = fixture.root();
    fixture.text(fixture.element(root, TagId::P), "x");
    fixture.text(fixture.element(root, TagId::Pre), "  line 1 < 2 & 3\n    line 2");
    fixture.text(fixture.element(root, TagId::P), "y");
    EXPECT_EQ(fixture.print(),
              "<p>x</p>\n<pre>\n  line 1 &lt; 2 &amp; 3\n    line 2\n</pre>\n<p>y</p>\n\n");
  }
  {
    // Indented content around it does not reach into it, and it never wraps.
    PrintFixture fixture({{"indent", "auto"}, {"wrap", "12"}});
    // The first content line is 17 characters long, past the width of 12, and has many blanks
    // where ordinary text would break. The start tag gets the div's two blanks, but the content
    // and even the end tag start at column 0.
    Node* div = fixture.element(fixture.root(), TagId::Div);
    fixture.text(fixture.element(div, TagId::Pre), "  a b c d e f g h\n b");
    EXPECT_EQ(fixture.print(), "<div>\n  <pre>\n  a b c d e f g h\n b\n</pre>\n</div>\n");
  }
}

TEST(PrintHtmlLayout, WrapsLongTextAtTheWidth) {
  constexpr const char* kText =
      "The quick brown fox jumps over the lazy dog and keeps running far away.";
  struct Case {
    const char* wrap;
    const char* expected;
  };
  // At width 40 the first line holds 37 characters with the start tag, and the next word would
  // make it 42. The rest, from "lazy" to "away.", is 36 characters; the four of the end tag make
  // it 40, and a line that reaches the width counts as full.
  const Case cases[] = {
      // the end tag pushes the last line to the width, so it breaks once more
      {"40",
       "<p>The quick brown fox jumps over the\nlazy dog and keeps running far\naway.</p>\n\n"},
      {"0", "<p>The quick brown fox jumps over the lazy dog and keeps running far away.</p>\n\n"},
  };
  for (const Case& c : cases) {
    PrintFixture fixture({{"wrap", c.wrap}});
    fixture.text(fixture.element(fixture.root(), TagId::P), kText);
    EXPECT_EQ(fixture.print(), c.expected) << c.wrap;
  }
}

TEST(PrintHtmlLayout, AnImageThatBeginsABlockStaysWithWhatFollowsIt) {
  // The line is full after the tag: a start tag would end it, an image that
  // begins its block does not.
  PrintFixture fixture({{"wrap", "20"}});
  // The quoted value is 22 characters, so it cannot join the 12 before it and moves to the next
  // line. With the closing bracket that line has 23, yet the text still follows directly, because
  // a break there would put white space between image and text.
  Node* p = fixture.element(fixture.root(), TagId::P);
  fixture.element(p, TagId::Img, {{"src", "a-long-file-name.png"}});
  fixture.text(p, "x");
  EXPECT_EQ(fixture.print(), "<p><img src=\n\"a-long-file-name.png\">x</p>\n\n");
}

// The html, head and body tags vanish at both ends, while p and li lose only their end tags. The
// title and ul end tags stay, since HTML does not let them be left out.
TEST(PrintHtmlLayout, HideEndtagsOmitsOptionalTags) {
  PrintFixture fixture({{"hide-endtags", "yes"}});
  Node* body = page(fixture);
  fixture.text(fixture.element(body, TagId::P), "a");
  Node* ul = fixture.element(body, TagId::Ul);
  fixture.text(fixture.element(ul, TagId::Li), "x");
  fixture.text(fixture.element(ul, TagId::Li), "y");
  EXPECT_EQ(fixture.print(), "<title>T</title>\n<p>a\n<ul>\n<li>x\n<li>y</ul>\n");
}

// The children are text, br, br, text, br. In the yes row the second br already starts a line,
// because the first one ended it, so a further newline there would leave an empty line.
TEST(PrintHtmlLayout, BreakBeforeBr) {
  struct Case {
    const char* option;
    const char* expected;
  };
  const Case cases[] = {
      {"no", "<p>a<br>\n<br>\nb<br></p>\n\n"},
      // a new line before a br, except after another br; the last child
      // does not end the line
      {"yes", "<p>a\n<br>\n<br>\nb\n<br></p>\n\n"},
  };
  for (const Case& c : cases) {
    PrintFixture fixture({{"break-before-br", c.option}});
    Node* p = fixture.element(fixture.root(), TagId::P);
    fixture.text(p, "a");
    fixture.element(p, TagId::Br);
    fixture.element(p, TagId::Br);
    fixture.text(p, "b");
    fixture.element(p, TagId::Br);
    EXPECT_EQ(fixture.print(), c.expected) << c.option;
  }
}

// Inside pre a newline is content and would show as a line of its own, so neither the break before
// a br nor the one after it may be written, even with the option on.
TEST(PrintHtmlLayout, BrInsidePreDoesNotEndTheLine) {
  PrintFixture fixture({{"break-before-br", "yes"}});
  Node* pre = fixture.element(fixture.root(), TagId::Pre);
  fixture.text(pre, "a");
  fixture.element(pre, TagId::Br);
  fixture.text(pre, "b");
  EXPECT_EQ(fixture.print(), "<pre>\na<br>b\n</pre>\n");
}

// The blank lines go around hr as they do around a paragraph, but not next to the body tags.
TEST(PrintHtmlLayout, VerticalSpacePutsBlankLinesBetweenBlocks) {
  PrintFixture fixture({{"vertical-space", "yes"}});
  Node* body = fixture.element(fixture.root(), TagId::Body);
  fixture.text(fixture.element(body, TagId::P), "a");
  fixture.element(body, TagId::Hr);
  fixture.text(fixture.element(body, TagId::P), "b");
  EXPECT_EQ(fixture.print(), "<body>\n<p>a</p>\n\n<hr>\n\n<p>b</p>\n</body>\n");
}

TEST(PrintHtmlLayout, EmptyTagOfAnElementThatTakesContent) {
  struct Case {
    const char* xhtml;
    const char* expected;
  };
  // Both get start and end tag: a lone start tag in HTML would take in what
  // follows when read back.
  const Case cases[] = {{"no", "<p></p>\n\n"}, {"yes", "<p></p>\n\n"}};
  for (const Case& c : cases) {
    PrintFixture fixture({{"output-xhtml", c.xhtml}});
    // The kind is replaced after the node is made, so this is a p that counts as an empty tag,
    // unlike br, whose element never has content and which XHTML output closes with a slash.
    fixture.element(fixture.root(), TagId::P)->kind = NodeKind::EmptyTag;
    EXPECT_EQ(fixture.print(), c.expected) << c.xhtml;
  }
}

TEST(PrintHtmlLayout, XhtmlOutputClosesEmptyElementsAndGivesBooleansValues) {
  struct Case {
    const char* xhtml;
    const char* expected;
  };
  const Case cases[] = {
      {"no",
       "<html>\n<head>\n<title>T</title>\n</head>\n<body>\n<p>a<br>\n"
       "b<img src=\"x.png\" alt=\"pic\"><input checked></p>\n</body>\n</html>\n"},
      {"yes",
       "<html>\n<head>\n<title>T</title>\n</head>\n<body>\n<p>a<br />\n"
       "b<img src=\"x.png\" alt=\"pic\" /><input checked=\"checked\" /></p>\n</body>\n</html>\n"},
  };
  for (const Case& c : cases) {
    PrintFixture fixture({{"output-xhtml", c.xhtml}});
    Node* p = fixture.element(page(fixture), TagId::P);
    fixture.text(p, "a");
    fixture.element(p, TagId::Br);
    fixture.text(p, "b");
    fixture.element(p, TagId::Img, {{"src", "x.png"}, {"alt", "pic"}});
    // A null value stands for an attribute without one. HTML output prints the bare name; XML
    // requires a value, so XHTML output repeats the name as its value.
    fixture.element(p, TagId::Input, {{"checked", nullptr}});
    EXPECT_EQ(fixture.print(), c.expected) << c.xhtml;
  }
}

// Only tag and attribute names change case. The class value and the text must keep theirs, because
// class names can be case-sensitive.
TEST(PrintHtmlLayout, UppercaseTagsAndAttributes) {
  PrintFixture fixture({{"uppercase-tags", "yes"}, {"uppercase-attributes", "yes"}});
  Node* p = fixture.element(fixture.root(), TagId::P, {{"class", "MixedCase"}});
  fixture.text(p, "x");
  fixture.text(fixture.element(p, TagId::B), "y");
  EXPECT_EQ(fixture.print(), "<P CLASS=\"MixedCase\">x<B>y</B></P>\n\n");
}

TEST(PrintHtmlLayout, ShowBodyOnlyPrintsTheBodysContent) {
  {
    PrintFixture fixture;
    fixture.text(fixture.element(page(fixture), TagId::P), "a");
    EXPECT_EQ(fixture.printBody(), "<p>a</p>\n\n");
  }
  {
    // Without a body element there is nothing to select, so the paragraph under the root is not
    // printed and only the final newline remains.
    PrintFixture fixture;
    fixture.text(fixture.element(fixture.root(), TagId::P), "a");
    EXPECT_EQ(fixture.printBody(), "\n");
  }
}

}  // namespace
}  // namespace quarv::test
