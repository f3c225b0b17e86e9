#include "printer/html_layout.h"

#include "dictionaries/content_model.h"
#include "dictionaries/html5_tag_table.h"
#include "document/html5_mode.h"
#include "lexer/node_ops.h"
#include "parser/parse_routines.h"
#include "printer/foreign_printer.h"
#include "printer/line_buffer.h"
#include "printer/node_printers.h"

namespace quarv {
namespace {

using namespace PrintModeBit;

bool hasBlockChild(PrettyPrinter& printer, const Node* element) {
  // Remembered for the element last asked about: its inline children ask
  // again for each attribute they print under indent-attributes.
  if (printer.blockScanNode != element) {
    printer.blockScanNode = element;
    printer.blockScanFound = false;
    for (const Node* child = element->firstChild; child; child = child->next) {
      if (nodeHasModel(child, Block)) {
        printer.blockScanFound = true;
        break;
      }
    }
  }
  return printer.blockScanFound;
}

// html, head, body, frameset, noframes and head content other than title:
// their tags stand on lines of their own.
bool isStructural(const Node* node) {
  return nodeHasModel(node, HtmlStructure) || nodeIs(node, TagId::Noframes) ||
         (nodeHasModel(node, HeadContent) && !nodeIs(node, TagId::Title));
}

bool hasTextChild(const Node* node) {
  for (const Node* child = node->firstChild; child; child = child->next)
    if (nodeIsText(child)) return true;
  return false;
}

bool isPreformatted(const Node* node) {
  return nodeIs(node, TagId::Textarea) || (node->tagDef && node->tagDef->parse == &parsePre);
}

void printChildren(Document* doc, PrintMode mode, uint32_t indent, Node* node) {
  for (Node* child = node->firstChild; child; child = child->next)
    printTree(doc, mode, indent, child);
}

void printEmptyElement(Document* doc, PrintMode mode, uint32_t indent, Node* node) {
  const PrintSettings& settings = doc->printer.settings;
  const bool preformatted = mode & Preformatted;
  if (!nodeIsInline(node)) endLineIfAny(doc, indent);
  if (nodeIs(node, TagId::Br) && node->prev && !nodeIs(node->prev, TagId::Br) && !preformatted &&
      settings.breakBeforeBr)
    endLine(doc, indent);
  if (nodeIs(node, TagId::Hr) && settings.verticalSpace && node->prev) endLine(doc, indent);
  printTag(doc, mode, indent, node);
  if (node->next) {
    if (nodeIs(node, TagId::Param) || nodeIs(node, TagId::Area))
      endLineIfAny(doc, indent);
    else if ((nodeIs(node, TagId::Br) && !preformatted) || nodeIs(node, TagId::Hr))
      endLine(doc, indent);
  }
}

void printPreformattedElement(Document* doc, PrintMode mode, uint32_t indent, Node* node) {
  const PrintSettings& settings = doc->printer.settings;
  // Line breaks around an inline one (textarea) would be read back as spaces.
  const bool inFlow = nodeIsInline(node);
  if (!inFlow) {
    endLineIfAny(doc, indent);
    if (settings.verticalSpace && node->prev) endLine(doc, indent);
  }
  printTag(doc, mode, indent, node);
  endLine(doc, 0);
  printChildren(doc, mode | Preformatted | NoBreak, 0, node);
  endLineIfAny(doc, 0);
  printEndTag(doc, node);
  if (!inFlow && settings.indentMode == AutoBool::No && node->next) endLine(doc, indent);
}

void printInlineElement(Document* doc, PrintMode mode, uint32_t indent, Node* node) {
  const PrintSettings& settings = doc->printer.settings;
  if (settings.clean && nodeIs(node, TagId::Nobr)) {
    printChildren(doc, mode | NoBreak, indent, node);
    return;
  }
  printTag(doc, mode, indent, node);
  if (indentsContent(doc, node)) {
    const uint32_t contentIndent = deeperIndent(settings, indent);
    endLineIfAny(doc, contentIndent);
    printChildren(doc, mode, contentIndent, node);
    endLineIfAny(doc, indent);
  } else {
    printChildren(doc, mode, indent, node);
  }
  printEndTag(doc, node);
}

void printBlockElement(Document* doc, PrintMode mode, uint32_t indent, Node* node) {
  PrettyPrinter& printer = doc->printer;
  const PrintSettings& settings = printer.settings;
  const bool indents = indentsContent(doc, node);
  const uint32_t contentIndent = indents ? deeperIndent(settings, indent) : indent;
  const bool structural = isStructural(node);

  if (settings.verticalSpace && node->prev && !nodeIs(node, TagId::Html)) endLine(doc, indent);
  endLineIfAny(doc, indent);
  if (settings.indentMode == AutoBool::Auto && node->prev) endLine(doc, indent);

  const bool omitsStartTag =
      settings.hideEndtags && nodeHasModel(node, OptionalStartTag) && !node->attributes;
  if (!omitsStartTag) {
    printTag(doc, mode, indent, node);
    if (indents) {
      if (!(nodeIs(node, TagId::Li) && nodeIsText(node->firstChild)))
        endLineIfAny(doc, contentIndent);
    } else if (structural) {
      endLine(doc, contentIndent);
    }
  }

  const bool isHead = nodeIs(node, TagId::Head);
  if (isHead) ++printer.openHeads;
  for (Node* child = node->firstChild; child; child = child->next) {
    if (settings.indentMode == AutoBool::No && child->tagDef && !nodeIsInline(child) &&
        nodeIsText(child->prev))
      endLine(doc, contentIndent);
    printTree(doc, mode, contentIndent, child);
  }
  if (isHead) --printer.openHeads;

  const bool omitsEndTag = settings.hideEndtags && nodeHasModel(node, OptionalEndTag);
  if (indents || (!settings.hideEndtags && structural)) {
    endLineIfAny(doc, indent);
    if (!omitsEndTag) printEndTag(doc, node);
  } else if (!omitsEndTag) {
    if (settings.verticalSpace && !hasTextChild(node)) endLine(doc, indent);
    printEndTag(doc, node);
  }

  if (!settings.verticalSpace) {
    if (settings.indentMode == AutoBool::No && !settings.hideEndtags && !nodeIs(node, TagId::Html))
      endLine(doc, indent);
  } else if (node->next && nodeHasModel(node, Block | ListItem | DefListItem | TableContent)) {
    endLine(doc, indent);
  }
}

void printElement(Document* doc, PrintMode mode, uint32_t indent, Node* node) {
  const PrintSettings& settings = doc->printer.settings;
  if (inHtml5Mode(doc)) {
    if (isForeignRoot(node)) {
      printForeign(doc, mode, indent, node);
      return;
    }
    // Only void elements may be written without an end tag: a browser reads
    // "<div/>" or "<script src=a.js/>" as a start tag alone.
    if (node->kind == NodeKind::EmptyTag && !nodeIsEmptyElement(node) &&
        !nodeHasModel(node, UserDefined))
      node->kind = NodeKind::StartTag;
  }
  // What is left of empty tags in HTML5 mode is custom elements, kept so.
  if (nodeIsEmptyElement(node) ||
      (inHtml5Mode(doc) && node->kind == NodeKind::EmptyTag && !settings.outputXhtml)) {
    printEmptyElement(doc, mode, indent, node);
    return;
  }
  // Neither HTML nor XHTML output has an empty form of an element that takes
  // content: HTML would read "<div>" as the start of content that follows.
  if (node->kind == NodeKind::EmptyTag) node->kind = NodeKind::StartTag;
  if (isPreformatted(node))
    printPreformattedElement(doc, mode, indent, node);
  else if (nodeIs(node, TagId::Script) || nodeIs(node, TagId::Style) ||
           nodeIs(node, TagId::Template))
    printScriptStyle(doc, mode | Preformatted | NoBreak | Literal, indent, node);
  else if (nodeIsInline(node))
    printInlineElement(doc, mode, indent, node);
  else
    printBlockElement(doc, mode, indent, node);
}

}  // namespace

bool indentsContent(Document* doc, const Node* element) {
  const PrintSettings& settings = doc->printer.settings;
  if (settings.indentMode == AutoBool::No || nodeIs(element, TagId::Textarea)) return false;
  if (settings.indentMode == AutoBool::Auto) {
    if (element->firstChild && nodeHasModel(element, NoIndent))
      return hasBlockChild(doc->printer, element);
    if (nodeHasModel(element, Heading) || nodeIs(element, TagId::Html) ||
        nodeIs(element, TagId::P) || nodeIs(element, TagId::Title))
      return false;
  }
  if (nodeHasModel(element, FormField | ObjectElement) || nodeIs(element, TagId::Map)) return true;
  return !nodeIsInline(element) && element->firstChild;
}

void printTree(Document* doc, PrintMode mode, uint32_t indent, Node* node) {
  if (!node) return;
  switch (node->kind) {
    case NodeKind::Text:
      printText(doc, mode, indent, node);
      return;
    case NodeKind::Comment:
      printComment(doc, indent, node);
      return;
    case NodeKind::Root:
      printChildren(doc, mode, indent, node);
      return;
    case NodeKind::CDataSection:
      // An HTML5 reader takes the section for text or a comment where it
      // stands: a line break added at either side would read back as text.
      if (inHtml5Mode(doc)) {
        printCDataInLine(doc, indent, node);
        return;
      }
      printDeclarationOrSection(doc, indent, node);
      return;
    case NodeKind::DocTypeDecl:
    case NodeKind::ProcessingInstruction:
    case NodeKind::XmlDeclaration:
    case NodeKind::MarkedSection:
    case NodeKind::AspSection:
    case NodeKind::JsteSection:
    case NodeKind::PhpSection:
      printDeclarationOrSection(doc, indent, node);
      return;
    case NodeKind::StartTag:
    case NodeKind::EndTag:
    case NodeKind::EmptyTag:
      printElement(doc, mode, indent, node);
      return;
    default:
      return;
  }
}

}  // namespace quarv
