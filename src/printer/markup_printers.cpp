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
void printSection(PrettyPrinter& printer, uint32_t indent, const Node* node,
                  std::string_view prefix, std::string_view suffix, bool keepsWrap,
                  PrintMode bodyMode) {
  // markBreak and lineIsFull read settings.wrap on each call, so switching it off here holds for
  // the prefix, body and suffix alike. It is restored after the suffix, so that the nodes that
  // follow wrap as before.
  const uint32_t savedWrap = printer.settings.wrap;
  if (!keepsWrap) setPrintWrap(printer, kWrapOff);
  appendText(printer, prefix);
  printText(printer, bodyMode, indent, node);
  appendText(printer, suffix);
  if (!keepsWrap) setPrintWrap(printer, savedWrap);
}

// The value is copied without escapes, so the delimiter recorded with it is reused: a value
// holding one kind of quote stays well formed between the other kind. A zero delimiter falls back
// to the double quote. Callers check first that the value is not null.
void appendQuoted(PrettyPrinter& printer, const NodeAttribute* identifier) {
  const uint32_t delimiter = identifier->delimiter ? uint32_t(identifier->delimiter) : '"';
  appendChar(printer, delimiter);
  appendUtf8(printer, identifier->value);
  appendChar(printer, delimiter);
}

}  // namespace

// The start of the comment may move to a new line with the given indentation, but the body is
// printed with indentation 0, not the caller's.
void printComment(PrettyPrinter& printer, uint32_t indent, const Node* node) {
  markBreak(printer, indent);
  appendText(printer, "<!--");
  printText(printer, CommentText, 0, node);
  appendText(printer, "--");
  appendChar(printer, '>');
  // The newline that followed it is kept where it ends a line of text; before
  // an element that starts its own line anyway it is layout, and written out
  // it would come back as a blank line.
  const Node* next = node->next;
  // A comment that is the last of its siblings ends no line here, nor does one followed by an
  // element that is not inline.
  if (node->lineBreak && next && (!nodeIsElement(next) || nodeIsInline(next)))
    endLine(printer, indent);
}

void printDocType(PrettyPrinter& printer, uint32_t indent, const Node* node) {
  const PrintSettings& settings = printer.settings;
  const NodeAttribute* publicId = findAttributeByName(node, "PUBLIC");
  const NodeAttribute* systemId = findAttributeByName(node, "SYSTEM");
  // An identifier without a value counts as absent, which keeps null away from appendQuoted and
  // codePointLength.
  const bool hasPublic = publicId && publicId->value;
  const bool hasSystem = systemId && systemId->value;

  // The pending break is settled first, then whatever is on the line is written out, so the
  // declaration starts a line of its own.
  markBreak(printer, indent);
  endLineIfAny(printer, indent);
  appendText(printer, "<!DOCTYPE ");
  markBreak(printer, indent);
  if (node->elementName) appendUtf8(printer, node->elementName);
  if (hasPublic) {
    appendText(printer, " PUBLIC ");
    appendQuoted(printer, publicId);
    if (hasSystem) {
      // The system identifier goes on its own line, under the public one
      // when that is not too far right.
      const uint64_t publicLength = codePointLength(publicId->value);
      const uint64_t systemLength = codePointLength(systemId->value);
      // Lengths are in characters, as lineLength is, not bytes. After "<!DOCTYPE html PUBLIC " the
      // line holds 22 characters; the quoted identifier adds its length and 2, so column comes to
      // 21. The " PUBLIC " before it keeps the subtraction from going below zero.
      uint64_t column = printer.lineLength - publicLength - 3;
      const uint32_t spaces = settings.indentSpaces ? settings.indentSpaces : 2;
      // The 2 stands for the quotes. A system identifier of 62 characters at column 4 reaches a
      // wrap of 68 and so goes to the margin. So does one whose column is past two indentation
      // steps: with steps of 2, column 21 exceeds 4 and becomes 0.
      if (systemLength + column + 2 >= settings.wrap || column > 2 * uint64_t(spaces)) column = 0;
      endLineIfAny(printer, uint32_t(column));
      appendQuoted(printer, systemId);
    }
  } else if (hasSystem) {
    appendText(printer, " SYSTEM ");
    appendQuoted(printer, systemId);
  }
  // The first child holds the internal subset, which goes in brackets on a new line, copied in
  // Literal mode.
  if (node->firstChild) {
    endLineIfAny(printer, indent);
    appendChar(printer, '[');
    printText(printer, Literal, 0, node->firstChild);
    appendChar(printer, ']');
  }
  // White space is allowed before the closing mark, so a break here leaves the declaration's
  // meaning alone.
  markBreak(printer, 0);
  appendChar(printer, '>');
  endLineIfAny(printer, indent);
}

void printProcessingInstruction(PrettyPrinter& printer, uint32_t indent, const Node* node) {
  const PrintSettings& settings = printer.settings;
  markBreak(printer, indent);
  appendText(printer, "<?");
  appendName(printer, node->elementName, false);
  printText(printer, Literal, indent, node);
  // XML requires "?>" at the end, while an HTML instruction may end at ">" alone; node->closed
  // asks for the question mark in HTML output too.
  if (settings.outputXml || settings.outputXhtml || node->closed) appendChar(printer, '?');
  appendChar(printer, '>');
  endLineIfAny(printer, indent);
}

void printXmlDeclaration(PrettyPrinter& printer, uint32_t indent, Node* node) {
  PrintSettings& settings = printer.settings;
  markBreak(printer, indent);
  const uint32_t savedWrap = settings.wrap;
  const bool savedUppercase = settings.uppercaseAttributes;
  // Wrapping is off so the declaration stays on one line, and upper-casing is off because XML
  // names are case-sensitive: "VERSION" would not be accepted. Both are document-wide settings,
  // hence the saved copies.
  setPrintWrap(printer, kWrapOff);
  setPrintUppercaseAttributes(printer, false);
  appendText(printer, "<?xml");
  // Always in this order, whatever the order of the attributes.
  for (const char* name : {"version", "encoding", "standalone"})
    if (NodeAttribute* attribute = findAttributeByName(node, name))
      printAttribute(printer, indent, node, attribute);
  setPrintUppercaseAttributes(printer, savedUppercase);
  const std::string_view text = nodeText(printer, node);
  if (text.empty() || text.back() != '?') appendChar(printer, '?');
  appendChar(printer, '>');
  setPrintWrap(printer, savedWrap);
  endLine(printer, indent);
}

void printAspSection(PrettyPrinter& printer, uint32_t indent, const Node* node) {
  const PrintSettings& settings = printer.settings;
  printSection(printer, indent, node, "<%", "%>", settings.wrapAsp && settings.wrapJste,
               settings.wrapAsp ? Literal : CommentText);
}

void printJsteSection(PrettyPrinter& printer, uint32_t indent, const Node* node) {
  const PrintSettings& settings = printer.settings;
  printSection(printer, indent, node, "<#", "#>", settings.wrapAsp,
               settings.wrapJste ? Literal : CommentText);
}

// The prefix is just "<?", so a "php" after it comes from the node's own text.
void printPhpSection(PrettyPrinter& printer, uint32_t indent, const Node* node) {
  const PrintSettings& settings = printer.settings;
  printSection(printer, indent, node, "<?", "?>", settings.wrapPhp,
               settings.wrapPhp ? Literal : CommentText);
}

void printMarkedSection(PrettyPrinter& printer, uint32_t indent, const Node* node) {
  const PrintSettings& settings = printer.settings;
  printSection(printer, indent, node, "<![", "]>", settings.wrapSections,
               settings.wrapSections ? Literal : CommentText);
}

// An HTML reader takes "<![CDATA[" for a comment that ends at the first
// ">": a ">" inside the section would show the rest, "]]>" included, as
// text. Written as "&gt;" it keeps the whole section out of sight.
void printHtmlCDataBody(PrettyPrinter& printer, uint32_t indent, const Node* node) {
  const std::string_view text = nodeText(printer, node);
  const char* p = text.data();
  const char* end = p + text.size();
  while (p < end) {
    const uint32_t c = nextCodePoint(p, end);
    // endLine also writes empty lines, so "a", two newlines and "b" keep the blank line between
    // them.
    if (c == '\n')
      endLine(printer, indent);
    else if (c == '>')
      appendText(printer, "&gt;");
    else
      printChar(printer, c, CommentText);
  }
}

// Whatever is pending goes out before the section and the section's last line after it, so it
// shares no line with its neighbours. Without indent-cdata those lines start at the margin.
void printCDataSection(PrettyPrinter& printer, uint32_t indent, const Node* node) {
  const PrintSettings& settings = printer.settings;
  const uint32_t cdataIndent = settings.indentCdata ? indent : 0;
  endLineIfAny(printer, cdataIndent);
  printCDataInLine(printer, cdataIndent, node);
  endLineIfAny(printer, cdataIndent);
}

void printCDataInLine(PrettyPrinter& printer, uint32_t indent, const Node* node) {
  const PrintSettings& settings = printer.settings;
  if (settings.outputXml || settings.outputXhtml) {
    printSection(printer, indent, node, "<![CDATA[", "]]>", false, CommentText);
  } else {
    // settings is a reference and changes with setPrintWrap, so the old width has to be copied. A
    // break added inside the section would become part of its character data.
    const uint32_t savedWrap = settings.wrap;
    setPrintWrap(printer, kWrapOff);
    appendText(printer, "<![CDATA[");
    printHtmlCDataBody(printer, indent, node);
    appendText(printer, "]]>");
    setPrintWrap(printer, savedWrap);
  }
}

void printDeclarationOrSection(PrettyPrinter& printer, uint32_t indent, Node* node) {
  switch (node->kind) {
    case NodeKind::DocTypeDecl:
      printDocType(printer, indent, node);
      return;
    case NodeKind::ProcessingInstruction:
      printProcessingInstruction(printer, indent, node);
      return;
    case NodeKind::XmlDeclaration:
      printXmlDeclaration(printer, indent, node);
      return;
    case NodeKind::CDataSection:
      printCDataSection(printer, indent, node);
      return;
    case NodeKind::MarkedSection:
      printMarkedSection(printer, indent, node);
      return;
    case NodeKind::AspSection:
      printAspSection(printer, indent, node);
      return;
    case NodeKind::JsteSection:
      printJsteSection(printer, indent, node);
      return;
    case NodeKind::PhpSection:
      printPhpSection(printer, indent, node);
      return;
    // Other kinds print nothing and raise no error, so a new kind of section needs its own case
    // here.
    default:
      return;
  }
}

}  // namespace quarv
