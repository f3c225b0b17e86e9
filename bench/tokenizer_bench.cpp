// Throughput of the tokenizer on large generated documents: ordinary markup,
// a million unclosed tags, and a tag with a million attributes. Tokens are
// freed as they come, as a parser does with the ones it discards.
#include <benchmark/benchmark.h>

#include <string>

#include "base/text_buffer.h"
#include "charsets/encoding_names.h"
#include "charsets/input_stream.h"
#include "document/document.h"
#include "lexer/node_ops.h"
#include "lexer/tokenizer.h"

namespace quarv {
namespace {

// Appends whole paragraphs of 130 bytes until the size is reached, so the result can exceed bytes
// by up to 129. The 256 spare bytes cover that without a reallocation.
std::string markupDocument(std::size_t bytes) {
  std::string text;
  text.reserve(bytes + 256);
  const std::string paragraph =
      "<p class=\"note\">Some <b>bold</b> text &amp; an entity, <a href=\"x.html\">a link</a>"
      " and more words to wrap.</p>\n<!-- a comment -->\n";
  while (text.size() < bytes) text += paragraph;
  return text;
}

std::string unclosedTags(std::size_t count) {
  std::string text;
  text.reserve(count * 3);
  for (std::size_t i = 0; i < count; ++i) text += "<b>";
  return text;
}

std::string manyAttributes(std::size_t count) {
  std::string text = "<p";
  text.reserve(count * 8);
  // Names cycle from a0 to a999, so beyond 1000 attributes they repeat: a million attributes use
  // each name 1000 times. The longest piece, " a999=1", takes 7 of the 8 bytes reserved for it.
  for (std::size_t i = 0; i < count; ++i) text += " a" + std::to_string(i % 1000) + "=1";
  text += ">";
  return text;
}

void tokenizeAll(benchmark::State& state, const std::string& input) {
  for (auto _ : state) {
    Document* doc = createDocument();
    // Both options are set before any token is read, so that reports on the malformed inputs do
    // not add output to the timing.
    setOptionInt(doc, OptionId::ShowErrors, 0);
    setOptionBool(doc, OptionId::ShowWarnings, false);
    TextBuffer buffer;
    initTextBuffer(&buffer, input.data(), uint32_t(input.size()));
    InputStream* in = newBufferInputStream(streamSetupFor(doc), &buffer, Encoding::Utf8);
    // The input is attached before the lexer is created and read. The stream refers to buffer and
    // input, which must both outlive it.
    setInput(doc, in);
    setLexer(doc, createLexer(doc));
    std::size_t tokens = 0;
    while (Node* token = readToken(doc->lexer.get(), LexerMode::CollapseSpace)) {
      // Freeing each token at once keeps memory from growing with the token count.
      freeNode(doc->lexer.get(), token);
      ++tokens;
    }
    benchmark::DoNotOptimize(tokens);
    // Detaching the stream first leaves the document without a pointer to it once it is closed.
    setInput(doc, nullptr);
    closeInputStream(in);
    releaseDocument(doc);
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(input.size()));
}

void BM_TokenizeMarkup(benchmark::State& state) {
  static const std::string input = markupDocument(std::size_t(state.range(0)) << 20);
  tokenizeAll(state, input);
}
BENCHMARK(BM_TokenizeMarkup)->Arg(5)->Arg(50)->Unit(benchmark::kMillisecond);

void BM_TokenizeUnclosedTags(benchmark::State& state) {
  // Built before the timing loop; a million tags of three bytes make 3,000,000 bytes.
  const std::string input = unclosedTags(std::size_t(state.range(0)));
  tokenizeAll(state, input);
}
BENCHMARK(BM_TokenizeUnclosedTags)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

void BM_TokenizeManyAttributes(benchmark::State& state) {
  const std::string input = manyAttributes(std::size_t(state.range(0)));
  tokenizeAll(state, input);
}
BENCHMARK(BM_TokenizeManyAttributes)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quarv
