// Start and end tags, and where the line may break after a start tag.
#include "dictionaries/content_model.h"
#include "dictionaries/html5_tag_table.h"
#include "lexer/node_ops.h"
#include "printer/line_buffer.h"
#include "printer/name_output.h"
#include "printer/node_printers.h"
#include "printer/text_source.h"

namespace quarv {
namespace {

using namespace PrintModeBit;

// Walking up from an inline node through the parents of which it is the
// first child, the node where the walk stops: it has a previous sibling, or
// its parent is not inline. The last answer is remembered, so a deep nest of
// inline elements costs one step per element instead of a walk to the top.
const Node* spaceChainTop(PrettyPrinter& printer, const Node* node) {
  const Node* top = node;
  while (!top->prev && nodeIsInline(top->parent)) {
    if (top == printer.spaceChainNode) {
      top = printer.spaceChainTop;
      break;
    }
    top = top->parent;
  }
  printer.spaceChainNode = node;
  printer.spaceChainTop = top;
  return top;
}

bool textEndsWithSpace(const PrettyPrinter& printer, const Node* node) {
  const std::string_view text = nodeText(printer, node);
  return !text.empty() && (text.back() == ' ' || text.back() == '\n');
}

}  // namespace

bool followsSpace(PrettyPrinter& printer, const Node* node) {
  if (!nodeIsInline(node)) return true;
  const Node* top = spaceChainTop(printer, node);
  if (const Node* previous = top->prev) {
    if (nodeIsText(previous) && previous->textStart < previous->textEnd)
      return textEndsWithSpace(printer, previous);
    return nodeIs(previous, TagId::Br);
  }
  // The chain reaches a block: a start tag may break there, an empty
  // element (an image, say) stays glued to what the block begins with.
  return !nodeIsEmptyElement(node);
}

void printTag(PrettyPrinter& printer, PrintMode mode, uint32_t indent, Node* node) {
  const PrintSettings& settings = printer.settings;
  // svg and math names stay as stored.
  appendElementName(printer, node,
                    settings.uppercaseTags && !isForeignRoot(node) && !isForeignElement(node),
                    node->kind == NodeKind::EndTag ? "</" : "<");
  printAttributes(printer, indent, node);
  if ((settings.outputXml || settings.outputXhtml) &&
      (node->kind == NodeKind::EmptyTag || nodeIsEmptyElement(node)))
    appendText(printer, " /");
  appendChar(printer, '>');

  // HTML reads "<link/>" back as "<link>": both are laid out alike. The XML
  // layout ends lines itself: a break after a start tag would add white
  // space to the element's character data.
  const bool xmlLayout = settings.outputXml && !settings.outputXhtml;
  if (xmlLayout || (mode & Preformatted)) return;
  breakIfOverlong(printer, indent);
  if (uint64_t(indent) + printer.lineLength < settings.wrap) {
    if (mode & NoBreak) return;
    if (nodeIsInline(node) && !nodeIs(node, TagId::Br)) return;
    if (followsSpace(printer, node)) setBreakHere(printer);
  } else if ((mode & NoBreak) || nodeIs(node, TagId::Br) || followsSpace(printer, node)) {
    endLineIfAny(printer, indent);
  }
}

void printEndTag(PrettyPrinter& printer, const Node* node) {
  appendElementName(
      printer, node,
      printer.settings.uppercaseTags && !isForeignRoot(node) && !isForeignElement(node), "</", ">");
}

}  // namespace quarv
