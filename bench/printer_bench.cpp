// Throughput of the pretty printer on large trees built directly (so that
// only printing is measured): ordinary pages with and without indentation,
// XML, style, script and comments, one very long line of words, one very
// long word and one very long attribute value. Output goes to the null
// device; MB/s count output bytes.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <string_view>

#include "charsets/output_stream.h"
#include "config/option_snapshot.h"
#include "config/option_store.h"
#include "document/document.h"
#include "lexer/node_ops.h"
#include "parser/tree_ops.h"
#include "printer/printer.h"
#include "quarv/quarv.h"

namespace quarv {
namespace {

// Reads doc->output at the time of the call, so it belongs inside printTo's walk or its endLine
// call, while the stream is attached.
PrettyPrinter& printerOf(Document* doc) {
  return printerFor(doc, doc->output);
}

// Owns a document and fills its tree by hand, bypassing the parser. Each builder method appends
// its node as the last child, so the order of calls is the document order. The nodes belong to the
// document and must not be used after the Tree is gone.
class Tree {
 public:
  explicit Tree(std::initializer_list<std::pair<const char*, const char*>> options)
      : doc_(createDocument()) {
    // All options are applied before adjustOptions, so it works on the complete set, and the lexer
    // that the builder methods need is created last.
    for (const auto& [name, value] : options) (void)setOptionByName(doc_, name, value);
    adjustOptions(optionsOf(doc_));
    setLexer(doc_, createLexer(doc_));
  }
  // A copy would release the same document twice.
  Tree(const Tree&) = delete;
  Tree& operator=(const Tree&) = delete;
  ~Tree() { releaseDocument(doc_); }

  Document* doc() const { return doc_; }
  Node* root() const { return &doc_->tree.root; }

  Node* element(Node* parent, TagId id) {
    Node* node = inferElement(doc_->lexer.get(), id);
    appendChild(parent, node);
    return node;
  }
  // For elements known by name rather than TagId, as in XML. The name is stored before
  // assignTagDef runs, because the definition is looked up for the finished node.
  Node* named(Node* parent, const char* name) {
    Node* node = newNode(doc_->lexer.get());
    node->kind = NodeKind::StartTag;
    node->elementName = copyDocumentString(doc_->lexer.get(), name);
    assignTagDef(&doc_->tagDictionary, node, getOptionBool(doc_, OptionId::InputXml),
                 doc_->lexer && doc_->lexer->inForeign);
    appendChild(parent, node);
    return node;
  }
  // Also builds comments, through kind. The content goes to the end of the tree's shared text and
  // the node keeps only its offsets: with 10 bytes already there, "bold" gets textStart 10 and
  // textEnd 14. Offsets stay valid when the shared text grows and moves.
  Node* text(Node* parent, std::string_view content, NodeKind kind = NodeKind::Text) {
    Lexer* lexer = doc_->lexer.get();
    Node* node = newNode(lexer);
    node->kind = kind;
    node->textStart = lexer->tree->textSize();
    lexer->tree->text.append(content);
    node->textEnd = lexer->tree->textSize();
    appendChild(parent, node);
    return node;
  }
  void attribute(Node* node, const char* name, const char* value) {
    addAttribute(doc_->lexer.get(), node, name, value);
  }

 private:
  Document* doc_;
};

using Walk = std::function<void(Document*)>;

void printHtml(Document* doc) {
  printTree(printerOf(doc), &doc->tree.root);
}
void printXml(Document* doc) {
  printXmlTree(printerOf(doc), &doc->tree.root);
}

// Prints one complete pass to file, which stays open for the next. The stream is attached before
// the walk because printerOf reads it, and endLine must run while it is still attached to finish
// the last line. The document's pointer is cleared before the stream is freed, so it never
// dangles.
void printTo(std::FILE* file, Document* doc, const Walk& walk) {
  OutputStream* out = newOutputStream(file, getOptionEncoding(doc, OptionId::OutputEncoding),
                                      int(getOptionInt(doc, OptionId::Newline)));
  doc->output = out;
  walk(doc);
  endLine(printerOf(doc));
  doc->output = nullptr;
  std::fflush(file);
  freeOutputStream(out);
}

// Prints once into memory just to count the bytes. open_memstream brings bytes and size up to date
// on a flush or close, so size is read after fclose, and the buffer is then the caller's to free.
std::size_t outputSize(Document* doc, const Walk& walk) {
  char* bytes = nullptr;
  std::size_t size = 0;
  std::FILE* file = open_memstream(&bytes, &size);
  printTo(file, doc, walk);
  std::fclose(file);
  std::free(bytes);
  return size;
}

// The sizing pass runs before the timing loop and is not measured. Its size is multiplied by the
// iterations, which relies on each pass over the unchanged tree printing the same bytes.
void measure(benchmark::State& state, Document* doc, const Walk& walk) {
  const std::size_t size = outputSize(doc, walk);
  std::FILE* sink = std::fopen("/dev/null", "wb");
  for (auto _ : state) printTo(sink, doc, walk);
  std::fclose(sink);
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(size));
  state.counters["output_MB"] = double(size) / (1 << 20);
}

// About 1 KB of output per section.
void addSection(Tree& tree, Node* body) {
  Node* div = tree.element(body, TagId::Div);
  tree.attribute(div, "class", "section");
  tree.text(tree.element(div, TagId::H2), "A heading for the section");
  Node* p = tree.element(div, TagId::P);
  tree.text(p, "Some text with a ");
  Node* b = tree.element(p, TagId::B);
  tree.text(b, "bold");
  // The accented letter and the bare ampersand give the printer characters beyond plain ASCII
  // letters to handle, in text that sits between inline elements.
  tree.text(p, " word, a caf\u00E9 & an entity, ");
  Node* a = tree.element(p, TagId::A);
  tree.attribute(a, "href", "http://example.org/some/page.html?x=1&y=2");
  tree.attribute(a, "title", "A link title");
  tree.text(a, "a link");
  tree.text(p,
            " and more words, enough of them to wrap the line at least once or twice, "
            "because paragraphs are usually longer than one line of sixty-eight characters.");
  Node* ul = tree.element(div, TagId::Ul);
  for (const char* item : {"first item", "second item", "third item"})
    tree.text(tree.element(ul, TagId::Li), item);
  // The row hangs directly from the table: with no parser involved, the tree is printed exactly as
  // built here.
  Node* tr = tree.element(tree.element(div, TagId::Table), TagId::Tr);
  for (const char* cell : {"one", "two", "three"}) tree.text(tree.element(tr, TagId::Td), cell);
  tree.text(tree.element(div, TagId::Pre), "  preformatted   text\n    keeps its   spaces");
}

void pageBenchmark(benchmark::State& state, const char* indent) {
  // Pinning the newline keeps the output size independent of the platform's line ending.
  Tree tree({{"indent", indent}, {"newline", "LF"}});
  Node* html = tree.element(tree.root(), TagId::Html);
  tree.text(tree.element(tree.element(html, TagId::Head), TagId::Title), "Benchmark");
  Node* body = tree.element(html, TagId::Body);
  // At about 1 KB a section, the 30000 sections registered below make roughly 30 MB of output.
  for (int64_t i = 0; i < state.range(0); ++i) addSection(tree, body);
  measure(state, tree.doc(), printHtml);
}

void BM_PrintPage(benchmark::State& state) {
  pageBenchmark(state, "no");
}
BENCHMARK(BM_PrintPage)->Arg(30000)->Unit(benchmark::kMillisecond);

void BM_PrintPageIndented(benchmark::State& state) {
  pageBenchmark(state, "auto");
}
BENCHMARK(BM_PrintPageIndented)->Arg(30000)->Unit(benchmark::kMillisecond);

// Style and script content and comments, which are copied as they stand:
// quotes, brackets and ampersands included.
void BM_PrintScriptAndComments(benchmark::State& state) {
  Tree tree({{"indent", "auto"}, {"newline", "LF"}});
  Node* html = tree.element(tree.root(), TagId::Html);
  Node* head = tree.element(html, TagId::Head);
  Node* body = tree.element(html, TagId::Body);
  std::string style, script;
  for (int64_t i = 0; i < state.range(0); ++i) {
    // Style and script are gathered in strings and added after the loop, so each becomes one huge
    // text node, while every comment is a node of its own.
    style += "  p > a[href=\"x\"] { color: #123; margin: 0 1px; }\n";
    script += "  if (a < b && c > \"d\") { x['e'] = \"<b>\" + y; }\n";
    tree.text(body, " a comment <with> \"markup\" & more ", NodeKind::Comment);
  }
  tree.text(tree.element(head, TagId::Style), style);
  tree.text(tree.element(head, TagId::Script), script);
  measure(state, tree.doc(), printHtml);
}
BENCHMARK(BM_PrintScriptAndComments)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_PrintXml(benchmark::State& state) {
  // The input-xml option matters even without parsing, because named() passes it to assignTagDef.
  Tree tree({{"input-xml", "yes"}, {"indent", "yes"}, {"newline", "LF"}});
  Node* doc = tree.named(tree.root(), "catalog");
  for (int64_t i = 0; i < state.range(0); ++i) {
    Node* entry = tree.named(doc, "entry");
    tree.attribute(entry, "id", "e1");
    tree.text(tree.named(entry, "name"), "An entry name");
    tree.text(tree.named(entry, "description"),
              "A description with <markup> & characters, long enough to be wrapped.");
    Node* code = tree.named(entry, "code");
    // Marks the element's white space as significant, so the runs of spaces and the newline in its
    // text are to be kept.
    tree.attribute(code, "xml:space", "preserve");
    tree.text(code, "  keep   this\n    as it is");
  }
  measure(state, tree.doc(), printXml);
}
BENCHMARK(BM_PrintXml)->Arg(100000)->Unit(benchmark::kMillisecond);

// One paragraph of 20 MB: words that wrap, or with wrap 0 a single line.
void longLineBenchmark(benchmark::State& state, const char* wrap, bool spaces) {
  Tree tree({{"wrap", wrap}, {"newline", "LF"}});
  std::string text;
  // Text is added in whole pieces until it reaches 20,971,520 bytes. Without spaces the pieces
  // join into a single word that offers no place to wrap.
  text.reserve(20 << 20);
  while (text.size() < (20u << 20)) text += spaces ? "lorem ipsum dolor " : "loremipsumdolor";
  tree.text(tree.element(tree.root(), TagId::P), text);
  measure(state, tree.doc(), printHtml);
}

void BM_PrintLongWrappedText(benchmark::State& state) {
  longLineBenchmark(state, "68", true);
}
BENCHMARK(BM_PrintLongWrappedText)->Unit(benchmark::kMillisecond);

void BM_PrintLongUnwrappedLine(benchmark::State& state) {
  longLineBenchmark(state, "0", true);
}
BENCHMARK(BM_PrintLongUnwrappedLine)->Unit(benchmark::kMillisecond);

void BM_PrintLongWord(benchmark::State& state) {
  longLineBenchmark(state, "68", false);
}
BENCHMARK(BM_PrintLongWord)->Unit(benchmark::kMillisecond);

// A 10 MB attribute value with spaces, broken inside or not.
void attributeBenchmark(benchmark::State& state, const char* wrapAttributes) {
  Tree tree({{"wrap-attributes", wrapAttributes}, {"newline", "LF"}});
  std::string value;
  // The value is built before the timing loop and, being passed as a C string, must contain no
  // NUL.
  value.reserve(10 << 20);
  while (value.size() < (10u << 20)) value += "some words of a title ";
  Node* a = tree.element(tree.element(tree.root(), TagId::P), TagId::A);
  tree.attribute(a, "title", value.c_str());
  tree.text(a, "link");
  measure(state, tree.doc(), printHtml);
}

void BM_PrintLongAttribute(benchmark::State& state) {
  attributeBenchmark(state, "no");
}
BENCHMARK(BM_PrintLongAttribute)->Unit(benchmark::kMillisecond);

void BM_PrintLongWrappedAttribute(benchmark::State& state) {
  attributeBenchmark(state, "yes");
}
BENCHMARK(BM_PrintLongWrappedAttribute)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quarv
