// Runs the parse stage (and optionally the clean stage) over a text and
// records the reports, for tests of the parser and the passes after it.
#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "quarv/quarv.h"

namespace quarv::test {

struct OptionSetting {
  const char* name;
  const char* value;
};

struct DocumentDeleter {
  void operator()(Document* doc) const { releaseDocument(doc); }
};
using DocumentPtr = std::unique_ptr<Document, DocumentDeleter>;

class DocumentRun {
 public:
  DocumentRun(std::initializer_list<OptionSetting> options = {});
  DocumentRun(const DocumentRun&) = delete;
  DocumentRun& operator=(const DocumentRun&) = delete;
  ~DocumentRun();

  // Parses UTF-8 text; returns the parse status.
  int parse(std::string_view text);
  int clean();
  Document* doc() const { return doc_.get(); }
  // The tree under the root, one node a line.
  std::string tree() const;
  // "line:column Level: text" of every report, shown or not.
  const std::vector<std::string>& reports() const { return reports_; }

 private:
  DocumentPtr doc_;
  std::vector<std::string> reports_;
};

}  // namespace quarv::test
