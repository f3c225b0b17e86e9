#include "parser/parser.h"

#include "charsets/input_stream.h"
#include "document/document.h"

namespace quarv {
namespace {

// Until the tokenizer and parse routines exist the whole input is kept as
// one text, so the pipeline runs from input to output.
void keepInputAsText(Document* doc) {
  if (!doc->lexer || !doc->input) return;
  for (int32_t c = readChar(doc->input); c != -1; c = readChar(doc->input))
    doc->lexer->plainText.push_back(char32_t(c));
}

bool linksAgree(const Node* parent) {
  const Node* previous = nullptr;
  for (const Node* child = parent->firstChild; child; child = child->next) {
    if (child->parent != parent || child->prev != previous) return false;
    previous = child;
  }
  return parent->lastChild == previous;
}

}  // namespace

void parseDocument(Document* doc) { keepInputAsText(doc); }

void parseXmlDocument(Document* doc) { keepInputAsText(doc); }

// Walks the tree without recursion so that deep nesting cannot exhaust the stack.
bool checkTreeIntegrity(const Document* doc) {
  const Node* node = &doc->root;
  while (node) {
    if (!linksAgree(node)) return false;
    if (node->firstChild) {
      node = node->firstChild;
      continue;
    }
    while (node && node != &doc->root && !node->next) node = node->parent;
    if (!node || node == &doc->root) break;
    node = node->next;
  }
  return true;
}

void dropEmptyElements(Document*) {}

}  // namespace quarv
