/*
 * Runs one text through a new document, stream and lexer and turns what comes out into strings
 * that tests can compare. Both entry points end in tokenizeIn; the UTF-16 one converts its input
 * first. Tokens and positions are collected in the read loop, while reports arrive through a
 * filter callback that has no argument for the run and so finds the run's list through gReports.
 * Because that pointer is shared, runs must not overlap.
 */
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
#include "tree/tree.h"

namespace quarv::test {
namespace {

// Points at the report list of the run in progress and is null between runs, when a report is
// dropped.
std::vector<std::string>* gReports = nullptr;

bool recordReport(Document*, MessageLevel level, uint32_t line, uint32_t column, const char* text) {
  if (gReports)
    gReports->push_back(std::to_string(line) + ":" + std::to_string(column) + " " +
                        levelPrefix(level) + text);
  return false;
}

// UTF-16LE bytes of valid UTF-8 text.
std::string utf16FromUtf8(std::string_view utf8) {
  std::string units;
  auto put = [&units](uint32_t unit) {
    units.push_back(char(unit & 0xFF));
    units.push_back(char(unit >> 8));
  };
  for (std::size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    // Keeps the payload bits of the lead byte: 0xE2 has length 3, so 0x7F >> 3 = 0x0F leaves 2,
    // and the bytes 0x82 and 0xAC bring it to U+20AC.
    uint32_t c = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) c = c << 6 | (utf8[i + k] & 0x3F);
    i += length;
    if (c < 0x10000) {
      put(c);
    } else {
      // Surrogate pair: U+1F600 less 0x10000 is 0xF600, giving 0xD83D and then 0xDE00.
      put(0xD800 + ((c - 0x10000) >> 10));
      put(0xDC00 + ((c - 0x10000) & 0x3FF));
    }
  }
  return units;
}

TokenRun tokenizeIn(std::string_view input, Encoding encoding, LexerMode mode,
                    const std::vector<Option>& options) {
  TokenRun run;
  gReports = &run.reports;
  Document* doc = createDocument();
  setReportFilter(doc, recordReport);
  for (const Option& option : options)
    EXPECT_TRUE(setOptionByName(doc, option.name, option.value)) << option.name;

  TextBuffer buffer;
  initTextBuffer(&buffer, input.data(), uint32_t(input.size()));
  InputStream* in = newBufferInputStream(streamSetupFor(doc), &buffer, encoding);
  setInput(doc, in);
  setLexer(doc, createLexer(doc));

  // A bound on the number of tokens turns a loop that never ends into a failure.
  const std::size_t bound = input.size() * 2 + 16;
  for (std::size_t count = 0; count < bound; ++count) {
    Node* token = readToken(doc->lexer.get(), mode);
    if (!token) break;
    if (!run.tokens.empty()) run.tokens += ' ';
    run.tokens += describeToken(&doc->tree, token);
    if (!run.positions.empty()) run.positions += ' ';
    run.positions +=
        std::to_string(token->line) + ":" + std::to_string(nodeColumn(&doc->tree, token));
  }
  setInput(doc, nullptr);
  closeInputStream(in);
  releaseDocument(doc);
  gReports = nullptr;
  return run;
}

}  // namespace

TokenRun tokenize(std::string_view input, LexerMode mode, std::vector<Option> options) {
  return tokenizeIn(input, Encoding::Utf8, mode, options);
}

TokenRun tokenizeAsUtf16(std::string_view input, LexerMode mode, std::vector<Option> options) {
  return tokenizeIn(utf16FromUtf8(input), Encoding::Utf16le, mode, options);
}

}  // namespace quarv::test
