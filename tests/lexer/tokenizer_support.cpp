#include "tokenizer_support.h"

#include <gtest/gtest.h>

#include <memory>

#include "base/text_buffer.h"
#include "charsets/encoding_names.h"
#include "charsets/input_stream.h"
#include "document/document.h"
#include "lexer/tokenizer.h"
#include "reporting/report.h"
#include "tree/node_dump.h"

namespace quarv::test {
namespace {

std::vector<std::string>* gReports = nullptr;

bool recordReport(Document*, MessageLevel level, uint32_t line, uint32_t column, const char* text) {
  if (gReports)
    gReports->push_back(std::to_string(line) + ":" + std::to_string(column) + " " +
                        levelPrefix(level) + text);
  return false;
}

}  // namespace

TokenRun tokenize(std::string_view input, LexerMode mode, std::vector<Option> options) {
  TokenRun run;
  gReports = &run.reports;
  Document* doc = createDocument();
  setReportFilter(doc, recordReport);
  for (const Option& option : options)
    EXPECT_TRUE(setOptionByName(doc, option.name, option.value)) << option.name;

  TextBuffer buffer;
  initTextBuffer(&buffer, input.data(), uint32_t(input.size()));
  InputStream* in = newBufferInputStream(streamSetupFor(doc), &buffer, Encoding::Utf8);
  setInput(doc, in);
  setLexer(doc, createLexer(doc));

  // A bound on the number of tokens turns a loop that never ends into a failure.
  const std::size_t bound = input.size() * 2 + 16;
  for (std::size_t count = 0; count < bound; ++count) {
    Node* token = readToken(doc->lexer.get(), mode);
    if (!token) break;
    if (!run.tokens.empty()) run.tokens += ' ';
    run.tokens += describeToken(&doc->tree, token);
  }
  setInput(doc, nullptr);
  closeInputStream(in);
  releaseDocument(doc);
  gReports = nullptr;
  return run;
}

}  // namespace quarv::test
