// A Document whose error output goes to a temporary file, so tests can read
// back exactly the bytes the message writer produced.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "document/document.h"
#include "lexer/lexer.h"
#include "quarv/quarv.h"
#include "tree/tree.h"

namespace quarv::test {

// A node that is never linked into a tree; the test keeps its name alive.
class LooseNode {
 public:
  LooseNode(NodeKind kind, std::string name, uint32_t line = 0, uint32_t column = 0)
      : name_(std::move(name)) {
    node_.kind = kind;
    node_.elementName = name_.empty() ? nullptr : name_.data();
    node_.line = line;
    setNodeColumn(nullptr, &node_, column);
  }
  LooseNode(const LooseNode&) = delete;
  LooseNode& operator=(const LooseNode&) = delete;

  Node* get() { return &node_; }

 private:
  std::string name_;
  Node node_;
};

class ReportFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    doc = createDocument();
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    path_ = ::testing::TempDir() + "quarv_report_" + info->test_suite_name() + "_" + info->name() +
            ".txt";
    file_ = setErrorFile(doc, path_.c_str());
    ASSERT_NE(file_, nullptr);
  }

  void TearDown() override {
    setInput(doc, nullptr);
    releaseDocument(doc);
    std::remove(path_.c_str());
  }

  void setOption(const char* name, const char* value) {
    ASSERT_TRUE(setOptionByName(doc, name, value)) << name << " " << value;
  }

  void useLexer(uint32_t line, uint32_t column) {
    setLexer(doc, std::make_unique<Lexer>());
    doc->lexer->line = line;
    doc->lexer->column = int32_t(column);
  }

  // Every byte written to the error output so far.
  std::string output() {
    std::fflush(file_);
    std::ifstream in(path_, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  }

  // The output as lines, each of which must end in a newline.
  std::vector<std::string> lines() {
    const std::string text = output();
    std::vector<std::string> result;
    std::size_t start = 0;
    while (start < text.size()) {
      const std::size_t end = text.find("\n", start);
      if (end == std::string::npos) {
        ADD_FAILURE() << "output does not end in a newline: " << text.substr(start);
        result.push_back(text.substr(start));
        break;
      }
      result.push_back(text.substr(start, end - start));
      start = end + 1;
    }
    return result;
  }

  Document* doc = nullptr;

 private:
  std::string path_;
  std::FILE* file_ = nullptr;
};

}  // namespace quarv::test
