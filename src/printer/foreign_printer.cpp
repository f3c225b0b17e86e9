// svg and math subtrees in HTML output: names as stored, attributes never
// wrapped, and element-only content one child per line, which is faithful
// because white space between foreign elements is not rendered.
#include "printer/foreign_printer.h"

#include <string_view>

#include "dictionaries/html5_tag_table.h"
#include "document/document.h"
#include "lexer/node_ops.h"
#include "printer/line_buffer.h"
#include "printer/node_printers.h"
#include "printer/text_source.h"

namespace quarv {
namespace {

using namespace PrintModeBit;

void printForeignAttributes(Document* doc, uint32_t indent, Node* node) {
  const PrintSettings& settings = doc->printer.settings;
  for (NodeAttribute* attribute = node->attributes; attribute; attribute = attribute->next) {
    if (!attribute->name) continue;
    if (attribute != node->attributes && !markBreak(doc, indent))
      endLine(doc, indent);
    else
      appendChar(doc, ' ');
    appendName(doc, attribute->name, false);
    if (attribute->value)
      printAttrValue(doc, indent, attribute->value, attribute->delimiter, false, false);
    else if (settings.outputXml || settings.outputXhtml)
      printAttrValue(doc, indent, "", attribute->delimiter, false, false);
  }
}

bool isWhiteText(const Document* doc, const Node* node) {
  for (const char c : nodeText(doc, node))
    if (c != ' ' && c != '\t' && c != '\n' && c != '\r' && c != '\f') return false;
  return true;
}

bool isElementOnly(const Document* doc, const Node* node) {
  bool element = false;
  for (const Node* child = node->firstChild; child; child = child->next) {
    if (nodeIsText(child)) {
      if (!isWhiteText(doc, child)) return false;
    } else if (nodeIsElement(child)) {
      element = true;
    }
  }
  return element;
}

void printForeignChild(Document* doc, PrintMode mode, uint32_t indent, Node* child) {
  if (nodeIsText(child))
    printText(doc, mode, indent, child);
  else if (nodeIsElement(child))
    printForeign(doc, mode, indent, child);
  else if (child->kind == NodeKind::Comment)
    printComment(doc, indent, child);
  else if (child->kind == NodeKind::CDataSection)
    printCDataInLine(doc, 0, child);  // foreign text, whose lines are its own
  else
    printDeclarationOrSection(doc, indent, child);
}

void printForeignEndTag(Document* doc, const Node* node) {
  appendText(doc, "</");
  appendName(doc, node->elementName, false);
  appendChar(doc, '>');
}

}  // namespace

void printForeign(Document* doc, PrintMode mode, uint32_t indent, Node* node) {
  appendChar(doc, '<');
  appendName(doc, node->elementName, false);
  printForeignAttributes(doc, indent, node);
  if (!node->firstChild) {
    const bool isVoid = node->elementName && isHtmlVoidElementName(node->elementName);
    if (node->kind == NodeKind::EmptyTag || isVoid) {
      appendText(doc, " />");
      return;
    }
    appendChar(doc, '>');
    printForeignEndTag(doc, node);
    return;
  }
  appendChar(doc, '>');
  if (isElementOnly(doc, node) && !(mode & Preformatted)) {
    const uint32_t contentIndent = indent + doc->printer.settings.indentSpaces;
    for (Node* child = node->firstChild; child; child = child->next) {
      if (nodeIsText(child)) continue;
      endLineIfAny(doc, contentIndent);
      printForeignChild(doc, mode, contentIndent, child);
    }
    endLineIfAny(doc, indent);
  } else {
    for (Node* child = node->firstChild; child; child = child->next)
      printForeignChild(doc, mode, indent, child);
  }
  printForeignEndTag(doc, node);
}

}  // namespace quarv
