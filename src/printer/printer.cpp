// The printer's entry points: creation and release of its state, and the
// three walks the save stage starts.
#include "printer/printer.h"

#include "document/document.h"
#include "lexer/node_ops.h"
#include "printer/html_layout.h"
#include "printer/line_buffer.h"
#include "printer/print_settings.h"
#include "printer/xml_layout.h"

namespace quarv {
namespace {

// Options are read afresh and the answers kept from an earlier walk are
// dropped: the nodes they point at may be gone. The line itself carries on.
void beginWalk(Document* doc, const Node* start) {
  loadPrintSettings(doc);
  PrettyPrinter& printer = doc->printer;
  printer.spaceChainNode = printer.spaceChainTop = nullptr;
  printer.blockScanNode = nullptr;
  printer.openHeads = 0;
  for (const Node* ancestor = start ? start->parent : nullptr; ancestor;
       ancestor = ancestor->parent)
    if (nodeIs(ancestor, TagId::Head)) ++printer.openHeads;
}

}  // namespace

void initPrinter(Document* doc) {
  doc->printer = PrettyPrinter{};
}

void freePrinter(Document* doc) {
  doc->printer = PrettyPrinter{};
}

void printTree(Document* doc, Node* node) {
  if (!doc || !node) return;
  beginWalk(doc, node);
  printTree(doc, 0, 0, node);
}

void printBodyOnly(Document* doc) {
  if (!doc) return;
  Node* body = findBody(&doc->tree.root);
  if (!body) return;
  beginWalk(doc, body->firstChild);
  for (Node* child = body->firstChild; child; child = child->next) printTree(doc, 0, 0, child);
}

void printXmlTree(Document* doc, Node* node) {
  if (!doc || !node) return;
  beginWalk(doc, node);
  printXmlTree(doc, 0, 0, node);
}

void endLine(Document* doc) {
  if (!doc) return;
  loadPrintSettings(doc);
  endLine(doc, 0);
}

}  // namespace quarv
