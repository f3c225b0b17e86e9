#include "printer/printer.h"

#include "charsets/output_stream.h"
#include "document/document.h"

namespace quarv {
namespace {

// Stand-in for the tree printers: the input's text goes out unchanged.
void printPlainText(Document* doc) {
  if (!doc->lexer || !doc->output) return;
  for (char32_t c : doc->lexer->plainText) putChar(uint32_t(c), doc->output);
}

}  // namespace

void initPrinter(Document* doc) { doc->printer = PrettyPrinter{}; }

void freePrinter(Document* doc) { doc->printer = PrettyPrinter{}; }

void printTree(Document* doc, Node*) { printPlainText(doc); }

void printBodyOnly(Document* doc) { printPlainText(doc); }

void printXmlTree(Document* doc, Node*) { printPlainText(doc); }

void endLine(Document* doc) {
  if (!doc->output) return;
  for (unsigned char byte : doc->printer.line) putChar(byte, doc->output);
  doc->printer.line.clear();
}

}  // namespace quarv
