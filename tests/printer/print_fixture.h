// Small trees built by hand and printed to memory, for the printer tests:
// a Document with a lexer whose buffer holds the text, nodes made with the
// tree operations, and printing as the save stage does it.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "dictionaries/tag_id.h"
#include "tree/node.h"

namespace quarv {
struct Document;
}

namespace quarv::test {

struct PrintOption {
  const char* name;
  const char* value;
};

using AttributeList = std::initializer_list<std::pair<const char*, const char*>>;

class PrintFixture {
 public:
  // Options are set by name, after newline LF, then adjusted as a parse
  // would adjust them (wrap 0 becomes no wrapping, indent no sets
  // indent-spaces to 0, XHTML output implies XML output).
  explicit PrintFixture(std::initializer_list<PrintOption> options = {});
  PrintFixture(const PrintFixture&) = delete;
  PrintFixture& operator=(const PrintFixture&) = delete;
  ~PrintFixture();

  Document* doc() const { return doc_; }
  Node* root() const;

  // An element of the tag dictionary, appended to the parent.
  Node* element(Node* parent, TagId id, AttributeList attributes = {});
  // An element by name: the dictionary's entry for it, or none (XML input
  // gives every element the generic XML entry).
  Node* named(Node* parent, const char* name, AttributeList attributes = {});
  Node* text(Node* parent, std::string_view text);
  // A node of another kind whose text range holds the given text; a null
  // parent leaves it unlinked.
  Node* node(Node* parent, NodeKind kind, std::string_view text);
  // The lexer's set of versions the document can still be, which decides
  // the entity names that may be written.
  void setVersions(uint32_t versions);
  NodeAttribute* attribute(Node* element, const char* name, const char* value,
                           int32_t delimiter = '"');

  // The bytes written by the HTML layout from the root, followed by the
  // save stage's final line end.
  std::string print() const;
  std::string printBody() const;
  std::string printXml() const;
  // The bytes any walk writes, with the printer's options loaded first.
  std::string capture(const std::function<void()>& walk) const;

 private:
  Document* doc_;
};

// Runs the work on a thread whose stack holds a very deep recursion.
void runWithLargeStack(const std::function<void()>& work);

}  // namespace quarv::test
