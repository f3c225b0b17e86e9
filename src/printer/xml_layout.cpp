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

bool isWhiteSpaceOnly(const Document* doc, const Node* text) {
  for (char c : nodeText(doc, text))
    if (c != ' ' && c != '\n' && c != '\t' && c != '\r') return false;
  return true;
}

// Content is mixed when it holds text. White space alone that stands between
// every two other children is the indentation of element content instead:
// written as the line breaks of that layout it reads back the same, so an
// indented document keeps its layout on every pass.
bool isMixedContent(const Document* doc, const Node* node) {
  bool spaceOnly = false;
  bool adjacent = false;  // two children with no text between them
  bool afterOther = false;
  bool hasOther = false;
  for (const Node* child = node->firstChild; child; child = child->next) {
    if (nodeIsText(child)) {
      if (!isWhiteSpaceOnly(doc, child)) return true;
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

void printXmlNode(Document* doc, PrintMode mode, uint32_t indent, Node* node, bool inMixedContent);

// Inside mixed content a line break would add a newline to the parent's
// character data; such children stay on the line, broken only by wrapping.
void printXmlElement(Document* doc, PrintMode mode, uint32_t indent, Node* node,
                     bool inMixedContent) {
  PrettyPrinter& printer = doc->printer;
  if (printsAsEmpty(doc, node)) {
    if (!inMixedContent) endLineIfAny(doc, indent);
    printTag(doc, mode, indent, node);
    return;
  }
  if (preservesWhitespace(doc, node)) {
    // The start tag begins a line at column 0, whatever the depth, unless
    // that line break would be character data of mixed content.
    if (!inMixedContent) endLineIfAny(doc, 0);
    printer.indent[0].spaces = 0;
    printPreserved(doc, node);
    return;
  }
  const bool mixed = isMixedContent(doc, node);
  if (!inMixedContent) endLineIfAny(doc, indent);
  const uint32_t contentIndent = mixed ? indent : deeperIndent(printer.settings, indent);
  const bool ownLines = !mixed && node->firstChild;
  printTag(doc, mode, indent, node);
  if (ownLines) endLine(doc, contentIndent);
  for (Node* child = node->firstChild; child; child = child->next) {
    if (!mixed && nodeIsText(child)) continue;  // the line breaks stand for it
    printXmlNode(doc, mode, contentIndent, child, mixed);
  }
  if (ownLines) endLineIfAny(doc, indent);
  printEndTag(doc, node);
}

void printXmlNode(Document* doc, PrintMode mode, uint32_t indent, Node* node, bool inMixedContent) {
  switch (node->kind) {
    case NodeKind::Text:
      printText(doc, mode, indent, node);
      return;
    case NodeKind::Comment:
      // In mixed content neither a break before the comment nor indentation
      // after its own newline may be added: both would be character data.
      if (inMixedContent) {
        printPreserved(doc, node);
        return;
      }
      endLineIfAny(doc, indent);
      printComment(doc, indent, node);
      return;
    case NodeKind::Root:
      for (Node* child = node->firstChild; child; child = child->next)
        printXmlNode(doc, mode, indent, child, false);
      return;
    case NodeKind::DocTypeDecl:
    case NodeKind::ProcessingInstruction:
    case NodeKind::XmlDeclaration:
    case NodeKind::CDataSection:
    case NodeKind::MarkedSection:
    case NodeKind::AspSection:
    case NodeKind::JsteSection:
    case NodeKind::PhpSection:
      // In mixed content they stay where they are, as comments do. In
      // element content each has a line of its own, so that the white space
      // of the layout stands between every two children.
      if (inMixedContent) {
        printPreserved(doc, node);
        return;
      }
      if (node->parent && node->parent->kind != NodeKind::Root) endLineIfAny(doc, indent);
      printDeclarationOrSection(doc, indent, node);
      return;
    case NodeKind::StartTag:
    case NodeKind::EndTag:
    case NodeKind::EmptyTag:
      printXmlElement(doc, mode, indent, node, inMixedContent);
      return;
    default:
      return;
  }
}

}  // namespace

void printXmlTree(Document* doc, PrintMode mode, uint32_t indent, Node* node) {
  if (!node) return;
  const Node* parent = node->parent;
  printXmlNode(doc, mode, indent, node,
               parent && parent->kind != NodeKind::Root && isMixedContent(doc, parent));
}

}  // namespace quarv
