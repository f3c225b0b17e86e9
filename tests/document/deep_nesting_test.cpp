/*
 * Runs documents of extreme nesting through parsing, a tree check, cleaning and printing. What
 * matters is that every stage finishes with a non-negative status; the printed text itself is
 * discarded.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "base/large_stack.h"
#include "charsets/output_stream.h"
#include "document/document.h"
#include "parser/parser.h"
#include "support/document_runner.h"

namespace quarv {
namespace {

// Counts repeats of the opening text, not elements: "<ul><li>" opens two for each repeat, so
// 400000 in all.
constexpr int kDepth = 200000;

bool countOnly(Document*, MessageLevel, uint32_t, uint32_t, const char*) {
  return false;
}

std::string nested(const std::string& open, const std::string& text) {
  std::string input;
  input.reserve(std::size_t(kDepth) * open.size() + text.size());
  for (int i = 0; i < kDepth; ++i) input += open;
  return input + text;
}

// The whole pipeline on a document nested kDepth levels deep, on the same
// kind of thread the program runs on.
int processDeeply(const std::string& input) {
  // The lambda's result becomes the function's. The values -1, -2 and -3 tell which stage failed:
  // parsing, the tree check or cleaning.
  return runWithLargeStack([&] {
    test::DocumentRun run;
    setReportFilter(run.doc(), countOnly);
    if (run.parse(input) < 0) return -1;
    if (!checkTreeIntegrity(run.doc()->lexer.get())) return -2;
    if (run.clean() < 0) return -3;
    std::FILE* sink = std::fopen("/dev/null", "wb");
    OutputStream* out = newOutputStream(sink, Encoding::Utf8, 0);
    const int status = saveStream(run.doc(), out);
    std::fclose(sink);
    freeOutputStream(out);
    return status;
  });
}

TEST(DeepNesting, HundredsOfThousandsOfLevelsParseCleanAndPrint) {
  for (const char* open :
       {"<div>", "<blockquote>", "<b>", "<foo>", "<ul><li>", "<table><tr><td>"}) {
    SCOPED_TRACE(open);
    EXPECT_GE(processDeeply(nested(open, "deep")), 0);
  }
}

}  // namespace
}  // namespace quarv
