// XML input: the tree follows the tags as written; only end tags that close
// nothing and text outside elements are dropped, and content edges lose a
// space unless the element keeps its white space.
#include <gtest/gtest.h>

#include "content_parser_support.h"

namespace quarv {
namespace {

using test::DocumentCase;
using test::ParsedContent;

void expectXmlCases(const std::vector<DocumentCase>& cases) {
  test::expectDocumentCases(cases, &ParsedContent::document, {{"input-xml", "yes"}});
}

TEST(XmlParser, FollowsTheTagsAsWritten) {
  expectXmlCases({
      {"<a><b>x</b><b/></a>", R"(a(b("x") b))", {}},
      // No content model applies: a p may hold a table, an li needs no list.
      {"<p><table><li>x</li></table></p>", R"(p(table(li("x"))))", {}},
      {"<a>1</a><b>2</b>", R"(a("1") b("2"))", {}},
      {"<a/><b/>", "a b", {}},
      {"<a><!--c--><?pi data?><![CDATA[ c ]]></a>",
       R"(a(<!--c--> <?pi data?> <![CDATA[ c ]]>))",
       {}},
      // Unclosed elements end with the input, without a report.
      {"<a><b>x", R"(a(b("x")))", {}},
  });
}

TEST(XmlParser, PlacesTheProloguesNodes) {
  expectXmlCases({
      {R"(<?xml version="1.0"?><!DOCTYPE a><!--c--><a/>)",
       R"(<?xml[version="1.0"]?> <!DOCTYPE a> <!--c--> a)",
       {}},
      {"<!DOCTYPE a><!DOCTYPE b><a/>",
       "<!DOCTYPE a> a",
       {"1:13 Warning: discarding unexpected <!DOCTYPE>"}},
      {"<a/><?pi x?>", "a <?pi x?>", {}},
  });
}

TEST(XmlParser, DropsWhatClosesNothingAndTextOutsideElements) {
  expectXmlCases({
      {"</z><a>x</a>", R"(a("x"))", {"1:1 Warning: unexpected </z>"}},
      {"<a>x</a></a>", R"(a("x"))", {"1:9 Warning: unexpected </a>"}},
      {"text<a>x</a>tail",
       R"(a("x"))",
       {"1:1 Warning: discarding unexpected plain text",
        "1:13 Warning: discarding unexpected plain text"}},
      // An end tag of an ancestor closes nothing: the elements run on to the
      // end of the input.
      {"<a><b>x</c>y</a>z</b>",
       R"(a(b("x" "y" "z")))",
       {"1:8 Error: unexpected </c> in <b>", "1:13 Error: unexpected </a> in <b>"}},
      // Names match with their case.
      {"<a><B>x</b>y</B></a>", R"(a(B("x" "y")))", {"1:8 Error: unexpected </b> in <B>"}},
  });
}

TEST(XmlParser, ContentEdgesLoseOneSpace) {
  expectXmlCases({
      {"<a> x </a>", R"(a("x"))", {}},
      {"<a>  x  </a>", R"(a("x"))", {}},
      {"<a> </a>", "a", {}},
      // The spaces between words and child elements stay.
      {"<p>Hello <b>world</b> again</p>", R"(p("Hello " b("world") " again"))", {}},
      {"<a> x <b> y </b> </a>", R"(a("x " b("y")))", {}},
  });
}

TEST(XmlParser, PreservedContentKeepsEverySpace) {
  expectXmlCases({
      {"<a xml:space=\"preserve\"> x <b> y </b>\n\t</a>",
       "a[xml:space=\"preserve\"](\" x \" b(\" y \") \"\n\t\")",
       {}},
      // A descendant cannot switch preserving off again.
      {R"(<a xml:space="preserve"><b xml:space="default"> x </b></a>)",
       R"(a[xml:space="preserve"](b[xml:space="default"](" x ")))",
       {}},
      {R"(<a xml:space="default"> x </a>)", R"(a[xml:space="default"]("x"))", {}},
      {R"(<a xml:space="PRESERVE"> x </a>)", R"(a[xml:space="PRESERVE"](" x "))", {}},
      {"<a xml:space> x </a>", R"(a[xml:space]("x"))", {}},
      {"<pre> x </pre>", R"(pre(" x "))", {}},
      {"<script> x </script>", R"(script(" x "))", {}},
      {"<style> x </style>", R"(style(" x "))", {}},
      {"<xsl:text> x </xsl:text>", R"(xsl:text(" x "))", {}},
      {"<XSL:TEXT> x </XSL:TEXT>", R"(XSL:TEXT(" x "))", {}},
      {"<verbatim> x </verbatim>", R"(verbatim("x"))", {}},
  });
}

TEST(XmlParser, TagsDeclaredPreformattedKeepTheirSpaces) {
  test::expectDocumentCases({{"<a> x <verbatim> y <b> z </b> </verbatim> </a>",
                              R"(a("x " verbatim(" y " b(" z ") " ")))",
                              {}}},
                            &ParsedContent::document,
                            {{"input-xml", "yes"}, {"new-pre-tags", "verbatim"}});
}

TEST(XmlParser, AddsTheXmlDeclarationWhenAsked) {
  test::expectDocumentCases(
      {
          {"<a/>", R"(<?xml[version="1.0"]?> a)", {}},
          {R"(<?xml version="1.0"?><a/>)", R"(<?xml[version="1.0"]?> a)", {}},
      },
      &ParsedContent::document, {{"input-xml", "yes"}, {"add-xml-decl", "yes"}});
  expectXmlCases({{"<a/>", "a", {}}});
}

}  // namespace
}  // namespace quarv
