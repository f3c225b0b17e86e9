// A document for accessibility tests: a page parsed and cleaned as the
// pipeline would, or a tree built by hand, checked at one priority. The
// findings are kept as "line:column Access: text"; the general text (the
// banner, the table help) is read back from the error output.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "dictionaries/tag_id.h"
#include "support/document_runner.h"

namespace quarv {
struct Node;
}

namespace quarv::test {

// The page around parseBody's snippet, which starts on line 3, column 1.
inline constexpr std::string_view kPageStart =
    "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">\n"
    "<html lang=\"en\"><head><title>Test page</title></head><body>\n";
inline constexpr std::string_view kPageEnd = "\n</body></html>\n";

using AttributeList = std::initializer_list<std::pair<const char*, const char*>>;

class AccessRun {
 public:
  // priority: the accessibility-check value; options: any others.
  explicit AccessRun(const char* priority, std::initializer_list<OptionSetting> options = {});
  ~AccessRun();
  AccessRun(const AccessRun&) = delete;
  AccessRun& operator=(const AccessRun&) = delete;

  // Parses and cleans the whole page.
  void parsePage(std::string_view page);
  // Parses and cleans kPageStart, the snippet and kPageEnd.
  void parseBody(std::string_view snippet);

  // Runs the checks and returns the findings, all of them or those whose
  // text starts with one of the checkpoint prefixes (such as "[1.1.1.").
  std::vector<std::string> check();
  std::vector<std::string> check(std::initializer_list<std::string_view> checkpoints);

  // Everything written to the error output that is not a finding.
  std::string generalText();

  Document* doc() const { return run_.doc(); }
  Node* root() const;
  Node* body() const;

  // Hand-built nodes, placed at the given position; null values are
  // attributes written without one.
  Node* element(TagId id, AttributeList attributes = {}, uint32_t line = 9, uint32_t column = 1);
  Node* text(const char* content, uint32_t line = 9, uint32_t column = 1);
  // Appends the children to the parent in order; returns the parent.
  Node* add(Node* parent, std::initializer_list<Node*> children);

 private:
  DocumentRun run_;
  std::string errorPath_;
};

using Lines = std::vector<std::string>;

// The findings of parseBody(snippet) at the priority, kept by checkpoints.
Lines bodyFindings(const char* priority, std::string_view snippet,
                   std::initializer_list<std::string_view> checkpoints);

// One finding as the runner records it.
std::string finding(uint32_t line, uint32_t column, std::string_view text);

}  // namespace quarv::test
