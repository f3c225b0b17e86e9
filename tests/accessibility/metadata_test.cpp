/*
 * Pins the findings about document metadata, automatic refresh and redirect. Each case is placed
 * in the head of a fixed page, checked at a priority and filtered to those three groups, so an
 * unexpected finding from one group fails a case about another. The findings appear at priorities
 * 2 and 3 and are absent at 1.
 */
#include <gtest/gtest.h>

#include <string>

#include "access_fixture.h"
#include "lexer/node_ops.h"

namespace quarv::test {
namespace {

// The head starts at line 2, column 7.
std::string pageWithHead(std::string_view head) {
  std::string page = "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\">\n<html><head>";
  page.append(head).append("</head><body><p>x</p></body></html>\n");
  return page;
}

Lines headFindings(const char* priority, std::string_view head) {
  AccessRun run(priority);
  run.parsePage(pageWithHead(head));
  return run.check({"[13.2.", "[7.4.", "[7.5."});
}

const std::string kMissing = "[13.2.1.1]: Metadata missing.";
const std::string kRefresh = "[7.4.1.1]: remove auto-refresh.";
const std::string kRedirect = "[7.5.1.1]: remove auto-redirect.";
const std::string kMoves = "[13.2.1.3]: Metadata missing (redirect/auto-refresh).";

TEST(AccessMetadata, TheHeadNeedsMetadataFromPriorityTwo) {
  struct Case {
    const char* head;
    Lines expected;
  };
  // One source of metadata is enough: a title with text, a meta with content, even a blank one, or
  // a link element. A stylesheet link does not count, and its finding is at the link and not at
  // the head.
  const Case cases[] = {
      {"<title>Prices</title>", {}},
      {"<title></title>", {finding(2, 7, kMissing)}},
      {"<title> </title>", {finding(2, 7, kMissing)}},
      {"<title></title><meta name=\"keywords\" content=\"prices\">", {}},
      {"<title></title><meta name=\"keywords\">", {finding(2, 7, kMissing)}},
      {"<title></title><meta http-equiv=\"Content-Language\" content=\" \">", {}},
      {"<title></title><link rel=\"next\" href=\"n.html\">", {}},
      {"<title></title><link rel=\"Stylesheet\" href=\"s.css\">",
       {finding(2, 28, "[13.2.1.2]: Metadata missing (link element).")}},
  };
  for (const Case& c : cases) {
    for (const char* priority : {"2", "3"})
      EXPECT_EQ(headFindings(priority, c.head), c.expected) << priority << ": " << c.head;
    EXPECT_EQ(headFindings("1", c.head), Lines{}) << c.head;
  }
}

TEST(AccessMetadata, RefreshAndRedirectAreReportedAtTheMeta) {
  struct Case {
    const char* meta;
    Lines expected;
  };
  // An address in the content gives a redirect finding only in the row where content starts with
  // it and comes before http-equiv; a plain name attribute gives none. A refresh is reported
  // twice, as a refresh and as metadata.
  const Case cases[] = {
      {"<meta http-equiv=\"refresh\" content=\"5\">",
       {finding(2, 34, kRefresh), finding(2, 34, kMoves)}},
      {"<meta http-equiv=\"REFRESH\" content=\"0; url=http://example.org/\">",
       {finding(2, 34, kRefresh), finding(2, 34, kMoves)}},
      {"<meta content=\"http://example.org/\" http-equiv=\"Refresh\">",
       {finding(2, 34, kRedirect), finding(2, 34, kRefresh), finding(2, 34, kMoves)}},
      {"<meta name=\"home\" content=\"HTTP://example.org/\">", {}},
      {"<meta http-equiv=\"expires\" content=\"0\">", {}},
  };
  for (const Case& c : cases) {
    // The filled title keeps the general missing metadata finding out of the results.
    const std::string head = "<title>Prices</title>" + std::string(c.meta);
    for (const char* priority : {"2", "3"})
      EXPECT_EQ(headFindings(priority, head), c.expected) << priority << ": " << c.meta;
    EXPECT_EQ(headFindings("1", head), Lines{}) << c.meta;
  }
}

TEST(AccessMetadata, AnAddressWithALinkCounts) {
  for (bool linked : {true, false}) {
    AccessRun run("2");
    run.parsePage(pageWithHead("<title></title>"));
    Node* address = run.element(TagId::Address);
    // The two runs differ only in this child, so the link alone decides whether the address counts
    // as metadata.
    run.add(address, {linked ? run.element(TagId::A, {{"href", "me.html"}}) : run.text("Me")});
    // An address element is body content in HTML, so it is put into the head after parsing.
    run.add(findHead(run.root()), {address});
    EXPECT_EQ(run.check({"[13.2."}), linked ? Lines{} : Lines{finding(2, 7, kMissing)}) << linked;
  }
}

}  // namespace
}  // namespace quarv::test
