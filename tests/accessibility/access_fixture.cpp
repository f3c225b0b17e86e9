/*
 * Runs a parsed page or hand-built nodes through the accessibility checks and returns the findings
 * as strings that tests can compare. The constructor sets the priority and sends the error output
 * to a temporary file, parsing fills the document, and each check picks out just the reports that
 * it added itself. Hand-built nodes come from the same document's lexer, and tests attach them to
 * the tree before they check.
 */
#include "access_fixture.h"
#include "support/stage_records.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "accessibility/accessibility.h"
#include "charsets/output_stream.h"
#include "document/document.h"
#include "lexer/node_ops.h"
#include "parser/tree_ops.h"

namespace quarv::test {
namespace {

// One file for each run, even for runs alive at the same time.
std::string temporaryPath() {
  // Counts the runs of this process, so two runs inside one test get different files.
  static int runs = 0;
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = info ? std::string(info->test_suite_name()) + "_" + info->name() : "none";
  // Names of parameterised tests contain slashes, which would be read as directories in the path.
  for (char& c : name)
    if (c == '/') c = '_';
  return ::testing::TempDir() + "quarv_access_" + name + "_" + std::to_string(++runs) + ".txt";
}

}  // namespace

AccessRun::AccessRun(const char* priority, std::initializer_list<OptionSetting> options)
    : run_(options), errorPath_(temporaryPath()) {
  EXPECT_TRUE(setOptionByName(doc(), "accessibility-check", priority)) << priority;
  EXPECT_NE(setErrorFile(doc(), errorPath_.c_str()), nullptr);
}

AccessRun::~AccessRun() {
  std::remove(errorPath_.c_str());
}

void AccessRun::parsePage(std::string_view page) {
  run_.parse(page);
  run_.clean();
}

void AccessRun::parseBody(std::string_view snippet) {
  std::string page(kPageStart);
  page.append(snippet).append(kPageEnd);
  parsePage(page);
}

std::vector<std::string> AccessRun::check() {
  return check({""});
}

std::vector<std::string> AccessRun::check(std::initializer_list<std::string_view> checkpoints) {
  // Reports from parsing or from an earlier check lie below this index and are left out.
  const std::size_t before = run_.reports().size();
  runAccessibilityChecks(test::checkerOf(doc()));
  std::vector<std::string> findings;
  for (std::size_t i = before; i < run_.reports().size(); ++i) {
    const std::string& report = run_.reports()[i];
    const std::size_t level = report.find(" Access: ");
    if (level == std::string::npos) continue;
    const std::string_view text = std::string_view(report).substr(level + 9);
    for (std::string_view prefix : checkpoints) {
      if (text.starts_with(prefix)) {
        findings.push_back(report);
        // A finding that fits two of the prefixes is still listed once.
        break;
      }
    }
  }
  return findings;
}

std::string AccessRun::generalText() {
  // The file is read back through a second handle, which would miss what is still in the stream's
  // buffer.
  std::fflush(doc()->reporter.errorOutput->sink.sinkData);
  std::ifstream in(errorPath_, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

Node* AccessRun::root() const {
  return &doc()->tree.root;
}

Node* AccessRun::body() const {
  return findBody(root());
}

Node* AccessRun::element(TagId id, AttributeList attributes, uint32_t line, uint32_t column) {
  Node* node = inferElement(doc()->lexer.get(), id);
  // An empty range, so the element claims no part of the document's text.
  node->textStart = node->textEnd = 0;
  node->line = line;
  // Goes through the tree because a column too large for the node's own field is kept there.
  setNodeColumn(&doc()->tree, node, column);
  for (const auto& [name, value] : attributes) addAttribute(doc()->lexer.get(), node, name, value);
  return node;
}

Node* AccessRun::text(const char* content, uint32_t line, uint32_t column) {
  Node* node = newLiteralTextNode(doc()->lexer.get(), content);
  node->line = line;
  setNodeColumn(&doc()->tree, node, column);
  return node;
}

Node* AccessRun::add(Node* parent, std::initializer_list<Node*> children) {
  for (Node* child : children) appendChild(parent, child);
  return parent;
}

Lines bodyFindings(const char* priority, std::string_view snippet,
                   std::initializer_list<std::string_view> checkpoints) {
  // A new run for each call, so no counter or flag carries over from one snippet to the next.
  AccessRun run(priority);
  run.parseBody(snippet);
  return run.check(checkpoints);
}

std::string finding(uint32_t line, uint32_t column, std::string_view text) {
  return std::to_string(line) + ":" + std::to_string(column) + " Access: " + std::string(text);
}

}  // namespace quarv::test
