// The printer's entry points: creation and release of its state, and the
// three walks the save stage starts.
#include "printer/printer.h"

#include "charsets/output_stream.h"
#include "config/option_store.h"
#include "lexer/lexer.h"
#include "lexer/node_ops.h"
#include "printer/html_layout.h"
#include "printer/line_buffer.h"
#include "printer/print_settings.h"
#include "printer/xml_layout.h"

namespace quarv {
namespace {

// Options are read afresh and the answers kept from an earlier walk are
// dropped: the nodes they point at may be gone. The line itself carries on.
void beginWalk(PrettyPrinter& printer, const Node* start) {
  loadPrintSettings(printer);
  printer.spaceChainNode = printer.spaceChainTop = nullptr;
  printer.blockScanNode = nullptr;
  printer.openHeads = 0;
  for (const Node* ancestor = start ? start->parent : nullptr; ancestor;
       ancestor = ancestor->parent)
    if (nodeIs(ancestor, TagId::Head)) ++printer.openHeads;
}

// Each entry point writes through the stream's buffer and has handed the file
// every byte by the time it returns, so callers see the stream as unbuffered.
class BufferedOutput {
 public:
  explicit BufferedOutput(const PrettyPrinter& printer) : out_(printer.out) {
    if (out_ && out_->sink.capacity == 0)
      startBuffering(out_);
    else
      out_ = nullptr;
  }
  ~BufferedOutput() { stopBuffering(out_); }
  BufferedOutput(const BufferedOutput&) = delete;
  BufferedOutput& operator=(const BufferedOutput&) = delete;

 private:
  OutputStream* out_;
};

}  // namespace

void initPrinter(PrettyPrinter& printer) {
  printer = PrettyPrinter{};
}

void freePrinter(PrettyPrinter& printer) {
  printer = PrettyPrinter{};
}

void printTree(PrettyPrinter& printer, Node* node) {
  if (!node) return;
  const BufferedOutput buffered(printer);
  beginWalk(printer, node);
  printTree(printer, 0, 0, node);
}

void printBodyOnly(PrettyPrinter& printer) {
  Node* body = findBody(&printer.tree->root);
  if (!body) return;
  const BufferedOutput buffered(printer);
  beginWalk(printer, body->firstChild);
  for (Node* child = body->firstChild; child; child = child->next) printTree(printer, 0, 0, child);
}

void printXmlTree(PrettyPrinter& printer, Node* node) {
  if (!node) return;
  const BufferedOutput buffered(printer);
  beginWalk(printer, node);
  printXmlTree(printer, 0, 0, node);
}

void endLine(PrettyPrinter& printer) {
  const BufferedOutput buffered(printer);
  loadPrintSettings(printer);
  endLine(printer, 0);
}

}  // namespace quarv
