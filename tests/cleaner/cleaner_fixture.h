// Documents for the cleaner tests, built from markup exactly as written: the
// XML parser links the elements without any repair, then every element gets
// the HTML dictionary entry of its name, as the HTML parser would give it.
// An attribute named "_implicit" marks its element as inferred and is
// removed. Options are applied as for an HTML parse.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "dictionaries/tag_id.h"
#include "support/document_runner.h"

namespace quarv {

struct Document;
struct Node;

namespace test {

class CleanerRun {
 public:
  explicit CleanerRun(std::initializer_list<OptionSetting> options = {});

  // Replaces the document's tree by the one the markup describes.
  void build(std::string_view markup);
  Document* doc() const { return run_.doc(); }
  // The first element of the tag in document order, or null.
  Node* find(TagId id) const;
  // The children of the node (the root when null), one node a line.
  std::string tree(const Node* node = nullptr) const;
  // The body's children, one node a line.
  std::string body() const;
  // Reports made since the tree was built.
  std::vector<std::string> reports() const;

 private:
  DocumentRun run_;
  std::vector<OptionSetting> options_;
  std::size_t reportsBefore_ = 0;
};

}  // namespace test
}  // namespace quarv
