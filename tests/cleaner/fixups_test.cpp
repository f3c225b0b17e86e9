/*
 * Tests the fix-ups that keep attributes in step with the output: the charset named by a meta
 * element, the name and id pair, the namespace on html, and lang with xml:lang. The table tests
 * build a page, run one fix-up and compare the token of a single element as describeToken prints
 * it. Where the version decides which attributes are allowed, the test stores it in the lexer's
 * apparentVersion before the call. The last test instead parses whole documents with a doctype and
 * checks that the merged anchor and language walk gives the same tree and reports as the separate
 * fix-ups.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cleaner/cleaner.h"
#include "cleaner_fixture.h"
#include "dictionaries/attribute_dictionary.h"
#include "dictionaries/versions.h"
#include "document/document.h"
#include "lexer/node_ops.h"
#include "support/stage_records.h"
#include "tree/node_dump.h"

namespace quarv {
namespace {

using test::CleanerRun;

// The html attributes are pasted right behind the tag name, so a value that is not empty must
// begin with a space, as in the xmlns cases below.
std::string page(std::string_view body, std::string_view head = "",
                 std::string_view htmlAttributes = "") {
  return "<html" + std::string(htmlAttributes) + "><head><title>t</title>" + std::string(head) +
         "</head><body>" + std::string(body) + "</body></html>";
}

// Strips whatever stands before the first space of each report, so that expectations hold only the
// severity and the message. A report without a space is kept whole: find gives npos, and npos + 1
// wraps round to 0.
std::vector<std::string> texts(const CleanerRun& run) {
  std::vector<std::string> out;
  for (const std::string& report : run.reports())
    out.push_back(report.substr(report.find(' ') + 1));
  return out;
}

// The encoding is a value of the output-encoding option, which is not always the name written to
// the document: latin1 comes out as iso-8859-1 and ascii as us-ascii.
struct CharsetCase {
  const char* name;
  const char* encoding;
  const char* meta;      // attributes of a meta element in the head
  const char* expected;  // the meta element afterwards
};

// The content is handled as items separated by semicolons. The first charset item gets the new
// name and the items are joined again with a semicolon and a space, so two spaces, text/html, an
// empty item, charset=x and a blank tail come out as "text/html ; ; charset=utf-8". A label that
// already names the output encoding, by an alias or in another letter case, leaves the attribute
// untouched, even its missing space after the semicolon. Raw output has no name to write, so
// nothing changes.
constexpr CharsetCase kCharsetCases[] = {
    {"charset item replaced", "utf8",
     "http-equiv=\"Content-Type\" content=\"text/html; charset=iso-8859-1\"",
     "empty(meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\")"},
    {"any letter case of the header and the item", "latin1",
     "http-equiv=\"content-TYPE\" content=\"text/html;CHARSET=utf-8\"",
     "empty(meta http-equiv=\"content-TYPE\" content=\"text/html; charset=iso-8859-1\")"},
    {"only the first charset item", "ascii",
     "http-equiv=\"Content-Type\" content=\"text/html; charset=a; charset=b\"",
     "empty(meta http-equiv=\"Content-Type\" content=\"text/html; charset=us-ascii; "
     "charset=b\")"},
    {"leading space goes, trailing space and empty middle items stay", "utf8",
     "http-equiv=\"Content-Type\" content=\"  text/html ;; charset=x;  \"",
     "empty(meta http-equiv=\"Content-Type\" content=\"text/html ; ; charset=utf-8\")"},
    {"no charset item", "utf8", "http-equiv=\"Content-Type\" content=\"text/html\"",
     "empty(meta http-equiv=\"Content-Type\" content=\"text/html\")"},
    {"another header", "utf8", "http-equiv=\"Refresh\" content=\"5; charset=x\"",
     "empty(meta http-equiv=\"Refresh\" content=\"5; charset=x\")"},
    {"raw output has no charset name", "raw",
     "http-equiv=\"Content-Type\" content=\"text/html; charset=x\"",
     "empty(meta http-equiv=\"Content-Type\" content=\"text/html; charset=x\")"},
    {"UTF-16 output", "utf16le", "http-equiv=\"Content-Type\" content=\"text/html; charset=x\"",
     "empty(meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-16\")"},
    {"a label already naming the output stays as written", "utf8",
     "http-equiv=\"Content-Type\" content=\"text/html;charset=UTF-8\"",
     "empty(meta http-equiv=\"Content-Type\" content=\"text/html;charset=UTF-8\")"},
    {"an alias of the output encoding stays", "latin1",
     "http-equiv=\"Content-Type\" content=\"text/html; charset=Latin1\"",
     "empty(meta http-equiv=\"Content-Type\" content=\"text/html; charset=Latin1\")"},
    {"charset attribute replaced", "latin1", "charset=\"utf-8\"",
     "empty(meta charset=\"iso-8859-1\")"},
    {"charset attribute of an unknown encoding replaced", "utf8", "charset=\"koi8-r\"",
     "empty(meta charset=\"utf-8\")"},
    {"charset attribute naming the output stays", "utf8", "charset=\"UTF-8\"",
     "empty(meta charset=\"UTF-8\")"},
    {"any UTF-16 label fits UTF-16 output", "utf16le", "charset=\"UTF-16BE\"",
     "empty(meta charset=\"UTF-16BE\")"},
    {"charset attribute and raw output", "raw", "charset=\"x\"", "empty(meta charset=\"x\")"},
};

// The encoding has to be given when the run is constructed, because the fixture takes options only
// there. The page has a single meta element, so find returns the one under test.
TEST(FixCharsetMeta, NamesTheOutputCharset) {
  for (const CharsetCase& c : kCharsetCases) {
    CleanerRun run({{"output-encoding", c.encoding}});
    run.build(page("", "<meta " + std::string(c.meta) + "/>"));
    fixCharsetMeta(test::cleanerOf(run.doc()));
    EXPECT_EQ(describeToken(&run.doc()->tree, run.find(TagId::Meta)), c.expected) << c.name;
  }
}

// The charset x differs from the utf8 output and would be replaced in the head; in the body it
// must survive.
TEST(FixCharsetMeta, LeavesMetaElementsOutsideTheHeadAlone) {
  CleanerRun run({{"output-encoding", "utf8"}});
  run.build(page("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=x\"/>"));
  fixCharsetMeta(test::cleanerOf(run.doc()));
  EXPECT_EQ(describeToken(&run.doc()->tree, run.find(TagId::Meta)),
            "empty(meta http-equiv=\"Content-Type\" content=\"text/html; charset=x\")");
}

// The two flags are passed straight to fixAnchors and say which attributes may remain at the end.
// They are separate from the version, which decides whether a missing partner may be added at all.
struct AnchorCase {
  const char* name;
  VersionMask version;
  bool wantName;
  bool wantId;
  const char* element;  // one body element
  const char* expected;
  const char* report;  // empty for none
};

// A missing partner is filled in before an unwanted attribute is dropped. With only name wanted, a
// map with id m first gains the name m and then loses its id, so the anchor is not lost. A partner
// that the version does not allow is left out silently, whereas a name such as 1st, which cannot
// serve as an id because it starts with a digit, brings a warning. When both exist they are only
// compared, and differing values are reported but kept.
constexpr AnchorCase kAnchorCases[] = {
    {"name copied to id", VersionBit::Html401Transitional, true, true, "<a name=\"top\">x</a>",
     "start(a name=\"top\" id=\"top\")", ""},
    {"a name that is no name token", VersionBit::Html401Transitional, true, true,
     "<a name=\"1st\">x</a>", "start(a name=\"1st\")",
     "Warning: <a> cannot copy name attribute to id"},
    {"id not allowed in the version", VersionBit::Html32, true, true, "<a name=\"top\">x</a>",
     "start(a name=\"top\")", ""},
    {"name dropped when not wanted", VersionBit::Html401Transitional, false, true,
     "<a name=\"top\">x</a>", "start(a id=\"top\")", ""},
    {"id copied to name on img", VersionBit::Html401Transitional, true, true, "<img id=\"i\"/>",
     "empty(img id=\"i\" name=\"i\")", ""},
    {"img takes no name in XHTML 1.0 Strict", VersionBit::Xhtml10Strict, true, true,
     "<img id=\"i\"/>", "empty(img id=\"i\")", ""},
    {"id dropped when not wanted", VersionBit::Html401Transitional, true, false,
     "<map id=\"m\">x</map>", "start(map name=\"m\")", ""},
    {"differing values", VersionBit::Html401Transitional, true, true,
     "<a name=\"x\" id=\"y\">x</a>", "start(a name=\"x\" id=\"y\")",
     "Warning: <a> id and name attribute value mismatch"},
    {"equal values", VersionBit::Html401Transitional, true, true,
     "<form name=\"f\" id=\"f\">x</form>", "start(form name=\"f\" id=\"f\")", ""},
    {"other elements are left alone", VersionBit::Html401Transitional, true, true,
     "<p id=\"p\">x</p>", "start(p id=\"p\")", ""},
};

TEST(FixAnchors, PairsNameAndId) {
  for (const AnchorCase& c : kAnchorCases) {
    CleanerRun run;
    run.build(page(c.element));
    run.doc()->lexer->apparentVersion = c.version;
    fixAnchors(test::cleanerOf(run.doc()), c.wantName, c.wantId);
    // The element is taken as the first child of the body, so a case must start with the element
    // it is about.
    const Node* element = findBody(&run.doc()->tree.root)->firstChild;
    EXPECT_EQ(describeToken(&run.doc()->tree, element), c.expected) << c.name;
    // An empty report string stands for no reports at all, not for one report with empty text;
    // hence the test of its first character.
    const std::vector<std::string> expectedReports =
        *c.report ? std::vector<std::string>{c.report} : std::vector<std::string>{};
    EXPECT_EQ(texts(run), expectedReports) << c.name;
  }
}

// XML markup cannot express an attribute without a value, so the id is added by hand with a null
// one. A null value next to the name x has to count as different and be reported, not be taken for
// a match or followed as a string.
TEST(FixAnchors, OneValueMissingIsAMismatch) {
  CleanerRun run;
  run.build(page("<a name=\"x\">x</a>"));
  run.doc()->lexer->apparentVersion = VersionBit::Html401Transitional;
  Node* a = run.find(TagId::A);
  addAttribute(run.doc()->lexer.get(), a, "id", nullptr);
  fixAnchors(test::cleanerOf(run.doc()), true, true);
  EXPECT_EQ(texts(run),
            std::vector<std::string>{"Warning: <a> id and name attribute value mismatch"});
}

// With name wanted, id unwanted and HTML 3.2 as the version, the img may not take a name and loses
// its id, so nothing is left for a link to point at and its entry must go. The a element swaps its
// id for the name y and stays a target, so its entry must stay.
TEST(FixAnchors, AnElementLeftWithoutNameAndIdLeavesTheAnchorList) {
  CleanerRun run;
  run.build(page("<img id=\"x\"/><a id=\"y\">y</a>"));
  Document* doc = run.doc();
  doc->lexer->apparentVersion = VersionBit::Html32;
  // Both anchors are entered by hand under the same values as the ids in the markup, so that the
  // lookups after the fix-up show which entries it removed.
  addAnchor(&doc->attributeDictionary, "x", run.find(TagId::Img));
  addAnchor(&doc->attributeDictionary, "y", run.find(TagId::A));
  fixAnchors(test::cleanerOf(doc), true, false);
  EXPECT_EQ(findAnchor(&doc->attributeDictionary, "x"), nullptr);
  EXPECT_NE(findAnchor(&doc->attributeDictionary, "y"), nullptr);  // the a got a name in its place
  EXPECT_EQ(describeToken(&doc->tree, run.find(TagId::A)), "start(a name=\"y\")");
}

// The flag is true for XHTML output, where html must carry the namespace, and false for HTML
// output, where it must not.
struct XmlnsCase {
  const char* name;
  const char* htmlAttributes;
  bool wantNamespace;
  const char* expected;
};

// The present value is compared without regard to letter case, and a match stays as written.
// Another value is overwritten where it stands, so xmlns still comes before lang in that case,
// while a missing attribute is added after the existing ones.
constexpr XmlnsCase kXmlnsCases[] = {
    {"added", " lang=\"en\"", true,
     "start(html lang=\"en\" xmlns=\"http://www.w3.org/1999/xhtml\")"},
    {"kept in any letter case", " xmlns=\"HTTP://WWW.W3.ORG/1999/XHTML\"", true,
     "start(html xmlns=\"HTTP://WWW.W3.ORG/1999/XHTML\")"},
    {"another value replaced", " xmlns=\"urn:other\" lang=\"en\"", true,
     "start(html xmlns=\"http://www.w3.org/1999/xhtml\" lang=\"en\")"},
    {"removed for HTML", " xmlns=\"http://www.w3.org/1999/xhtml\" lang=\"en\"", false,
     "start(html lang=\"en\")"},
    {"nothing to remove", "", false, "start(html)"},
};

TEST(FixXmlns, SetsOrRemovesTheNamespace) {
  for (const XmlnsCase& c : kXmlnsCases) {
    CleanerRun run;
    run.build(page("", "", c.htmlAttributes));
    fixXmlns(test::cleanerOf(run.doc()), c.wantNamespace);
    EXPECT_EQ(describeToken(&run.doc()->tree, run.find(TagId::Html)), c.expected) << c.name;
  }
}

// As with the anchors, the flags say which of the two attributes may remain, and the version says
// which may be added.
struct LanguageCase {
  const char* name;
  VersionMask version;
  bool wantXmlLang;
  bool wantLang;
  const char* element;
  const char* expected;
};

// The missing attribute is copied from the other one if the version allows it on that element, and
// then the unwanted one is removed. In HTML 3.2 a p has no lang, so its xml:lang is dropped with
// nothing in its place. Two values that differ, en and fr, both stay. The br case shows that the
// check depends on the element as well as the version: under XHTML 1.0 Strict img gains xml:lang
// and br does not.
constexpr LanguageCase kLanguageCases[] = {
    {"HTML output: xml:lang becomes lang", VersionBit::Html401Transitional, false, true,
     "<p xml:lang=\"en\">x</p>", "start(p lang=\"en\")"},
    {"XHTML output: lang gets xml:lang", VersionBit::Xhtml10Strict, true, true,
     "<p lang=\"en\">x</p>", "start(p lang=\"en\" xml:lang=\"en\")"},
    {"both present stay", VersionBit::Xhtml10Strict, true, true,
     "<p lang=\"en\" xml:lang=\"fr\">x</p>", "start(p lang=\"en\" xml:lang=\"fr\")"},
    {"lang not wanted", VersionBit::Xhtml10Strict, true, false, "<p lang=\"en\">x</p>",
     "start(p xml:lang=\"en\")"},
    {"lang not allowed in the version", VersionBit::Html32, false, true, "<p xml:lang=\"en\">x</p>",
     "start(p)"},
    {"xml:lang not allowed in the version", VersionBit::Html401Strict, true, true,
     "<p lang=\"en\">x</p>", "start(p lang=\"en\")"},
    {"empty elements too", VersionBit::Xhtml10Strict, true, true, "<img lang=\"en\"/>",
     "empty(img lang=\"en\" xml:lang=\"en\")"},
    {"br takes no xml:lang", VersionBit::Xhtml10Strict, true, true, "<br lang=\"en\"/>",
     "empty(br lang=\"en\")"},
};

TEST(FixLanguage, PairsLangAndXmlLang) {
  for (const LanguageCase& c : kLanguageCases) {
    CleanerRun run;
    run.build(page(c.element));
    run.doc()->lexer->apparentVersion = c.version;
    fixLanguage(test::cleanerOf(run.doc()), c.wantXmlLang, c.wantLang);
    const Node* element = findBody(&run.doc()->tree.root)->firstChild;
    EXPECT_EQ(describeToken(&run.doc()->tree, element), c.expected) << c.name;
  }
}

}  // namespace
}  // namespace quarv

namespace quarv {
namespace {

// The clean stage runs the namespace fix-up first and the anchor and language
// fix-ups in one walk; the result must be that of the three in their own
// order, reports included, on elements that take both fix-ups.
TEST(FixAnchorsAndLanguage, OneWalkLeavesWhatTheSeparatePassesLeave) {
  // This local string hides the page() helper, as a doctype must come in front of the whole
  // document here. The a named 1st, the form with f and g, and the a with x and y are there to
  // cause reports; the other elements mix pairs that can be completed with pairs that already
  // match.
  const char* const page =
      "<html lang=\"en\" xmlns=\"http://www.w3.org/1999/xhtml\"><head><title>t</title></head>"
      "<body><a name=\"top\" lang=\"en\">x</a><p xml:lang=\"fr\"><a name=\"1st\" "
      "xml:lang=\"de\">y</a><img id=\"i\" lang=\"nl\" src=\"i.png\" alt=\"\"></p>"
      "<form name=\"f\" id=\"g\" lang=\"it\"><div><a id=\"top\" name=\"top\">z</a></div></form>"
      "<map id=\"m\" xml:lang=\"en\" name=\"m\"></map><a name=\"x\" id=\"y\" lang=\"en\">w</a>"
      "</body></html>";
  // The doctypes differ so that the sets of attributes allowed on the same elements differ too.
  // With both output kinds this makes six combinations.
  const char* const doctypes[] = {
      "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">",
      "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Strict//EN\" "
      "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-strict.dtd\">",
      "<!DOCTYPE html>",
  };
  for (const char* doctype : doctypes) {
    for (const bool xhtml : {false, true}) {
      SCOPED_TRACE(std::string(doctype) + (xhtml ? " as XHTML" : " as HTML"));
      const std::string input = std::string(doctype) + page;
      // The tree and the fix-ups' reports (runs report to the latest parse).
      auto fixedBy = [&](auto fixUps) {
        test::DocumentRun run;
        // The lambda returns a value, so only the EXPECT form works here; the ASSERT macros need a
        // function returning void.
        EXPECT_GE(run.parse(input), 0);
        // Parsing may already have produced reports. Remembering their number lets the result hold
        // only those added by the fix-ups.
        const std::size_t before = run.reports().size();
        fixUps(test::cleanerOf(run.doc()));
        // The tree and the reports are handed out as copies, because the run and its document are
        // gone when the lambda returns.
        return std::pair(run.tree(), std::vector<std::string>(run.reports().begin() + long(before),
                                                              run.reports().end()));
      };
      const auto separate = fixedBy([&](Cleaner* cleaner) {
        fixAnchors(cleaner, true, true);
        fixXmlns(cleaner, xhtml);
        fixLanguage(cleaner, xhtml, true);
      });
      const auto merged = fixedBy([&](Cleaner* cleaner) {
        fixXmlns(cleaner, xhtml);
        // The fields carry the same values as the arguments of the separate calls above: both
        // anchor attributes and lang are wanted in either output, xml:lang only for XHTML. If the
        // two sides differed here, the comparison would mean nothing.
        fixAnchorsAndLanguage(cleaner, {.name = true, .id = true, .xmlLang = xhtml, .lang = true});
      });
      EXPECT_EQ(merged.first, separate.first);
      EXPECT_EQ(merged.second, separate.second);
      // Guards the report comparison, which two empty lists would pass without showing anything.
      EXPECT_FALSE(separate.second.empty()) << "the page should get reports";
    }
  }
}

}  // namespace
}  // namespace quarv
