/*
 * Checks which HTML version a document is given and which declarations are written into its tree.
 * The table tests call the lookup functions directly, while the others parse a small document and
 * read back the tree and the lexer's version fields. Parsing settles the given version and the
 * HTML5 mode; clean, which must come after it, rewrites the DOCTYPE and adds the XML declaration
 * and generator meta. Tests of what the parser alone decides therefore stop before clean.
 */
#include "lexer/doctype.h"

#include <gtest/gtest.h>

#include <string>

#include "document/document.h"
#include "lexer/doctype_table.h"
#include "lexer/node_ops.h"
#include "support/document_runner.h"
#include "tree/node_dump.h"

namespace quarv {
namespace {

using test::DocumentRun;

// Gives "none" when the tree has no DOCTYPE, so a removed declaration can be compared like any
// other line. A last quoted string without a name in the dump is the declaration's content as it
// was typed.
std::string doctypeLine(const DocumentRun& run) {
  const Node* doctype = findDocType(&run.doc()->tree.root);
  return doctype ? describeToken(&run.doc()->tree, doctype) : "none";
}

TEST(DocTypeTable, LooksVersionsUpByIdentifierAndPrefersTheLowestScore) {
  // Identifiers match whatever their case. An identifier that is not in the table gives 0, which
  // is also the answer when no version fits, so 0 must never be used as a real version.
  EXPECT_EQ(versionForPublicId("-//w3c//dtd html 4.01 transitional//en"),
            VersionBit::Html401Transitional);
  EXPECT_EQ(versionForPublicId("-//IETF//DTD HTML//EN"), VersionBit::Html20);
  EXPECT_EQ(versionForPublicId("-//W3C//DTD HTML 5//EN"), 0u);
  EXPECT_STREQ(versionName(VersionBit::XhtmlBasic), "XHTML Basic 1.0");
  // Not every version has a system identifier, so callers have to expect a null pointer here, as
  // they do from versionName for 0.
  EXPECT_EQ(systemIdFor(VersionBit::Html32), nullptr);
  EXPECT_STREQ(systemIdFor(VersionBit::Xhtml11), "http://www.w3.org/TR/xhtml11/DTD/xhtml11.dtd");
  EXPECT_EQ(versionName(0), nullptr);
  // Both arguments are masks and the result must lie in both. With no limit HTML 3.2 wins; the
  // narrower second mask rules it out and HTML 4.01 Strict comes next. The order is one of
  // preference, not of age.
  EXPECT_EQ(bestCompatibleVersion(0xffff, ~0u), VersionBit::Html32);
  EXPECT_EQ(bestCompatibleVersion(0xffff, 0x1ffc), VersionBit::Html401Strict);
  EXPECT_EQ(
      bestCompatibleVersion(VersionBit::Html40Transitional | VersionBit::Html401Frameset, ~0u),
      VersionBit::Html401Frameset);
  EXPECT_EQ(bestCompatibleVersion(0xffff, VersionBit::XhtmlVersions), VersionBit::Xhtml10Strict);
  // Content that fits nothing but the proprietary bit has no version to declare, even with every
  // bit allowed.
  EXPECT_EQ(bestCompatibleVersion(VersionBit::Proprietary, ~0u), 0u);
}

// The input has no DOCTYPE, so the version comes from the content alone. The written line has no
// SYSTEM part because the table holds no system identifier for HTML 3.2.
TEST(DocTypeFix, AutoModeWritesTheBestVersionForTheContent) {
  DocumentRun run({{"quarv-mark", "no"}});
  run.parse("<title>x</title>text");
  run.clean();
  EXPECT_EQ(doctypeLine(run), R"(doctype(html PUBLIC="-//W3C//DTD HTML 3.2//EN"))");
  EXPECT_EQ(run.doc()->lexer->apparentVersion, VersionBit::Html32);
}

TEST(DocTypeFix, StrictModeReplacesTheDeclarationAndKeepsSystemOnlyIfThereWasOne) {
  // The declaration given here has only a public identifier, so the new one gets only that too,
  // although the table has a system identifier for HTML 4.01 Strict.
  DocumentRun plain({{"quarv-mark", "no"}, {"doctype", "strict"}});
  plain.parse("<!DOCTYPE html PUBLIC \"-//W3C//DTD HTML 3.2//EN\"><title>x</title>");
  plain.clean();
  EXPECT_EQ(doctypeLine(plain), R"(doctype(html PUBLIC="-//W3C//DTD HTML 4.01//EN"))");

  // Here "x.dtd" shows that a system identifier is wanted, but its value is not kept: the one from
  // the table takes its place.
  DocumentRun withSystem({{"quarv-mark", "no"}, {"doctype", "strict"}});
  withSystem.parse(
      "<!DOCTYPE html PUBLIC \"-//W3C//DTD HTML 4.01//EN\" \"x.dtd\"><title>x</title>");
  withSystem.clean();
  EXPECT_EQ(
      doctypeLine(withSystem),
      R"(doctype(html PUBLIC="-//W3C//DTD HTML 4.01//EN" SYSTEM="http://www.w3.org/TR/html4/strict.dtd"))");
}

TEST(DocTypeFix, AnUnknownPublicIdentifierLosesItsValueAndIsRewritten) {
  DocumentRun run({{"quarv-mark", "no"}});
  run.parse("<!DOCTYPE HTML PUBLIC \"-//FOO//DTD X//EN\"><title>x</title>text");
  // Read before clean, this shows that parsing already looked the identifier up and found nothing.
  // Clean then chooses from the content, as if no version had been given.
  EXPECT_EQ(run.doc()->lexer->givenVersion, 0u);
  run.clean();
  EXPECT_EQ(
      doctypeLine(run),
      R"(doctype(html PUBLIC="-//W3C//DTD HTML 3.2//EN" "HTML PUBLIC \"-//FOO//DTD X//EN\""))");
}

// Auto mode does not go looking for a version with a lower score once the given one fits, so the
// Transitional version stays as the apparent one.
TEST(DocTypeFix, AGivenVersionTheContentStillFitsIsKept) {
  DocumentRun run({{"quarv-mark", "no"}});
  run.parse("<!DOCTYPE html PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\"><title>x</title>");
  run.clean();
  EXPECT_EQ(run.doc()->lexer->givenVersion, VersionBit::Html401Transitional);
  EXPECT_EQ(run.doc()->lexer->apparentVersion, VersionBit::Html401Transitional);
}

TEST(DocTypeFix, OmitModeRemovesTheDeclarationButStillDecidesTheVersion) {
  DocumentRun run({{"quarv-mark", "no"}, {"doctype", "omit"}});
  run.parse("<!DOCTYPE html PUBLIC \"-//W3C//DTD HTML 3.2//EN\"><title>x</title>text");
  run.clean();
  // The node is gone from the tree, so the version chosen can be read only from the lexer.
  EXPECT_EQ(doctypeLine(run), "none");
  EXPECT_EQ(run.doc()->lexer->apparentVersion, VersionBit::Html32);
}

TEST(DocTypeFix, XhtmlOneOneSurvivesAutoModeWithItsSystemIdentifier) {
  DocumentRun run({{"quarv-mark", "no"}});
  run.parse("<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.1//EN\"><title>x</title>");
  // The option was not set by the test: parsing the XHTML identifier turns it on, and this is
  // checked before clean to show which step does it.
  EXPECT_TRUE(getOptionBool(run.doc(), OptionId::OutputXhtml));
  run.clean();
  // The input had no system identifier; clean adds the one from the table. The last string is
  // still the declaration as typed, without that addition.
  EXPECT_EQ(
      doctypeLine(run),
      R"(doctype(html PUBLIC="-//W3C//DTD XHTML 1.1//EN" SYSTEM="http://www.w3.org/TR/xhtml11/DTD/xhtml11.dtd" "html PUBLIC \"-//W3C//DTD XHTML 1.1//EN\""))");
  EXPECT_EQ(run.doc()->lexer->apparentVersion, VersionBit::Xhtml11);
}

// Limited to the XHTML versions, the choice falls on XHTML 1.0 Strict, just as in the table test.
// The system identifier is written although the input had no DOCTYPE at all, unlike the HTML
// strict case above.
TEST(DocTypeFix, XhtmlOutputOfHtmlContentIsXhtmlStrictWhenTheContentAllows) {
  DocumentRun run({{"quarv-mark", "no"}, {"output-xhtml", "yes"}});
  run.parse("<title>x</title>");
  run.clean();
  EXPECT_EQ(
      doctypeLine(run),
      R"(doctype(html PUBLIC="-//W3C//DTD XHTML 1.0 Strict//EN" SYSTEM="http://www.w3.org/TR/xhtml1/DTD/xhtml1-strict.dtd"))");
}

// The declaration has to be the first child of the root, ahead of all other nodes. For UTF-8 the
// encoding is left out. The dump follows the order of the attributes, so the encoding standing
// before the version is part of what is checked.
TEST(XmlDeclarationFix, AddsVersionAndTheEncodingWhenItIsNotUtf8) {
  DocumentRun utf8({{"output-xml", "yes"}, {"add-xml-decl", "yes"}, {"char-encoding", "utf8"}});
  utf8.parse("<title>x</title>");
  utf8.clean();
  EXPECT_EQ(describeToken(&utf8.doc()->tree, utf8.doc()->tree.root.firstChild),
            R"(xmldecl(version="1.0"))");

  DocumentRun latin1({{"output-xml", "yes"}, {"add-xml-decl", "yes"}, {"char-encoding", "latin1"}});
  latin1.parse("<title>x</title>");
  latin1.clean();
  EXPECT_EQ(describeToken(&latin1.doc()->tree, latin1.doc()->tree.root.firstChild),
            R"(xmldecl(encoding="iso-8859-1" version="1.0"))");
}

TEST(GeneratorMeta, IsAddedFirstInHeadOrUpdated) {
  DocumentRun run;
  run.parse("<head><meta name=generator content=\"other\"><title>x</title>");
  run.clean();
  const Node* head = findHead(&run.doc()->tree.root);
  ASSERT_NE(head, nullptr);
  const std::string first = describeToken(&run.doc()->tree, head->firstChild);
  // Searching backwards from position 0 can match only at the start, so this tests for a prefix
  // and leaves the rest of the content open. The meta of another generator is kept and moves to
  // second place.
  EXPECT_EQ(first.rfind(R"(start(meta name="generator" content="HTML Quarv for )", 0), 0u) << first;
  EXPECT_EQ(describeToken(&run.doc()->tree, head->firstChild->next),
            R"(start(meta name="generator" content="other"))");

  DocumentRun update;
  // The program's own mark is recognised in lower case too. Its content is replaced in place, and
  // the title coming next proves that no second meta was added.
  update.parse("<head><meta name=generator content=\"html quarv 1\"><title>x</title>");
  update.clean();
  const Node* updatedHead = findHead(&update.doc()->tree.root);
  EXPECT_NE(
      describeToken(&update.doc()->tree, updatedHead->firstChild).find("(vers 14 February 2006)"),
      std::string::npos);
  EXPECT_EQ(describeToken(&update.doc()->tree, updatedHead->firstChild->next), "start(title)");

  // Turning on the accessibility check keeps the meta out, so the title stays first in the head.
  DocumentRun access({{"accessibility-check", "1"}});
  access.parse("<title>x</title>");
  access.clean();
  EXPECT_EQ(describeToken(&access.doc()->tree, findHead(&access.doc()->tree.root)->firstChild),
            "start(title)");
}

TEST(DocTypeDeclaration, AnInternalSubsetOfAnythingButDeclarationsIsDropped) {
  struct Case {
    const char* subset;
    bool kept;
  };
  // References such as "%pe;" with white space between them are accepted. The rest fail in
  // different ways: bare words, a comment without an end, a percent sign without a name, and a
  // declaration that lacks its '>'.
  const Case cases[] = {
      {" %pe;\n%other; ", true},    {"SYSTEM OR PUBLIC", false},
      {"<!-- never closed", false}, {"%;", false},
      {"<!ELEMENT p ANY", false},
  };
  for (const Case& c : cases) {
    DocumentRun run({{"html5", "no"}});
    run.parse(std::string("<!DOCTYPE html [") + c.subset + "]><title>x</title>");
    const Node* doctype = findDocType(&run.doc()->tree.root);
    ASSERT_NE(doctype, nullptr) << c.subset;
    // The DOCTYPE node stays in either case; the subset is its child, so dropping it leaves the
    // node without one.
    EXPECT_EQ(doctype->firstChild != nullptr, c.kept) << c.subset;
    bool reported = false;
    for (const std::string& report : run.reports())
      reported |= report.find("discarding malformed <!DOCTYPE>") != std::string::npos;
    // Tested in both directions: a dropped subset must be reported, and one that is kept must not
    // be.
    EXPECT_EQ(reported, !c.kept) << c.subset;
  }
}

}  // namespace
}  // namespace quarv

namespace quarv {
namespace {

TEST(Html5Doctype, TheDoctypeAloneSwitchesTheModeOnUnderAuto) {
  struct Row {
    const char* input;
    bool html5;
  };
  // The root name may be in any case, but "about:legacy-compat" must match exactly. A PUBLIC
  // keyword rules the mode out even when its identifier is empty, and so does an internal subset.
  // A comment may come before the DOCTYPE, but content may not.
  const Row kRows[] = {
      {"<!DOCTYPE html><title>x</title>", true},
      {"<!doctype HTML><title>x</title>", true},
      {"<!DOCTYPE html SYSTEM \"about:legacy-compat\"><title>x</title>", true},
      {"<!DOCTYPE html SYSTEM 'about:legacy-compat'><title>x</title>", true},
      {"<!-- c --><!DOCTYPE html><title>x</title>", true},
      {"<!DOCTYPE html PUBLIC \"\"><title>x</title>", false},
      {"<!DOCTYPE html SYSTEM \"about:LEGACY-compat\"><title>x</title>", false},
      {"<!DOCTYPE html SYSTEM \"http://example.org/x.dtd\"><title>x</title>", false},
      {"<!DOCTYPE svg><title>x</title>", false},
      {"<!DOCTYPE html [<!ENTITY a \"b\">]><title>x</title>", false},
      {"<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\"><title>x</title>", false},
      {"<title>x</title><!DOCTYPE html>", false},
      {"<p>x</p><!DOCTYPE html>", false},
  };
  for (const Row& row : kRows) {
    test::DocumentRun run({{"quarv-mark", "no"}});
    run.parse(row.input);
    EXPECT_EQ(run.doc()->lexer->isHtml5, row.html5) << row.input;
    const Node* doctype = findDocType(&run.doc()->tree.root);
    // A late HTML5 DOCTYPE is placed but switches nothing.
    const bool late = std::string_view(row.input).starts_with("<title>") ||
                      std::string_view(row.input).starts_with("<p>");
    // The two answers differ on purpose: isHtml5Doctype looks at the node alone, while the lexer's
    // flag also depends on where the DOCTYPE stood. For "<p>x</p><!DOCTYPE html>" the node
    // qualifies and the flag stays off.
    EXPECT_EQ(isHtml5Doctype(doctype), row.html5 || late) << row.input;
  }
}

TEST(Html5Doctype, YesAndNoOverrideTheDoctype) {
  // The option wins over a DOCTYPE that names HTML 4.01, and the current version is then the HTML5
  // bit and no other.
  test::DocumentRun on({{"html5", "yes"}});
  on.parse("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\"><title>x</title>");
  EXPECT_TRUE(on.doc()->lexer->isHtml5);
  EXPECT_EQ(currentVersion(on.doc()->lexer.get()), VersionMask(VersionBit::Html5));
  EXPECT_STREQ(versionName(currentVersion(on.doc()->lexer.get())), "HTML5");
  test::DocumentRun off({{"html5", "no"}});
  off.parse("<!DOCTYPE html><title>x</title>");
  EXPECT_FALSE(off.doc()->lexer->isHtml5);
  EXPECT_NE(currentVersion(off.doc()->lexer.get()), VersionMask(VersionBit::Html5));
  // HTML5 has no public identifier, and its display name is not accepted as one, so the table
  // cannot lead from an identifier to this version.
  EXPECT_EQ(publicIdFor(VersionBit::Html5), nullptr);
  EXPECT_EQ(versionForPublicId("HTML5"), 0u);
}

}  // namespace
}  // namespace quarv
