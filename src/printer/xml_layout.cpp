#include "printer/xml_layout.h"

#include "lexer/node_ops.h"
#include "parser/parser.h"
#include "printer/char_output.h"
#include "printer/line_buffer.h"
#include "printer/node_printers.h"

namespace quarv {
namespace {

using namespace PrintModeBit;

bool hasTextChild(const Node* node) {
  for (const Node* child = node->firstChild; child; child = child->next)
    if (nodeIsText(child)) return true;
  return false;
}

bool printsAsEmpty(const PrettyPrinter& printer, const Node* node) {
  return nodeIsEmptyElement(node) ||
         (node->kind == NodeKind::EmptyTag && !printer.settings.outputXhtml);
}

void appendCopied(PrettyPrinter& printer, std::string_view prefix, const Node* node,
                  std::string_view suffix) {
  appendText(printer, prefix);
  printText(printer, CommentText, 0, node);
  appendText(printer, suffix);
}

// Content that keeps its white space comes out exactly as it was read: no
// line is ended, indented or broken inside it, and nothing in it offers a
// break point (the tags' own attributes aside, where white space does not
// count). The whole subtree is printed this way, as it was parsed.
void printPreserved(PrettyPrinter& printer, Node* node) {
  switch (node->kind) {
    case NodeKind::Text:
      printText(printer, Preformatted, 0, node);
      return;
    case NodeKind::Comment:
      appendCopied(printer, "<!--", node, "-->");
      // The newline that followed the comment was taken with it.
      if (node->lineBreak) endLine(printer, 0);
      return;
    case NodeKind::ProcessingInstruction: {
      const PrintSettings& settings = printer.settings;
      appendText(printer, "<?");
      appendName(printer, node->elementName, false);
      printText(printer, Literal, 0, node);
      if (settings.outputXml || settings.outputXhtml || node->closed) appendChar(printer, '?');
      appendChar(printer, '>');
      return;
    }
    case NodeKind::CDataSection:
      appendCopied(printer, "<![CDATA[", node, "]]>");
      return;
    case NodeKind::MarkedSection:
      appendCopied(printer, "<![", node, "]>");
      return;
    case NodeKind::AspSection:
      appendCopied(printer, "<%", node, "%>");
      return;
    case NodeKind::JsteSection:
      appendCopied(printer, "<#", node, "#>");
      return;
    case NodeKind::PhpSection:
      appendCopied(printer, "<?", node, "?>");
      return;
    case NodeKind::StartTag:
    case NodeKind::EmptyTag:
      printTag(printer, Preformatted, 0, node);
      if (printsAsEmpty(printer, node)) return;
      for (Node* child = node->firstChild; child; child = child->next)
        printPreserved(printer, child);
      printEndTag(printer, node);
      return;
    default:
      printXmlTree(printer, Preformatted, 0, node);
      return;
  }
}

void printXmlElement(PrettyPrinter& printer, PrintMode mode, uint32_t indent, Node* node) {
  // Inside mixed content a line break would add a newline to the parent's
  // character data; such children stay on the line, broken only by wrapping.
  const bool inMixedContent =
      node->parent && node->parent->kind != NodeKind::Root && hasTextChild(node->parent);
  if (printsAsEmpty(printer, node)) {
    if (!inMixedContent) endLineIfAny(printer, indent);
    printTag(printer, mode, indent, node);
    return;
  }
  if (preservesWhitespace(printer.lexer, node)) {
    // The start tag begins a line at column 0, whatever the depth.
    endLineIfAny(printer, 0);
    printer.indent[0].spaces = 0;
    printPreserved(printer, node);
    return;
  }
  const bool mixed = hasTextChild(node);
  if (!inMixedContent) endLineIfAny(printer, indent);
  const uint32_t contentIndent = mixed ? indent : deeperIndent(printer.settings, indent);
  const bool ownLines = !mixed && node->firstChild;
  printTag(printer, mode, indent, node);
  if (ownLines) endLine(printer, contentIndent);
  for (Node* child = node->firstChild; child; child = child->next)
    printXmlTree(printer, mode, contentIndent, child);
  if (ownLines) endLineIfAny(printer, indent);
  printEndTag(printer, node);
}

}  // namespace

void printXmlTree(PrettyPrinter& printer, PrintMode mode, uint32_t indent, Node* node) {
  if (!node) return;
  switch (node->kind) {
    case NodeKind::Text:
      printText(printer, mode, indent, node);
      return;
    case NodeKind::Comment:
      endLineIfAny(printer, indent);
      printComment(printer, indent, node);
      return;
    case NodeKind::Root:
      for (Node* child = node->firstChild; child; child = child->next)
        printXmlTree(printer, mode, indent, child);
      return;
    case NodeKind::DocTypeDecl:
    case NodeKind::ProcessingInstruction:
    case NodeKind::XmlDeclaration:
    case NodeKind::CDataSection:
    case NodeKind::MarkedSection:
    case NodeKind::AspSection:
    case NodeKind::JsteSection:
    case NodeKind::PhpSection:
      printDeclarationOrSection(printer, indent, node);
      return;
    case NodeKind::StartTag:
    case NodeKind::EndTag:
    case NodeKind::EmptyTag:
      printXmlElement(printer, mode, indent, node);
      return;
    default:
      return;
  }
}

}  // namespace quarv
