// svg and math subtrees in HTML output: names as stored, attributes never
// wrapped, and element-only content one child per line, which is faithful
// because white space between foreign elements is not rendered.
#include "printer/foreign_printer.h"

#include <string_view>

#include "config/option_store.h"
#include "dictionaries/html5_tag_table.h"
#include "lexer/lexer.h"
#include "lexer/node_ops.h"
#include "printer/line_buffer.h"
#include "printer/node_printers.h"
#include "printer/printer.h"
#include "printer/text_source.h"

namespace quarv {
namespace {

using namespace PrintModeBit;

// An attribute without a name is skipped. The first in the list follows a plain space; a later one
// asks markBreak first, and on false the newline of endLine takes the place of that space, so two
// attributes are separated either way.
void printForeignAttributes(PrettyPrinter& printer, uint32_t indent, Node* node) {
  const PrintSettings& settings = printer.settings;
  for (NodeAttribute* attribute = node->attributes; attribute; attribute = attribute->next) {
    if (!attribute->name) continue;
    if (attribute != node->attributes && !markBreak(printer, indent))
      endLine(printer, indent);
    else
      appendChar(printer, ' ');
    appendName(printer, attribute->name, false);
    // A missing value leaves the bare name in HTML, while XML and XHTML need one, so there the
    // name gets an empty quoted value.
    if (attribute->value)
      printAttrValue(printer, indent, attribute->value, attribute->delimiter, false, false);
    else if (settings.outputXml || settings.outputXhtml)
      printAttrValue(printer, indent, "", attribute->delimiter, false, false);
  }
}

// Text with no bytes counts as white, since the loop finds nothing against it. A no-break space is
// not in the list and makes the text content.
bool isWhiteText(const PrettyPrinter& printer, const Node* node) {
  for (const char c : nodeText(printer, node))
    if (c != ' ' && c != '\t' && c != '\n' && c != '\r' && c != '\f') return false;
  return true;
}

// Looks at direct children only and needs at least one element: an empty node, or one holding just
// a comment, gives false. printForeign asks again at each level.
bool isElementOnly(const PrettyPrinter& printer, const Node* node) {
  bool element = false;
  for (const Node* child = node->firstChild; child; child = child->next) {
    if (nodeIsText(child)) {
      if (!isWhiteText(printer, child)) return false;
    } else if (nodeIsElement(child)) {
      element = true;
    }
  }
  return element;
}

// Elements go back to printForeign, not to printTree, so the whole subtree keeps the foreign
// rules, HTML inside foreignObject included.
void printForeignChild(PrettyPrinter& printer, PrintMode mode, uint32_t indent, Node* child) {
  if (nodeIsText(child))
    printText(printer, mode, indent, child);
  else if (nodeIsElement(child))
    printForeign(printer, mode, indent, child);
  else if (child->kind == NodeKind::Comment)
    printComment(printer, indent, child);
  else if (child->kind == NodeKind::CDataSection)
    printCDataInLine(printer, 0, child);  // foreign text, whose lines are its own
  else
    printDeclarationOrSection(printer, indent, child);
}

void printForeignEndTag(PrettyPrinter& printer, const Node* node) {
  appendText(printer, "</");
  appendName(printer, node->elementName, false);
  appendChar(printer, '>');
}

}  // namespace

void printForeign(PrettyPrinter& printer, PrintMode mode, uint32_t indent, Node* node) {
  appendChar(printer, '<');
  appendName(printer, node->elementName, false);
  printForeignAttributes(printer, indent, node);
  if (!node->firstChild) {
    // A childless element written as a pair in the source stays one, as in "<g></g>", unless its
    // name is that of an HTML void element; an empty tag such as "<path/>" becomes "<path />".
    const bool isVoid = node->elementName && isHtmlVoidElementName(node->elementName);
    if (node->kind == NodeKind::EmptyTag || isVoid) {
      appendText(printer, " />");
      return;
    }
    appendChar(printer, '>');
    printForeignEndTag(printer, node);
    return;
  }
  appendChar(printer, '>');
  if (isElementOnly(printer, node) && !(mode & Preformatted)) {
    // With indent 2 and indentSpaces 2, each child starts at column 4 and the end tag returns to
    // column 2. Text children can be dropped here because isElementOnly has found them all white.
    const uint32_t contentIndent = indent + printer.settings.indentSpaces;
    for (Node* child = node->firstChild; child; child = child->next) {
      if (nodeIsText(child)) continue;
      endLineIfAny(printer, contentIndent);
      printForeignChild(printer, mode, contentIndent, child);
    }
    endLineIfAny(printer, indent);
  } else {
    // Beside real text a line break would be rendered as a space, so none is added between the
    // children here.
    for (Node* child = node->firstChild; child; child = child->next)
      printForeignChild(printer, mode, indent, child);
  }
  printForeignEndTag(printer, node);
}

}  // namespace quarv
