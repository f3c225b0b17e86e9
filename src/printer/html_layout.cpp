/*
 * Walks the node tree and decides where output lines begin and end. printTree chooses by node
 * kind; for tags printElement then picks the foreign, empty, preformatted, script, inline or block
 * layout, and the children of HTML elements come back through printTree. The mode only gains bits
 * on the way down, so a subtree inherits what its ancestors set. The unfinished line lives in the
 * printer and is shared by all of these: endLine and endLineIfAny finish it and set the
 * indentation of the next one, so they must run before the text they place. On an empty line
 * endLine writes a blank line, whereas endLineIfAny does nothing.
 */
#include "printer/html_layout.h"

#include "dictionaries/content_model.h"
#include "dictionaries/html5_tag_table.h"
#include "lexer/node_ops.h"
#include "parser/parse_routines.h"
#include "printer/foreign_printer.h"
#include "printer/line_buffer.h"
#include "printer/node_printers.h"

namespace quarv {
namespace {

using namespace PrintModeBit;

// Only direct children count. The memo has one slot keyed by the node's address, so the element's
// children must not change while it is being printed.
bool hasBlockChild(PrettyPrinter& printer, const Node* element) {
  // Remembered for the element last asked about: its inline children ask
  // again for each attribute they print under indent-attributes.
  if (printer.blockScanNode != element) {
    printer.blockScanNode = element;
    printer.blockScanFound = false;
    for (const Node* child = element->firstChild; child; child = child->next) {
      if (nodeHasModel(child, ContentModelBit::Block)) {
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
  return nodeHasModel(node, ContentModelBit::HtmlStructure) || nodeIs(node, TagId::Noframes) ||
         (nodeHasModel(node, ContentModelBit::HeadContent) && !nodeIs(node, TagId::Title));
}

// White space text counts too, and text deeper in the subtree does not. printBlockElement uses
// this to keep an end tag next to the text before it.
bool hasTextChild(const Node* node) {
  for (const Node* child = node->firstChild; child; child = child->next)
    if (nodeIsText(child)) return true;
  return false;
}

// The second call is the overload that takes a tag definition, not a recursion; textarea is added
// to what that one accepts.
bool isPreformatted(const Node* node) {
  return nodeIs(node, TagId::Textarea) || isPreformatted(node->tagDef);
}

// The next sibling is read after the child is printed, so printing may change a child's kind but
// must not unlink it.
void printChildren(PrettyPrinter& printer, PrintMode mode, uint32_t indent, Node* node) {
  for (Node* child = node->firstChild; child; child = child->next)
    printTree(printer, mode, indent, child);
}

void printEmptyElement(PrettyPrinter& printer, PrintMode mode, uint32_t indent, Node* node) {
  const PrintSettings& settings = printer.settings;
  const bool preformatted = mode & Preformatted;
  if (!nodeIsInline(node)) endLineIfAny(printer, indent);
  // In a row of br elements only the first gets the extra break before it. Preformatted text gets
  // none, because a newline there would show as a line of its own.
  if (nodeIs(node, TagId::Br) && node->prev && !nodeIs(node->prev, TagId::Br) && !preformatted &&
      settings.breakBeforeBr)
    endLine(printer, indent);
  // For an hr that is not inline the pending line has already ended above, so this writes a blank
  // line.
  if (nodeIs(node, TagId::Hr) && settings.verticalSpace && node->prev) endLine(printer, indent);
  printTag(printer, mode, indent, node);
  // The last child adds no break, which lets the parent's end tag follow directly.
  if (node->next) {
    if (nodeIs(node, TagId::Param) || nodeIs(node, TagId::Area))
      endLineIfAny(printer, indent);
    else if ((nodeIs(node, TagId::Br) && !preformatted) || nodeIs(node, TagId::Hr))
      endLine(printer, indent);
  }
}

void printPreformattedElement(PrettyPrinter& printer, PrintMode mode, uint32_t indent, Node* node) {
  const PrintSettings& settings = printer.settings;
  // Line breaks around an inline one (textarea) would be read back as spaces.
  const bool inFlow = nodeIsInline(node);
  if (!inFlow) {
    endLineIfAny(printer, indent);
    if (settings.verticalSpace && node->prev) endLine(printer, indent);
  }
  printTag(printer, mode, indent, node);
  // An HTML reader drops a newline right after the start tag of pre or textarea, so this one does
  // not become content. Indentation is 0 from here on, since leading spaces would show.
  endLine(printer, 0);
  printChildren(printer, mode | Preformatted | NoBreak, 0, node);
  endLineIfAny(printer, 0);
  printEndTag(printer, node);
  if (!inFlow && settings.indentMode == AutoBool::No && node->next) endLine(printer, indent);
}

void printInlineElement(PrettyPrinter& printer, PrintMode mode, uint32_t indent, Node* node) {
  const PrintSettings& settings = printer.settings;
  // The nobr tags are dropped, but NoBreak carries their effect to the children, whose spaces then
  // offer no break point.
  if (settings.clean && nodeIs(node, TagId::Nobr)) {
    printChildren(printer, mode | NoBreak, indent, node);
    return;
  }
  printTag(printer, mode, indent, node);
  // Inline elements reach this branch too: indentsContent accepts form fields, objects and map,
  // and in auto mode a no-indent element with a block child.
  if (indentsContent(printer, node)) {
    const uint32_t contentIndent = deeperIndent(settings, indent);
    endLineIfAny(printer, contentIndent);
    printChildren(printer, mode, contentIndent, node);
    endLineIfAny(printer, indent);
  } else {
    printChildren(printer, mode, indent, node);
  }
  printEndTag(printer, node);
}

void printBlockElement(PrettyPrinter& printer, PrintMode mode, uint32_t indent, Node* node) {
  const PrintSettings& settings = printer.settings;
  const bool indents = indentsContent(printer, node);
  const uint32_t contentIndent = indents ? deeperIndent(settings, indent) : indent;
  const bool structural = isStructural(node);

  // With "x" pending, this call merely ends its line; with nothing pending it writes a blank line.
  // The auto mode call below comes after endLineIfAny, when the line is empty, so it adds a blank
  // line each time.
  if (settings.verticalSpace && node->prev && !nodeIs(node, TagId::Html)) endLine(printer, indent);
  endLineIfAny(printer, indent);
  if (settings.indentMode == AutoBool::Auto && node->prev) endLine(printer, indent);

  // A start tag with attributes is kept even when it is optional, or they would be lost.
  const bool omitsStartTag = settings.hideEndtags &&
                             nodeHasModel(node, ContentModelBit::OptionalStartTag) &&
                             !node->attributes;
  if (!omitsStartTag) {
    printTag(printer, mode, indent, node);
    if (indents) {
      // A list item that begins with text keeps it on the tag's line, as in "<li>text".
      if (!(nodeIs(node, TagId::Li) && nodeIsText(node->firstChild)))
        endLineIfAny(printer, contentIndent);
    } else if (structural) {
      endLine(printer, contentIndent);
    }
  }

  const bool isHead = nodeIs(node, TagId::Head);
  if (isHead) ++printer.openHeads;
  for (Node* child = node->firstChild; child; child = child->next) {
    // Without indentation a block that follows text, such as a ul after the text of an li, starts
    // a new line. Under vertical spacing the child's own endLine then finds the line empty and
    // leaves a blank one.
    if (settings.indentMode == AutoBool::No && child->tagDef && !nodeIsInline(child) &&
        nodeIsText(child->prev))
      endLine(printer, contentIndent);
    printTree(printer, mode, contentIndent, child);
  }
  if (isHead) --printer.openHeads;

  const bool omitsEndTag =
      settings.hideEndtags && nodeHasModel(node, ContentModelBit::OptionalEndTag);
  // An indented or structural element gets its end tag on a fresh line. The line is ended even if
  // the tag is omitted, so that what follows returns to the outer indentation.
  if (indents || (!settings.hideEndtags && structural)) {
    endLineIfAny(printer, indent);
    if (!omitsEndTag) printEndTag(printer, node);
  } else if (!omitsEndTag) {
    // "<p>text</p>" stays together, while an element without text of its own has its end tag moved
    // to a new line.
    if (settings.verticalSpace && !hasTextChild(node)) endLine(printer, indent);
    printEndTag(printer, node);
  }

  if (!settings.verticalSpace) {
    if (settings.indentMode == AutoBool::No && !settings.hideEndtags && !nodeIs(node, TagId::Html))
      endLine(printer, indent);
  } else if (node->next &&
             nodeHasModel(node, ContentModelBit::Block | ContentModelBit::ListItem |
                                    ContentModelBit::DefListItem | ContentModelBit::TableContent)) {
    // Between two paragraphs, without auto indentation, this ends the line of the first "</p>",
    // and the endLine at the start of the next paragraph then writes the one blank line between
    // them.
    endLine(printer, indent);
  }
}

// The node's kind is settled before a layout is chosen, and the change stays in the tree. Foreign
// roots leave first, so their empty tags are not turned into start tags.
void printElement(PrettyPrinter& printer, PrintMode mode, uint32_t indent, Node* node) {
  const PrintSettings& settings = printer.settings;
  if ((printer.lexer && printer.lexer->isHtml5)) {
    if (isForeignRoot(node)) {
      printForeign(printer, mode, indent, node);
      return;
    }
    // Only void elements may be written without an end tag: a browser reads
    // "<div/>" or "<script src=a.js/>" as a start tag alone.
    if (node->kind == NodeKind::EmptyTag && !nodeIsEmptyElement(node) &&
        !nodeHasModel(node, ContentModelBit::UserDefined))
      node->kind = NodeKind::StartTag;
  }
  // What is left of empty tags in HTML5 mode is custom elements, kept so.
  if (nodeIsEmptyElement(node) || ((printer.lexer && printer.lexer->isHtml5) &&
                                   node->kind == NodeKind::EmptyTag && !settings.outputXhtml)) {
    printEmptyElement(printer, mode, indent, node);
    return;
  }
  // Neither HTML nor XHTML output has an empty form of an element that takes
  // content: HTML would read "<div>" as the start of content that follows.
  if (node->kind == NodeKind::EmptyTag) node->kind = NodeKind::StartTag;
  // The order matters: textarea is inline and must be caught as preformatted before the inline
  // test. Literal lets script and style text keep its markup characters unescaped.
  if (isPreformatted(node))
    printPreformattedElement(printer, mode, indent, node);
  else if (nodeIs(node, TagId::Script) || nodeIs(node, TagId::Style) ||
           nodeIs(node, TagId::Template))
    printScriptStyle(printer, mode | Preformatted | NoBreak | Literal, indent, node);
  else if (nodeIsInline(node))
    printInlineElement(printer, mode, indent, node);
  else
    printBlockElement(printer, mode, indent, node);
}

}  // namespace

// The tests run from special to general. In auto mode an element marked no-indent that has
// children is decided by hasBlockChild alone, so a p holding only text stays on one line. Form
// fields, objects and map say true even when inline or childless; anything else must be a block
// with content.
bool indentsContent(PrettyPrinter& printer, const Node* element) {
  const PrintSettings& settings = printer.settings;
  if (settings.indentMode == AutoBool::No || nodeIs(element, TagId::Textarea)) return false;
  if (settings.indentMode == AutoBool::Auto) {
    if (element->firstChild && nodeHasModel(element, ContentModelBit::NoIndent))
      return hasBlockChild(printer, element);
    if (nodeHasModel(element, ContentModelBit::Heading) || nodeIs(element, TagId::Html) ||
        nodeIs(element, TagId::P) || nodeIs(element, TagId::Title))
      return false;
  }
  if (nodeHasModel(element, ContentModelBit::FormField | ContentModelBit::ObjectElement) ||
      nodeIs(element, TagId::Map))
    return true;
  return !nodeIsInline(element) && element->firstChild;
}

// A null node prints nothing, and a kind without a case is skipped silently. The root has no
// output of its own and passes its indentation on unchanged.
void printTree(PrettyPrinter& printer, PrintMode mode, uint32_t indent, Node* node) {
  if (!node) return;
  switch (node->kind) {
    case NodeKind::Text:
      printText(printer, mode, indent, node);
      return;
    case NodeKind::Comment:
      printComment(printer, indent, node);
      return;
    case NodeKind::Root:
      printChildren(printer, mode, indent, node);
      return;
    case NodeKind::CDataSection:
      // An HTML5 reader takes the section for text or a comment where it
      // stands: a line break added at either side would read back as text.
      if (printer.lexer && printer.lexer->isHtml5) {
        printCDataInLine(printer, indent, node);
        return;
      }
      printDeclarationOrSection(printer, indent, node);
      return;
    case NodeKind::DocTypeDecl:
    case NodeKind::ProcessingInstruction:
    case NodeKind::XmlDeclaration:
    case NodeKind::MarkedSection:
    case NodeKind::AspSection:
    case NodeKind::JsteSection:
    case NodeKind::PhpSection:
      printDeclarationOrSection(printer, indent, node);
      return;
    case NodeKind::StartTag:
    case NodeKind::EndTag:
    case NodeKind::EmptyTag:
      printElement(printer, mode, indent, node);
      return;
    default:
      return;
  }
}

}  // namespace quarv
