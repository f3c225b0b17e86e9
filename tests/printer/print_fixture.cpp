/*
 * Builds small node trees inside a document and prints them into memory. The constructor sets the
 * options, adjusts them and gives the document a lexer; the builder methods then take nodes from
 * that lexer, append text to its shared buffer and link the nodes under a parent. The print
 * methods hand their tree walk to capture(), which points the document at a temporary stream for
 * the length of the walk and returns the bytes.
 */
#include "print_fixture.h"
#include "support/stage_records.h"

#include <gtest/gtest.h>

#include <pthread.h>

#include <cstdio>
#include <cstdlib>

#include "charsets/output_stream.h"
#include "config/option_snapshot.h"
#include "config/option_store.h"
#include "dictionaries/tag_dictionary.h"
#include "document/document.h"
#include "lexer/lexer.h"
#include "lexer/node_ops.h"
#include "parser/tree_ops.h"
#include "printer/print_settings.h"
#include "printer/printer.h"
#include "quarv/quarv.h"

namespace quarv::test {

PrintFixture::PrintFixture(std::initializer_list<PrintOption> options) : doc_(createDocument()) {
  // Set first so that a newline entry in the list can still replace it. With LF the expected
  // strings can end their lines in a plain \n.
  EXPECT_TRUE(setOptionByName(doc_, "newline", "LF"));
  for (const PrintOption& option : options)
    EXPECT_TRUE(setOptionByName(doc_, option.name, option.value)) << option.name;
  adjustOptions(optionsOf(doc_));
  setLexer(doc_, createLexer(doc_));
}

PrintFixture::~PrintFixture() {
  releaseDocument(doc_);
}

Node* PrintFixture::root() const {
  return &doc_->tree.root;
}

Node* PrintFixture::element(Node* parent, TagId id, AttributeList attributes) {
  Node* node = inferElement(doc_->lexer.get(), id);
  // Clearing the flag makes the inferred node count as one written in the source.
  node->implicit = false;
  for (const auto& [name, value] : attributes) addAttribute(doc_->lexer.get(), node, name, value);
  appendChild(parent, node);
  return node;
}

Node* PrintFixture::named(Node* parent, const char* name, AttributeList attributes) {
  Node* node = newNode(doc_->lexer.get());
  node->kind = NodeKind::StartTag;
  node->elementName = copyDocumentString(doc_->lexer.get(), name);
  // The name has to be in place before this call, which finds the node's dictionary entry.
  assignTagDef(&doc_->tagDictionary, node, getOptionBool(doc_, OptionId::InputXml),
               doc_->lexer && doc_->lexer->inForeign);
  for (const auto& [attributeName, value] : attributes)
    addAttribute(doc_->lexer.get(), node, attributeName, value);
  appendChild(parent, node);
  return node;
}

Node* PrintFixture::text(Node* parent, std::string_view content) {
  return node(parent, NodeKind::Text, content);
}

Node* PrintFixture::node(Node* parent, NodeKind kind, std::string_view content) {
  Lexer* lexer = doc_->lexer.get();
  Node* node = newNode(lexer);
  node->kind = kind;
  // The range is a pair of offsets into the shared buffer, end exclusive: with 5 bytes already
  // there, "abc" gets 5 to 8.
  node->textStart = lexer->tree->textSize();
  lexer->tree->text.append(content);
  node->textEnd = lexer->tree->textSize();
  if (parent) appendChild(parent, node);
  return node;
}

void PrintFixture::setVersions(uint32_t versions) {
  doc_->lexer->versions = versions;
}

NodeAttribute* PrintFixture::attribute(Node* element, const char* name, const char* value,
                                       int32_t delimiter) {
  NodeAttribute* attribute = addAttribute(doc_->lexer.get(), element, name, value);
  attribute->delimiter = delimiter;
  return attribute;
}

std::string PrintFixture::capture(const std::function<void()>& walk) const {
  char* bytes = nullptr;
  std::size_t size = 0;
  std::FILE* file = open_memstream(&bytes, &size);
  OutputStream* out = newOutputStream(file, getOptionEncoding(doc_, OptionId::OutputEncoding),
                                      int(getOptionInt(doc_, OptionId::Newline)));
  doc_->output = out;
  loadPrintSettings(test::printerOf(doc_));
  walk();
  doc_->output = nullptr;
  // open_memstream brings bytes and size up to date only on a flush or close, so the file is
  // closed before they are read. The buffer then belongs to the caller, hence the free() below.
  std::fclose(file);
  freeOutputStream(out);
  std::string result(bytes, size);
  std::free(bytes);
  return result;
}

std::string PrintFixture::print() const {
  return capture([this] {
    printTree(test::printerOf(doc_), &doc_->tree.root);
    endLine(test::printerOf(doc_));
  });
}

std::string PrintFixture::printBody() const {
  return capture([this] {
    printBodyOnly(test::printerOf(doc_));
    endLine(test::printerOf(doc_));
  });
}

std::string PrintFixture::printXml() const {
  return capture([this] {
    printXmlTree(test::printerOf(doc_), &doc_->tree.root);
    endLine(test::printerOf(doc_));
  });
}

void runWithLargeStack(const std::function<void()>& work) {
  pthread_attr_t attributes;
  pthread_attr_init(&attributes);
  // 1 << 30 bytes is 1 GiB of stack.
  pthread_attr_setstacksize(&attributes, std::size_t(1) << 30);
  pthread_t thread;
  auto call = [](void* argument) -> void* {
    (*static_cast<const std::function<void()>*>(argument))();
    return nullptr;
  };
  // The thread receives the address of the caller's function object, which stays valid because the
  // join below waits for the thread to end. The cast only satisfies the void* parameter; the
  // lambda restores the const.
  pthread_create(&thread, &attributes, call, const_cast<std::function<void()>*>(&work));
  pthread_join(thread, nullptr);
  pthread_attr_destroy(&attributes);
}

}  // namespace quarv::test
