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

bool printsAsEmpty(const Document* doc, const Node* node) {
  return nodeIsEmptyElement(node) ||
         (node->kind == NodeKind::EmptyTag && !doc->printer.settings.outputXhtml);
}

void appendCopied(Document* doc, std::string_view prefix, const Node* node,
                  std::string_view suffix) {
  appendText(doc, prefix);
  printText(doc, CommentText, 0, node);
  appendText(doc, suffix);
}

// Content that keeps its white space comes out exactly as it was read: no
// line is ended, indented or broken inside it, and nothing in it offers a
// break point (the tags' own attributes aside, where white space does not
// count). The whole subtree is printed this way, as it was parsed.
void printPreserved(Document* doc, Node* node) {
  switch (node->kind) {
    case NodeKind::Text:
      printText(doc, Preformatted, 0, node);
      return;
    case NodeKind::Comment:
      appendCopied(doc, "<!--", node, "-->");
      // The newline that followed the comment was taken with it.
      if (node->lineBreak) endLine(doc, 0);
      return;
    case NodeKind::ProcessingInstruction: {
      const PrintSettings& settings = doc->printer.settings;
      appendText(doc, "<?");
      appendName(doc, node->elementName, false);
      printText(doc, Literal, 0, node);
      if (settings.outputXml || settings.outputXhtml || node->closed) appendChar(doc, '?');
      appendChar(doc, '>');
      return;
    }
    case NodeKind::CDataSection:
      appendCopied(doc, "<![CDATA[", node, "]]>");
      return;
    case NodeKind::MarkedSection:
      appendCopied(doc, "<![", node, "]>");
      return;
    case NodeKind::AspSection:
      appendCopied(doc, "<%", node, "%>");
      return;
    case NodeKind::JsteSection:
      appendCopied(doc, "<#", node, "#>");
      return;
    case NodeKind::PhpSection:
      appendCopied(doc, "<?", node, "?>");
      return;
    case NodeKind::StartTag:
    case NodeKind::EmptyTag:
      printTag(doc, Preformatted, 0, node);
      if (printsAsEmpty(doc, node)) return;
      for (Node* child = node->firstChild; child; child = child->next) printPreserved(doc, child);
      printEndTag(doc, node);
      return;
    default:
      printXmlTree(doc, Preformatted, 0, node);
      return;
  }
}

void printXmlElement(Document* doc, PrintMode mode, uint32_t indent, Node* node) {
  PrettyPrinter& printer = doc->printer;
  // Inside mixed content a line break would add a newline to the parent's
  // character data; such children stay on the line, broken only by wrapping.
  const bool inMixedContent =
      node->parent && node->parent->kind != NodeKind::Root && hasTextChild(node->parent);
  if (printsAsEmpty(doc, node)) {
    if (!inMixedContent) endLineIfAny(doc, indent);
    printTag(doc, mode, indent, node);
    return;
  }
  if (preservesWhitespace(doc, node)) {
    // The start tag begins a line at column 0, whatever the depth.
    endLineIfAny(doc, 0);
    printer.indent[0].spaces = 0;
    printPreserved(doc, node);
    return;
  }
  const bool mixed = hasTextChild(node);
  if (!inMixedContent) endLineIfAny(doc, indent);
  const uint32_t contentIndent = mixed ? indent : deeperIndent(printer.settings, indent);
  const bool ownLines = !mixed && node->firstChild;
  printTag(doc, mode, indent, node);
  if (ownLines) endLine(doc, contentIndent);
  for (Node* child = node->firstChild; child; child = child->next)
    printXmlTree(doc, mode, contentIndent, child);
  if (ownLines) endLineIfAny(doc, indent);
  printEndTag(doc, node);
}

}  // namespace

void printXmlTree(Document* doc, PrintMode mode, uint32_t indent, Node* node) {
  if (!node) return;
  switch (node->kind) {
    case NodeKind::Text:
      printText(doc, mode, indent, node);
      return;
    case NodeKind::Comment:
      endLineIfAny(doc, indent);
      printComment(doc, indent, node);
      return;
    case NodeKind::Root:
      for (Node* child = node->firstChild; child; child = child->next)
        printXmlTree(doc, mode, indent, child);
      return;
    case NodeKind::DocTypeDecl:
    case NodeKind::ProcessingInstruction:
    case NodeKind::XmlDeclaration:
    case NodeKind::CDataSection:
    case NodeKind::MarkedSection:
    case NodeKind::AspSection:
    case NodeKind::JsteSection:
    case NodeKind::PhpSection:
      printDeclarationOrSection(doc, indent, node);
      return;
    case NodeKind::StartTag:
    case NodeKind::EndTag:
    case NodeKind::EmptyTag:
      printXmlElement(doc, mode, indent, node);
      return;
    default:
      return;
  }
}

}  // namespace quarv
