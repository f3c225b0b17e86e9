#include "parser/document_passes.h"

#include <vector>

#include "lexer/character_classes.h"
#include "lexer/held_tags.h"
#include "parser/parser_internal.h"

namespace quarv {

using namespace parsing;

namespace {

bool isInlineNode(const Node* node) {
  return nodeIsInline(node);
}

// Texts whose white space is not to be touched. The walks pass down whether
// a preformatted element is above: asking each node would walk up the tree.
bool whiteSpaceIsFixed(const Node* text, bool insidePre) {
  const Node* parent = text->parent;
  if (parent && parent->kind == NodeKind::DocTypeDecl) return true;
  if (insidePre) return true;
  return parent && parent->tagDef && parent->tagDef->parse == ParseRoutine::Script;
}

bool mayTrimLeading(const Node* text, bool insidePre) {
  if (whiteSpaceIsFixed(text, insidePre)) return false;
  const Node* previous = text->prev;
  const Node* parent = text->parent;
  if (nodeIs(previous, TagId::Br)) return true;
  if (!previous && !isInlineNode(parent)) return true;
  if (previous && nodeIsElement(previous) && !isInlineNode(previous)) return true;
  if (!previous && isInlineNode(parent) && parent && !parent->prev && !isInlineNode(parent->parent))
    return true;
  return false;
}

bool mayTrimTrailing(const Lexer* lexer, const Node* text, bool insidePre) {
  if (whiteSpaceIsFixed(text, insidePre)) return false;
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
    return isWhite(static_cast<unsigned char>(lexer->tree->text[next->textStart]));
  return false;
}

// A text that is neither empty nor a single space, or an inline element that
// is not a block too, starts a run of content to wrap in a paragraph.
bool startsRun(const Lexer* lexer, const Node* node) {
  if (nodeIsText(node)) {
    const uint32_t length = node->textEnd > node->textStart ? node->textEnd - node->textStart : 0;
    return length > 1 || (length == 1 && lexer->tree->text[node->textStart] != ' ');
  }
  return nodeIsInline(node) && !nodeHasModel(node, ContentModelBit::Block);
}

bool continuesRun(const Node* node) {
  return !nodeIsElement(node) ||
         (nodeIsInline(node) && !nodeHasModel(node, ContentModelBit::Block));
}

// Wraps the run that starts at node in an inferred paragraph; returns the
// node after the run.
Node* encloseRun(Lexer* lexer, Node* node) {
  Node* paragraph = inferElement(lexer, TagId::P);
  insertBefore(node, paragraph);
  while (node && continuesRun(node)) {
    Node* next = node->next;
    detachNode(node);
    appendChild(paragraph, node);
    node = next;
  }
  trimSpaces(lexer, paragraph);
  return node;
}

// Inline elements give the white space at their edges to their parent, as
// the parser does when it closes them; empty elements dropped since may have
// left such space at an edge.
bool givesSpaceOutward(const Lexer* lexer, const Node* element, bool insidePre) {
  const ContentModel model = modelOf(element);
  if (!(model & ContentModelBit::Inline) || (model & ContentModelBit::FormField) ||
      !nodeIsElement(element))
    return false;
  if (element->tagDef->parse == ParseRoutine::Script) return false;
  return !(lexer->tree->preElements && (nodeIs(element, TagId::Pre) || insidePre));
}

bool endsWithSpace(const std::string& buffer, const Node* text) {
  return nodeIsText(text) && text->textEnd > text->textStart && text->textEnd <= buffer.size() &&
         buffer[text->textEnd - 1] == ' ';
}

bool startsWithSpace(const std::string& buffer, const Node* text) {
  return nodeIsText(text) && text->textEnd > text->textStart && buffer[text->textStart] == ' ';
}

// Discards a text that trimming emptied; true when its parent is left
// without children.
bool discardEmptiedText(Lexer* lexer, Node* text) {
  const Node* parent = text->parent;
  discardNode(lexer, text);
  return parent && !parent->firstChild;
}

// True when the element is left without children.
bool moveEdgeSpaces(Lexer* lexer, Node* element, bool insidePre) {
  if (!givesSpaceOutward(lexer, element, insidePre)) return false;
  const std::string& buffer = lexer->tree->text;
  bool emptied = false;
  if (Node* first = element->firstChild;
      startsWithSpace(buffer, first) && !isSpaceBesideBlock(lexer, first, first->next)) {
    ++first->textStart;
    if (first->textStart >= first->textEnd) emptied = discardEmptiedText(lexer, first);
    if (!endsWithSpace(buffer, element->prev))
      insertBefore(element, newLiteralTextNode(lexer, " "));
  }
  if (Node* last = element->lastChild;
      endsWithSpace(buffer, last) && !isSpaceBesideBlock(lexer, last, last->prev)) {
    --last->textEnd;
    if (last->textStart >= last->textEnd) emptied = discardEmptiedText(lexer, last);
    if (!startsWithSpace(buffer, element->next))
      insertAfter(element, newLiteralTextNode(lexer, " "));
  }
  return emptied;
}

}  // namespace

bool moveEdgeSpacesOut(Lexer* lexer, Node* first) {
  if (!first) return false;
  bool emptied = false;
  const Node* top = first->parent;
  // The preformatted elements above the node; the top's own ancestors count
  // once, at the start.
  uint32_t preAbove = 0;
  if (lexer->tree->preElements)
    for (const Node* ancestor = top; ancestor; ancestor = ancestor->parent)
      preAbove += isPreformatted(ancestor->tagDef) ? 1 : 0;
  // Children before their parents, without recursion: trees may nest very deeply.
  for (Node* node = first; node;) {
    while (node->firstChild) {
      preAbove += isPreformatted(node->tagDef) ? 1 : 0;
      node = node->firstChild;
    }
    for (;;) {
      Node* parent = node->parent;
      emptied |= moveEdgeSpaces(lexer, node, preAbove > 0);
      if (node->next) {
        node = node->next;
        break;
      }
      node = parent == top ? nullptr : parent;
      if (!node) break;
      preAbove -= isPreformatted(node->tagDef) ? 1 : 0;
    }
  }
  return emptied;
}

void replaceObsoleteElements(Lexer* lexer, Node* node) {
  if (!mayHoldAnyTag(lexer->tree,
                     {TagId::Dir, TagId::Menu, TagId::Xmp, TagId::Listing, TagId::Plaintext}))
    return;
  std::vector<Node*> pending;
  if (node) pending.push_back(node);
  while (!pending.empty()) {
    Node* current = pending.back();
    pending.pop_back();
    if (current->next) pending.push_back(current->next);
    // HTML5 menu is a list of li again.
    const bool menu = nodeIs(current, TagId::Menu) && !lexer->isHtml5;
    if (nodeIs(current, TagId::Dir) || menu)
      coerceElement(lexer, current, TagId::Ul, true, false);
    else if (nodeIs(current, TagId::Xmp) || nodeIs(current, TagId::Listing) ||
             nodeIs(current, TagId::Plaintext))
      coerceElement(lexer, current, TagId::Pre, true, false);
    if (current->firstChild) pending.push_back(current->firstChild);
  }
}

bool trimBoundaryWhitespace(Lexer* lexer, Node* node) {
  bool insidePre = false;
  if (node && lexer->tree->preElements)
    for (const Node* ancestor = node->parent; ancestor && !insidePre; ancestor = ancestor->parent)
      insidePre = isPreformatted(ancestor->tagDef);
  return trimBoundaryWhitespace(lexer, node, insidePre);
}

bool trimBoundaryWhitespace(Lexer* lexer, Node* first, bool insidePre) {
  const std::string& buffer = lexer->tree->text;
  const Node* top = first ? first->parent : nullptr;
  bool emptied = false;
  // The preformatted elements between the node and top. Parents before
  // their children, without recursion: trees may nest very deeply.
  uint32_t preAbove = 0;
  for (Node* node = first; node;) {
    Node* next = node->next;
    Node* parent = node->parent;
    const bool fixed = insidePre || preAbove > 0;
    if (nodeIsText(node)) {
      if (mayTrimLeading(node, fixed))
        while (node->textStart < node->textEnd &&
               isWhite(static_cast<unsigned char>(buffer[node->textStart])))
          ++node->textStart;
      if (mayTrimTrailing(lexer, node, fixed))
        while (node->textEnd > node->textStart &&
               isWhite(static_cast<unsigned char>(buffer[node->textEnd - 1])))
          --node->textEnd;
      if (node->textStart >= node->textEnd) emptied |= discardEmptiedText(lexer, node);
    } else if (node->firstChild) {
      preAbove += isPreformatted(node->tagDef) ? 1 : 0;
      node = node->firstChild;
      continue;
    }
    // Trimming a child changes none of its parent's links, so the element
    // whose children end here goes on to its own next sibling.
    for (node = next; !node; parent = parent->parent) {
      if (!parent || parent == top) return emptied;
      preAbove -= isPreformatted(parent->tagDef) ? 1 : 0;
      node = parent->next;
    }
  }
  return emptied;
}

void encloseBodyText(Lexer* lexer) {
  Node* body = findBody(&lexer->tree->root);
  if (!body) return;
  for (Node* child = body->firstChild; child;)
    child = startsRun(lexer, child) ? encloseRun(lexer, child) : child->next;
}

void encloseBlockText(Lexer* lexer, Node* node) {
  while (node) {
    Node* next = node->next;
    if (node->firstChild) encloseBlockText(lexer, node->firstChild);
    const bool wraps = nodeIs(node, TagId::Form) || nodeIs(node, TagId::Noscript) ||
                       nodeIs(node, TagId::Blockquote);
    while (wraps && node->firstChild && startsRun(lexer, node->firstChild))
      encloseRun(lexer, node->firstChild);
    node = next;
  }
}

}  // namespace quarv
