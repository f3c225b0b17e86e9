#include "parser/document_passes.h"

#include <vector>

#include "lexer/character_classes.h"
#include "parser/parser_internal.h"

namespace quarv {

using namespace parsing;

namespace {

bool isInlineNode(const Node* node) {
  return nodeIsInline(node);
}

// Texts whose white space is not to be touched.
bool whiteSpaceIsFixed(const Document* doc, const Node* text) {
  const Node* parent = text->parent;
  if (parent && parent->kind == NodeKind::DocTypeDecl) return true;
  if (doc->preElements && isInsidePre(text)) return true;
  return parent && parent->tagDef && parent->tagDef->parse == parseScript;
}

bool mayTrimLeading(const Document* doc, const Node* text) {
  if (whiteSpaceIsFixed(doc, text)) return false;
  const Node* previous = text->prev;
  const Node* parent = text->parent;
  if (nodeIs(previous, TagId::Br)) return true;
  if (!previous && !isInlineNode(parent)) return true;
  if (previous && nodeIsElement(previous) && !isInlineNode(previous)) return true;
  if (!previous && isInlineNode(parent) && parent && !parent->prev && !isInlineNode(parent->parent))
    return true;
  return false;
}

bool mayTrimTrailing(const Document* doc, const Node* text) {
  if (whiteSpaceIsFixed(doc, text)) return false;
  const Node* next = text->next;
  const Node* parent = text->parent;
  if (!next) {
    if (!isInlineNode(parent)) return true;
    return parent && parent->next && !isInlineNode(parent->next);
  }
  if (nodeIs(next, TagId::Br)) return true;
  if (isInlineNode(next)) return false;
  if (nodeIsElement(next)) return true;
  if (nodeIsText(next) && next->textStart < next->textEnd)
    return isWhite(static_cast<unsigned char>(doc->lexer->buffer[next->textStart]));
  return false;
}

// A text that is neither empty nor a single space, or an inline element that
// is not a block too, starts a run of content to wrap in a paragraph.
bool startsRun(const Document* doc, const Node* node) {
  if (nodeIsText(node)) {
    const uint32_t length = node->textEnd > node->textStart ? node->textEnd - node->textStart : 0;
    return length > 1 || (length == 1 && doc->lexer->buffer[node->textStart] != ' ');
  }
  return nodeIsInline(node) && !nodeHasModel(node, Block);
}

bool continuesRun(const Node* node) {
  return !nodeIsElement(node) || (nodeIsInline(node) && !nodeHasModel(node, Block));
}

// Wraps the run that starts at node in an inferred paragraph; returns the
// node after the run.
Node* encloseRun(Document* doc, Node* node) {
  Node* paragraph = inferElement(doc, TagId::P);
  insertBefore(node, paragraph);
  while (node && continuesRun(node)) {
    Node* next = node->next;
    detachNode(node);
    appendChild(paragraph, node);
    node = next;
  }
  trimSpaces(doc, paragraph);
  return node;
}

// Inline elements give the white space at their edges to their parent, as
// the parser does when it closes them; empty elements dropped since may have
// left such space at an edge.
bool givesSpaceOutward(const Document* doc, const Node* element) {
  const ContentModel model = modelOf(element);
  if (!(model & Inline) || (model & FormField) || !nodeIsElement(element)) return false;
  if (element->tagDef->parse == parseScript) return false;
  return !(doc->preElements && (nodeIs(element, TagId::Pre) || isInsidePre(element)));
}

bool endsWithSpace(const std::string& buffer, const Node* text) {
  return nodeIsText(text) && text->textEnd > text->textStart && text->textEnd <= buffer.size() &&
         buffer[text->textEnd - 1] == ' ';
}

bool startsWithSpace(const std::string& buffer, const Node* text) {
  return nodeIsText(text) && text->textEnd > text->textStart && buffer[text->textStart] == ' ';
}

void moveEdgeSpaces(Document* doc, Node* element) {
  if (!givesSpaceOutward(doc, element)) return;
  Lexer* lexer = doc->lexer.get();
  const std::string& buffer = lexer->buffer;
  if (Node* first = element->firstChild;
      startsWithSpace(buffer, first) && !isSpaceBesideBlock(doc, first, first->next)) {
    ++first->textStart;
    if (first->textStart >= first->textEnd) discardNode(doc, first);
    if (!endsWithSpace(buffer, element->prev))
      insertBefore(element, newLiteralTextNode(lexer, " "));
  }
  if (Node* last = element->lastChild;
      endsWithSpace(buffer, last) && !isSpaceBesideBlock(doc, last, last->prev)) {
    --last->textEnd;
    if (last->textStart >= last->textEnd) discardNode(doc, last);
    if (!startsWithSpace(buffer, element->next))
      insertAfter(element, newLiteralTextNode(lexer, " "));
  }
}

}  // namespace

void moveEdgeSpacesOut(Document* doc, Node* first) {
  if (!first) return;
  const Node* top = first->parent;
  // Children before their parents, without recursion: trees may nest very deeply.
  for (Node* node = first; node;) {
    while (node->firstChild) node = node->firstChild;
    for (;;) {
      Node* parent = node->parent;
      moveEdgeSpaces(doc, node);
      if (node->next) {
        node = node->next;
        break;
      }
      node = parent == top ? nullptr : parent;
      if (!node) break;
    }
  }
}

void replaceObsoleteElements(Document* doc, Node* node) {
  std::vector<Node*> pending;
  if (node) pending.push_back(node);
  while (!pending.empty()) {
    Node* current = pending.back();
    pending.pop_back();
    if (current->next) pending.push_back(current->next);
    // HTML5 menu is a list of li again.
    const bool menu = nodeIs(current, TagId::Menu) && !doc->lexer->isHtml5;
    if (nodeIs(current, TagId::Dir) || menu)
      coerceElement(doc, current, TagId::Ul, true, false);
    else if (nodeIs(current, TagId::Xmp) || nodeIs(current, TagId::Listing) ||
             nodeIs(current, TagId::Plaintext))
      coerceElement(doc, current, TagId::Pre, true, false);
    if (current->firstChild) pending.push_back(current->firstChild);
  }
}

void trimBoundaryWhitespace(Document* doc, Node* node) {
  const std::string& buffer = doc->lexer->buffer;
  while (node) {
    Node* next = node->next;
    if (nodeIsText(node)) {
      if (mayTrimLeading(doc, node))
        while (node->textStart < node->textEnd &&
               isWhite(static_cast<unsigned char>(buffer[node->textStart])))
          ++node->textStart;
      if (mayTrimTrailing(doc, node))
        while (node->textEnd > node->textStart &&
               isWhite(static_cast<unsigned char>(buffer[node->textEnd - 1])))
          --node->textEnd;
      if (node->textStart >= node->textEnd) discardNode(doc, node);
    } else if (node->firstChild) {
      trimBoundaryWhitespace(doc, node->firstChild);
    }
    node = next;
  }
}

void encloseBodyText(Document* doc) {
  Node* body = findBody(&doc->root);
  if (!body) return;
  for (Node* child = body->firstChild; child;)
    child = startsRun(doc, child) ? encloseRun(doc, child) : child->next;
}

void encloseBlockText(Document* doc, Node* node) {
  while (node) {
    Node* next = node->next;
    if (node->firstChild) encloseBlockText(doc, node->firstChild);
    const bool wraps = nodeIs(node, TagId::Form) || nodeIs(node, TagId::Noscript) ||
                       nodeIs(node, TagId::Blockquote);
    while (wraps && node->firstChild && startsRun(doc, node->firstChild))
      encloseRun(doc, node->firstChild);
    node = next;
  }
}

}  // namespace quarv
