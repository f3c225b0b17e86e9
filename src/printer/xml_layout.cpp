#include "printer/xml_layout.h"

#include "lexer/node_ops.h"
#include "parser/parser.h"
#include "printer/char_output.h"
#include "printer/line_buffer.h"
#include "printer/node_printers.h"
#include "printer/text_source.h"

namespace quarv {
namespace {

using namespace PrintModeBit;

bool isWhiteSpaceOnly(const PrettyPrinter& printer, const Node* text) {
  for (char c : nodeText(printer, text))
    if (c != ' ' && c != '\n' && c != '\t' && c != '\r') return false;
  return true;
}

// Content is mixed when it holds text. White space alone that stands between
// every two other children is the indentation of element content instead:
// written as the line breaks of that layout it reads back the same, so an
// indented document keeps its layout on every pass.
bool isMixedContent(const PrettyPrinter& printer, const Node* node) {
  bool spaceOnly = false;
  bool adjacent = false;  // two children with no text between them
  bool afterOther = false;
  bool hasOther = false;
  for (const Node* child = node->firstChild; child; child = child->next) {
    if (nodeIsText(child)) {
      if (!isWhiteSpaceOnly(printer, child)) return true;
      spaceOnly = true;
      afterOther = false;
    } else {
      adjacent = adjacent || afterOther;
      hasOther = true;
      // A comment takes the newline that follows it.
      afterOther = !(child->kind == NodeKind::Comment && child->lineBreak);
    }
  }
  return spaceOnly && (adjacent || !hasOther);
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

void printXmlNode(PrettyPrinter& printer, PrintMode mode, uint32_t indent, Node* node,
                  bool inMixedContent);

// Inside mixed content a line break would add a newline to the parent's
// character data; such children stay on the line, broken only by wrapping.
void printXmlElement(PrettyPrinter& printer, PrintMode mode, uint32_t indent, Node* node,
                     bool inMixedContent) {
  if (printsAsEmpty(printer, node)) {
    if (!inMixedContent) endLineIfAny(printer, indent);
    printTag(printer, mode, indent, node);
    return;
  }
  if (preservesWhitespace(printer.lexer, node)) {
    // The start tag begins a line at column 0, whatever the depth, unless
    // that line break would be character data of mixed content.
    if (!inMixedContent) endLineIfAny(printer, 0);
    printer.indent[0].spaces = 0;
    printPreserved(printer, node);
    return;
  }
  const bool mixed = isMixedContent(printer, node);
  if (!inMixedContent) endLineIfAny(printer, indent);
  const uint32_t contentIndent = mixed ? indent : deeperIndent(printer.settings, indent);
  const bool ownLines = !mixed && node->firstChild;
  printTag(printer, mode, indent, node);
  if (ownLines) endLine(printer, contentIndent);
  for (Node* child = node->firstChild; child; child = child->next) {
    if (!mixed && nodeIsText(child)) continue;  // the line breaks stand for it
    printXmlNode(printer, mode, contentIndent, child, mixed);
  }
  if (ownLines) endLineIfAny(printer, indent);
  printEndTag(printer, node);
}

void printXmlNode(PrettyPrinter& printer, PrintMode mode, uint32_t indent, Node* node,
                  bool inMixedContent) {
  switch (node->kind) {
    case NodeKind::Text:
      printText(printer, mode, indent, node);
      return;
    case NodeKind::Comment:
      // In mixed content neither a break before the comment nor indentation
      // after its own newline may be added: both would be character data.
      if (inMixedContent) {
        printPreserved(printer, node);
        return;
      }
      endLineIfAny(printer, indent);
      printComment(printer, indent, node);
      return;
    case NodeKind::Root:
      for (Node* child = node->firstChild; child; child = child->next)
        printXmlNode(printer, mode, indent, child, false);
      return;
    case NodeKind::DocTypeDecl:
    case NodeKind::XmlDeclaration:
      // Declarations have no copied form: in mixed content they only stay on
      // the line.
      if (!inMixedContent && node->parent && node->parent->kind != NodeKind::Root)
        endLineIfAny(printer, indent);
      printDeclarationOrSection(printer, indent, node);
      return;
    case NodeKind::ProcessingInstruction:
    case NodeKind::CDataSection:
    case NodeKind::MarkedSection:
    case NodeKind::AspSection:
    case NodeKind::JsteSection:
    case NodeKind::PhpSection:
      // In mixed content they stay where they are, as comments do. In
      // element content each has a line of its own, so that the white space
      // of the layout stands between every two children.
      if (inMixedContent) {
        printPreserved(printer, node);
        return;
      }
      if (node->parent && node->parent->kind != NodeKind::Root) endLineIfAny(printer, indent);
      printDeclarationOrSection(printer, indent, node);
      return;
    case NodeKind::StartTag:
    case NodeKind::EndTag:
    case NodeKind::EmptyTag:
      printXmlElement(printer, mode, indent, node, inMixedContent);
      return;
    default:
      return;
  }
}

}  // namespace

void printXmlTree(PrettyPrinter& printer, PrintMode mode, uint32_t indent, Node* node) {
  if (!node) return;
  const Node* parent = node->parent;
  printXmlNode(printer, mode, indent, node,
               parent && parent->kind != NodeKind::Root && isMixedContent(printer, parent));
}

}  // namespace quarv
