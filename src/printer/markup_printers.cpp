// Comments, the DOCTYPE, processing instructions, the XML declaration, and
// the CDATA, marked, ASP, JSTE and PHP sections.
#include "lexer/node_ops.h"
#include "printer/char_output.h"
#include "printer/line_buffer.h"
#include "printer/node_printers.h"
#include "printer/print_settings.h"
#include "printer/text_source.h"

namespace quarv {
namespace {

using namespace PrintModeBit;

// Prefix, body and suffix; unless its option keeps wrapping on, a section
// is never broken.
void printSection(Document* doc, uint32_t indent, const Node* node, std::string_view prefix,
                  std::string_view suffix, bool keepsWrap, PrintMode bodyMode) {
  const uint32_t savedWrap = doc->printer.settings.wrap;
  if (!keepsWrap) setPrintWrap(doc, kWrapOff);
  appendText(doc, prefix);
  printText(doc, bodyMode, indent, node);
  appendText(doc, suffix);
  if (!keepsWrap) setPrintWrap(doc, savedWrap);
}

void appendQuoted(Document* doc, const NodeAttribute* identifier) {
  const uint32_t delimiter = identifier->delimiter ? uint32_t(identifier->delimiter) : '"';
  appendChar(doc, delimiter);
  appendUtf8(doc, identifier->value);
  appendChar(doc, delimiter);
}

}  // namespace

void printComment(Document* doc, uint32_t indent, const Node* node) {
  markBreak(doc, indent);
  appendText(doc, "<!--");
  printText(doc, CommentText, 0, node);
  appendText(doc, "--");
  appendChar(doc, '>');
  // The newline that followed it is kept where it ends a line of text; before
  // an element that starts its own line anyway it is layout, and written out
  // it would come back as a blank line.
  const Node* next = node->next;
  if (node->lineBreak && next && (!nodeIsElement(next) || nodeIsInline(next))) endLine(doc, indent);
}

void printDocType(Document* doc, uint32_t indent, const Node* node) {
  const PrintSettings& settings = doc->printer.settings;
  const NodeAttribute* publicId = findAttributeByName(node, "PUBLIC");
  const NodeAttribute* systemId = findAttributeByName(node, "SYSTEM");
  const bool hasPublic = publicId && publicId->value;
  const bool hasSystem = systemId && systemId->value;

  markBreak(doc, indent);
  endLineIfAny(doc, indent);
  appendText(doc, "<!DOCTYPE ");
  markBreak(doc, indent);
  if (node->elementName) appendUtf8(doc, node->elementName);
  if (hasPublic) {
    appendText(doc, " PUBLIC ");
    appendQuoted(doc, publicId);
    if (hasSystem) {
      // The system identifier goes on its own line, under the public one
      // when that is not too far right.
      const uint64_t publicLength = codePointLength(publicId->value);
      const uint64_t systemLength = codePointLength(systemId->value);
      uint64_t column = doc->printer.lineLength - publicLength - 3;
      const uint32_t spaces = settings.indentSpaces ? settings.indentSpaces : 2;
      if (systemLength + column + 2 >= settings.wrap || column > 2 * uint64_t(spaces)) column = 0;
      endLineIfAny(doc, uint32_t(column));
      appendQuoted(doc, systemId);
    }
  } else if (hasSystem) {
    appendText(doc, " SYSTEM ");
    appendQuoted(doc, systemId);
  }
  if (node->firstChild) {
    endLineIfAny(doc, indent);
    appendChar(doc, '[');
    printText(doc, Literal, 0, node->firstChild);
    appendChar(doc, ']');
  }
  markBreak(doc, 0);
  appendChar(doc, '>');
  endLineIfAny(doc, indent);
}

void printProcessingInstruction(Document* doc, uint32_t indent, const Node* node) {
  const PrintSettings& settings = doc->printer.settings;
  markBreak(doc, indent);
  appendText(doc, "<?");
  appendName(doc, node->elementName, false);
  printText(doc, Literal, indent, node);
  if (settings.outputXml || settings.outputXhtml || node->closed) appendChar(doc, '?');
  appendChar(doc, '>');
  endLineIfAny(doc, indent);
}

void printXmlDeclaration(Document* doc, uint32_t indent, Node* node) {
  PrintSettings& settings = doc->printer.settings;
  markBreak(doc, indent);
  const uint32_t savedWrap = settings.wrap;
  const bool savedUppercase = settings.uppercaseAttributes;
  setPrintWrap(doc, kWrapOff);
  setPrintUppercaseAttributes(doc, false);
  appendText(doc, "<?xml");
  // Always in this order, whatever the order of the attributes.
  for (const char* name : {"version", "encoding", "standalone"})
    if (NodeAttribute* attribute = findAttributeByName(node, name))
      printAttribute(doc, indent, node, attribute);
  setPrintUppercaseAttributes(doc, savedUppercase);
  const std::string_view text = nodeText(doc, node);
  if (text.empty() || text.back() != '?') appendChar(doc, '?');
  appendChar(doc, '>');
  setPrintWrap(doc, savedWrap);
  endLine(doc, indent);
}

void printAspSection(Document* doc, uint32_t indent, const Node* node) {
  const PrintSettings& settings = doc->printer.settings;
  printSection(doc, indent, node, "<%", "%>", settings.wrapAsp && settings.wrapJste,
               settings.wrapAsp ? Literal : CommentText);
}

void printJsteSection(Document* doc, uint32_t indent, const Node* node) {
  const PrintSettings& settings = doc->printer.settings;
  printSection(doc, indent, node, "<#", "#>", settings.wrapAsp,
               settings.wrapJste ? Literal : CommentText);
}

void printPhpSection(Document* doc, uint32_t indent, const Node* node) {
  const PrintSettings& settings = doc->printer.settings;
  printSection(doc, indent, node, "<?", "?>", settings.wrapPhp,
               settings.wrapPhp ? Literal : CommentText);
}

void printMarkedSection(Document* doc, uint32_t indent, const Node* node) {
  const PrintSettings& settings = doc->printer.settings;
  printSection(doc, indent, node, "<![", "]>", settings.wrapSections,
               settings.wrapSections ? Literal : CommentText);
}

// An HTML reader takes "<![CDATA[" for a comment that ends at the first
// ">": a ">" inside the section would show the rest, "]]>" included, as
// text. Written as "&gt;" it keeps the whole section out of sight.
void printHtmlCDataBody(Document* doc, uint32_t indent, const Node* node) {
  const std::string_view text = nodeText(doc, node);
  const char* p = text.data();
  const char* end = p + text.size();
  while (p < end) {
    const uint32_t c = nextCodePoint(p, end);
    if (c == '\n')
      endLine(doc, indent);
    else if (c == '>')
      appendText(doc, "&gt;");
    else
      printChar(doc, c, CommentText);
  }
}

void printCDataSection(Document* doc, uint32_t indent, const Node* node) {
  const PrintSettings& settings = doc->printer.settings;
  const uint32_t cdataIndent = settings.indentCdata ? indent : 0;
  endLineIfAny(doc, cdataIndent);
  printCDataInLine(doc, cdataIndent, node);
  endLineIfAny(doc, cdataIndent);
}

void printCDataInLine(Document* doc, uint32_t indent, const Node* node) {
  const PrintSettings& settings = doc->printer.settings;
  if (settings.outputXml || settings.outputXhtml) {
    printSection(doc, indent, node, "<![CDATA[", "]]>", false, CommentText);
  } else {
    const uint32_t savedWrap = settings.wrap;
    setPrintWrap(doc, kWrapOff);
    appendText(doc, "<![CDATA[");
    printHtmlCDataBody(doc, indent, node);
    appendText(doc, "]]>");
    setPrintWrap(doc, savedWrap);
  }
}

void printDeclarationOrSection(Document* doc, uint32_t indent, Node* node) {
  switch (node->kind) {
    case NodeKind::DocTypeDecl:
      printDocType(doc, indent, node);
      return;
    case NodeKind::ProcessingInstruction:
      printProcessingInstruction(doc, indent, node);
      return;
    case NodeKind::XmlDeclaration:
      printXmlDeclaration(doc, indent, node);
      return;
    case NodeKind::CDataSection:
      printCDataSection(doc, indent, node);
      return;
    case NodeKind::MarkedSection:
      printMarkedSection(doc, indent, node);
      return;
    case NodeKind::AspSection:
      printAspSection(doc, indent, node);
      return;
    case NodeKind::JsteSection:
      printJsteSection(doc, indent, node);
      return;
    case NodeKind::PhpSection:
      printPhpSection(doc, indent, node);
      return;
    default:
      return;
  }
}

}  // namespace quarv
