/*
 * Prints nodes that are not ordinary elements, such as comments, declarations, instructions and
 * server sections, and the script and style elements whose content is copied rather than laid out.
 * The tests set by hand, between creating a node and printing it, the fields that steer its
 * output: lineBreak, closed and elementName. The complete output is then compared, newlines
 * included. Two tests also read an option back after printing, because the printer must leave the
 * user's settings as they were even where it does not apply them.
 */
#include <gtest/gtest.h>

#include <string>

#include "config/option_store.h"
#include "document/document.h"
#include "lexer/node_ops.h"
#include "print_fixture.h"

namespace quarv::test {
namespace {

// The three paragraphs cover a comment with lineBreak set and text after it, one without
// lineBreak, and one with it set but last in its parent. Only the first ends its line; for the
// last, the end tag follows directly.
TEST(PrintMarkup, CommentsAreCopiedAndEndTheirLineWhenTheSourceDid) {
  {
    PrintFixture fixture;
    Node* root = fixture.root();
    Node* p = fixture.element(root, TagId::P);
    fixture.text(p, "a");
    fixture.node(p, NodeKind::Comment, " x <b> ")->lineBreak = true;
    fixture.text(p, "b");
    p = fixture.element(root, TagId::P);
    fixture.text(p, "c");
    fixture.node(p, NodeKind::Comment, " y ");
    fixture.text(p, "d");
    p = fixture.element(root, TagId::P);
    fixture.text(p, "e");
    fixture.node(p, NodeKind::Comment, " z ")->lineBreak = true;
    EXPECT_EQ(fixture.print(),
              "<p>a<!-- x <b> -->\nb</p>\n<p>c<!-- y -->d</p>\n<p>e<!-- z --></p>\n\n");
  }
  {
    // Its own lines keep their own blanks, not the surrounding indentation.
    PrintFixture fixture({{"indent", "auto"}});
    // The first line of the comment gets the two blanks of the div's content. The second keeps
    // exactly the four it has in the source, since adding to them would change the comment.
    Node* div = fixture.element(fixture.root(), TagId::Div);
    fixture.node(div, NodeKind::Comment, " line1\n    line2 ");
    EXPECT_EQ(fixture.print(), "<div>\n  <!-- line1\n    line2 -->\n</div>\n");
  }
}

// The name goes into elementName and the identifiers are attributes called PUBLIC and SYSTEM, each
// with its own quote character. A null identifier adds no attribute, so the printed declaration
// has no keyword for it.
Node* doctype(PrintFixture& fixture, const char* root, const char* publicId, const char* systemId,
              int32_t delimiter = '"') {
  Node* node = fixture.node(fixture.root(), NodeKind::DocTypeDecl, "");
  node->elementName = copyDocumentString(fixture.doc()->lexer.get(), root);
  if (publicId) fixture.attribute(node, "PUBLIC", publicId, delimiter);
  if (systemId) fixture.attribute(node, "SYSTEM", systemId, delimiter);
  return node;
}

constexpr const char* kPublic = "-//W3C//DTD HTML 4.01 Transitional//EN";
constexpr const char* kSystem = "http://www.w3.org/TR/html4/loose.dtd";

TEST(PrintMarkup, DocType) {
  struct Case {
    std::initializer_list<PrintOption> options;
    const char* publicId;
    const char* systemId;
    int32_t delimiter;
    std::string expected;
  };
  // In the second row twice the indent-spaces of 11 is 22, and column 21 does not exceed it, so
  // the system identifier is indented by 21 blanks, the length of the text up to and including
  // PUBLIC. In the first row it starts at column 0. The last row shows that the quote character is
  // taken from the attribute.
  const Case cases[] = {
      // the system identifier's column (21) is beyond twice indent-spaces
      {{},
       kPublic,
       kSystem,
       '"',
       std::string("<!DOCTYPE html PUBLIC \"") + kPublic + "\"\n\"" + kSystem + "\">\n\n"},
      {{{"indent", "yes"}, {"indent-spaces", "11"}},
       kPublic,
       kSystem,
       '"',
       std::string("<!DOCTYPE html PUBLIC \"") + kPublic + "\"\n" + std::string(21, ' ') + "\"" +
           kSystem + "\">\n\n"},
      {{},
       "-//W3C//DTD HTML 3.2 Final//EN",
       nullptr,
       '"',
       "<!DOCTYPE html PUBLIC \"-//W3C//DTD HTML 3.2 Final//EN\">\n\n"},
      {{},
       nullptr,
       "about:legacy-compat",
       '\'',
       "<!DOCTYPE html SYSTEM 'about:legacy-compat'>\n\n"},
  };
  for (const Case& c : cases) {
    PrintFixture fixture(c.options);
    doctype(fixture, "html", c.publicId, c.systemId, c.delimiter);
    EXPECT_EQ(fixture.print(), c.expected);
  }
}

// The internal subset is a text child of the declaration. It is printed between brackets with its
// markup and quotes unescaped, because it is itself declaration syntax.
TEST(PrintMarkup, DocTypeInternalSubsetOnItsOwnLine) {
  PrintFixture fixture;
  Node* node = doctype(fixture, "doc", nullptr, nullptr);
  fixture.text(node, "<!ENTITY x \"y\">");
  EXPECT_EQ(fixture.print(), "<!DOCTYPE doc\n[<!ENTITY x \"y\">]>\n\n");
}

TEST(PrintMarkup, ProcessingInstructions) {
  struct Case {
    std::initializer_list<PrintOption> options;
    const char* target;
    bool closed;
    const char* expected;
  };
  // closed decides whether a question mark is printed before the final bracket. XHTML output
  // writes it even when closed is false, since XML requires that ending.
  const Case cases[] = {
      {{}, "xml-stylesheet", true, "<?xml-stylesheet href=\"a.css\"?>\n\n"},
      {{}, "xml-stylesheet", false, "<?xml-stylesheet href=\"a.css\">\n\n"},
      {{{"output-xhtml", "yes"}}, "xml-stylesheet", false, "<?xml-stylesheet href=\"a.css\"?>\n\n"},
      // the target keeps its case
      {{{"uppercase-tags", "yes"}}, "Mixed", true, "<?Mixed href=\"a.css\"?>\n\n"},
  };
  for (const Case& c : cases) {
    PrintFixture fixture(c.options);
    // The content starts with the blank that separates it from the target; the printer puts none
    // of its own between them.
    Node* pi = fixture.node(fixture.root(), NodeKind::ProcessingInstruction, " href=\"a.css\"");
    pi->elementName = copyDocumentString(fixture.doc()->lexer.get(), c.target);
    pi->closed = c.closed;
    EXPECT_EQ(fixture.print(), c.expected) << c.target;
  }
}

// The attributes are added with encoding first, but XML demands version before encoding, so the
// printer may not simply follow the order in the tree. XML also fixes these names in lower case,
// which is why the uppercase option must not reach them.
TEST(PrintMarkup, XmlDeclarationInItsOwnOrderWithLowerCaseNames) {
  PrintFixture fixture({{"uppercase-attributes", "yes"}});
  Node* declaration = fixture.node(fixture.root(), NodeKind::XmlDeclaration, "");
  fixture.attribute(declaration, "encoding", "utf-8");
  fixture.attribute(declaration, "version", "1.0");
  EXPECT_EQ(fixture.print(), "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n\n");
  // The lower-case names must not come from switching the option off for good, or later elements
  // would be printed with the wrong case.
  EXPECT_TRUE(getOptionBool(fixture.doc(), OptionId::UppercaseAttributes));
}

// Nothing inside a CDATA section is escaped, because an XML reader takes its characters literally
// and would show an entity as its own letters.
TEST(PrintMarkup, CDataSections) {
  {
    PrintFixture fixture;
    fixture.node(fixture.root(), NodeKind::CDataSection, "a < b & c");
    EXPECT_EQ(fixture.print(), "<![CDATA[a < b & c]]>\n\n");
  }
  struct Case {
    const char* indentCdata;
    const char* expected;
  };
  // The div is at column 0, so its end tag would normally be there too, as the first row shows. In
  // the second row it stands at column 2 instead.
  const Case cases[] = {
      {"no", "<div>\n  x\n<![CDATA[y]]>\n</div>\n"},
      // the section leaves its indentation to the line after it
      {"yes", "<div>\n  x\n  <![CDATA[y]]>\n  </div>\n"},
  };
  for (const Case& c : cases) {
    PrintFixture fixture({{"indent", "auto"}, {"indent-cdata", c.indentCdata}});
    Node* div = fixture.element(fixture.root(), TagId::Div);
    fixture.text(div, "x");
    fixture.node(div, NodeKind::CDataSection, "y");
    EXPECT_EQ(fixture.print(), c.expected) << c.indentCdata;
  }
}

// The section alone is longer than the width of 20. With wrap-php the line is found full and
// breaks at the blank between x and y, before the section; without it that blank stays. The
// newline inside the section is its own and remains in both rows.
TEST(PrintMarkup, PhpSectionWithoutWrapPhpNeverBreaksTheLine) {
  struct Case {
    const char* wrapPhp;
    const char* expected;
  };
  const Case cases[] = {
      {"yes", "<p>x\ny<?php aaaaaaaaaaaaaaaaaaaa\nb?></p>\n\n"},
      {"no", "<p>x y<?php aaaaaaaaaaaaaaaaaaaa\nb?></p>\n\n"},
  };
  for (const Case& c : cases) {
    PrintFixture fixture({{"wrap", "20"}, {"wrap-php", c.wrapPhp}});
    Node* p = fixture.element(fixture.root(), TagId::P);
    fixture.text(p, "x y");
    fixture.node(p, NodeKind::PhpSection, "php aaaaaaaaaaaaaaaaaaaa\nb");
    EXPECT_EQ(fixture.print(), c.expected) << c.wrapPhp;
    // Not wrapping the section must have no lasting effect: the width still has to read 20
    // afterwards, so that the text that follows wraps as configured.
    EXPECT_EQ(getOptionInt(fixture.doc(), OptionId::Wrap), 20u);
  }
}

// Each kind has its own pair of delimiters around content copied with its blanks. No line break is
// put between the three, so only the final newline appears.
TEST(PrintMarkup, MarkedAndServerSections) {
  PrintFixture fixture;
  Node* root = fixture.root();
  fixture.node(root, NodeKind::MarkedSection, "if IE");
  fixture.node(root, NodeKind::AspSection, " a ");
  fixture.node(root, NodeKind::JsteSection, " b ");
  EXPECT_EQ(fixture.print(), "<![if IE]><% a %><# b #>\n");
}

// html > head > [title, script or style] and optionally body > p.
Node* headWithTitle(PrintFixture& fixture, Node** html) {
  *html = fixture.element(fixture.root(), TagId::Html);
  Node* head = fixture.element(*html, TagId::Head);
  fixture.text(fixture.element(head, TagId::Title), "T");
  return head;
}

TEST(PrintMarkup, ScriptInHeadIsCopiedAndReindented) {
  struct Case {
    const char* indent;
    const char* expected;
  };
  // The content begins with a newline, which together with the one printed after the start tag
  // gives the empty line. The code lines keep their own two blanks in both rows. The white space
  // after the last line is not copied: the end tag stands at column 0 in the first row and at
  // column 2 in the second.
  const Case cases[] = {
      {"no",
       "<html>\n<head>\n<title>T</title>\n\n<script type=\"text/javascript\">\n\n"
       "  var a = 1;\n  if (a < 2) b();\n</script>\n</head>\n<body>\n<p>x</p>\n</body>\n"
       "</html>\n"},
      {"auto",
       "<html>\n<head>\n  <title>T</title>\n  <script type=\"text/javascript\">\n\n"
       "  var a = 1;\n  if (a < 2) b();\n  </script>\n</head>\n\n<body>\n  <p>x</p>\n"
       "</body>\n</html>\n"},
  };
  for (const Case& c : cases) {
    PrintFixture fixture({{"indent", c.indent}});
    Node* html;
    Node* head = headWithTitle(fixture, &html);
    Node* script = fixture.element(head, TagId::Script, {{"type", "text/javascript"}});
    fixture.text(script, "\n  var a = 1;\n  if (a < 2) b();\n  ");
    fixture.text(fixture.element(fixture.element(html, TagId::Body), TagId::P), "x");
    EXPECT_EQ(fixture.print(), c.expected) << c.indent;
  }
}

// An HTML reader passes the wrapper on to the script or style language, so its markers have to be
// comments there: line comments for JavaScript, block comments for CSS. Without a type attribute
// the markers are printed bare. Content with a final newline and content without one both end up
// with exactly one newline before the closing marker. The last row would nest two sections if its
// own wrapper were not noticed, and CDATA sections cannot nest.
TEST(PrintMarkup, XhtmlHidesACDataWrapperBehindTheLanguagesComments) {
  struct Case {
    TagId tag;
    const char* type;  // null: no type attribute
    const char* content;
    const char* expected;
  };
  const Case cases[] = {
      {TagId::Script, "text/javascript", "x();\n",
       "<script type=\"text/javascript\">\n//<![CDATA[\nx();\n//]]>\n</script>\n"},
      {TagId::Style, "text/css", "p { color: red }",
       "<style type=\"text/css\">\n/*<![CDATA[*/\np { color: red }\n/*]]>*/\n</style>\n"},
      {TagId::Script, nullptr, "x();", "<script>\n<![CDATA[\nx();\n]]>\n</script>\n"},
      // content that has its own wrapper gets none
      {TagId::Script, "text/javascript", "//<![CDATA[\nx();\n//]]>\n",
       "<script type=\"text/javascript\">\n//<![CDATA[\nx();\n//]]>\n</script>\n"},
  };
  for (const Case& c : cases) {
    PrintFixture fixture({{"output-xhtml", "yes"}});
    Node* element = fixture.element(fixture.root(), c.tag);
    // The attribute is left out entirely for a null type, which is not the same as giving it
    // without a value.
    if (c.type) fixture.attribute(element, "type", c.type);
    fixture.text(element, c.content);
    EXPECT_EQ(fixture.print(), c.expected) << c.content;
  }
}

// The leading newline of the content is kept and makes an empty line after the opening marker,
// whereas the final one is not doubled before the closing marker. As with the script in head
// without indentation, an empty line precedes the start tag.
TEST(PrintMarkup, XhtmlStyleInHead) {
  PrintFixture fixture({{"output-xhtml", "yes"}});
  Node* html = fixture.element(fixture.root(), TagId::Html);
  Node* style =
      fixture.element(fixture.element(html, TagId::Head), TagId::Style, {{"type", "text/css"}});
  fixture.text(style, "\np { color: red }\n");
  EXPECT_EQ(fixture.print(),
            "<html>\n<head>\n\n<style type=\"text/css\">\n/*<![CDATA[*/\n\np { color: red }\n"
            "/*]]>*/\n</style>\n</head>\n</html>\n");
}

}  // namespace
}  // namespace quarv::test
