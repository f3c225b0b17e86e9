#include "parser/tree_repairs.h"

#include "dictionaries/html5_tag_table.h"

#include "cleaner/cleaner.h"
#include "dictionaries/tag_def.h"
#include "dictionaries/tag_table.h"
#include "document/document.h"
#include "lexer/character_classes.h"
#include "lexer/node_ops.h"
#include "parser/block_boundary.h"
#include "parser/open_elements.h"
#include "parser/tree_ops.h"
#include "reporting/messages.h"

namespace quarv {
namespace {

ContentModel modelOf(const Node* node) {
  return node && node->tagDef ? node->tagDef->model : 0;
}

bool movesSpaceOutward(const Node* element) {
  const ContentModel model = modelOf(element);
  return (model & Inline) && !(model & FormField);
}

bool isEmptyText(const Node* node) {
  return node->kind == NodeKind::Text && node->textStart >= node->textEnd;
}

// Writes a space into the lexer's buffer at offset, growing the buffer when
// the offset is its end.
void putSpaceAt(Lexer* lexer, uint32_t offset) {
  if (offset < lexer->buffer.size())
    lexer->buffer[offset] = ' ';
  else
    lexer->buffer.push_back(' ');
}

Node* rootOf(Node* node) {
  while (node->parent) node = node->parent;
  return node;
}

bool hasAnyAttribute(const Node* node, std::initializer_list<AttributeId> ids) {
  for (AttributeId id : ids)
    if (findAttribute(node, id)) return true;
  return false;
}

}  // namespace

bool hasAncestor(const Node* node, TagId id) {
  for (const Node* ancestor = node ? node->parent : nullptr; ancestor; ancestor = ancestor->parent)
    if (nodeIs(ancestor, id)) return true;
  return false;
}

bool isInsidePre(const Node* node) {
  for (const Node* ancestor = node ? node->parent : nullptr; ancestor; ancestor = ancestor->parent)
    if (ancestor->tagDef && ancestor->tagDef->parse == parsePre) return true;
  return false;
}

void coerceElement(Document* doc, Node* node, TagId id, bool obsolete, bool unexpected) {
  const TagDef* tag = tagForId(doc, id);
  Node* named = inferElement(doc, id);
  if (obsolete)
    reportNestingProblem(doc, node, named, MessageCode::ObsoleteElement);
  else if (unexpected)
    reportTagWarning(doc, node, named, MessageCode::ReplacingUnexpectedElement);
  else
    reportReplacement(doc, node, named, MessageCode::ReplacingElement);
  freeNode(doc, named);
  node->coercedFrom = node->tagDef;
  node->tagDef = tag;
  node->kind = NodeKind::StartTag;
  node->implicit = true;
  node->elementName = copyDocumentString(doc, tag ? tag->name : nullptr);
  if (tag && tag->parse == parsePre) ++doc->preElements;
}

void trimSpaces(Document* doc, Node* element) {
  if (nodeIs(element, TagId::Pre) || (doc->preElements && isInsidePre(element))) return;
  // Script and style text is not text of the page: no space of it moves out.
  if (element->tagDef && element->tagDef->parse == parseScript) return;
  if (nodeIsText(element->firstChild)) trimInitialSpace(doc, element, element->firstChild);
  if (nodeIsText(element->lastChild)) trimTrailingSpace(doc, element, element->lastChild);
}

bool isSpaceBesideBlock(const Document* doc, const Node* text, const Node* beside) {
  if (!beside || !nodeIsElement(beside) || nodeIsInline(beside)) return false;
  const std::string& buffer = doc->lexer->buffer;
  for (uint32_t at = text->textStart; at < text->textEnd; ++at)
    if (!isWhite(static_cast<unsigned char>(buffer[at]))) return false;
  return true;
}

void trimInitialSpace(Document* doc, Node* element, Node* text) {
  Lexer* lexer = doc->lexer.get();
  if (text->textStart >= text->textEnd || lexer->buffer[text->textStart] != ' ') return;
  if (movesSpaceOutward(element) && !isSpaceBesideBlock(doc, text, text->next)) {
    Node* previous = element->prev;
    if (nodeIsText(previous)) {
      if (previous->textEnd != 0 && lexer->buffer[previous->textEnd - 1] != ' ') {
        putSpaceAt(lexer, previous->textEnd);
        ++previous->textEnd;
      }
      ++element->textStart;
    } else {
      Node* space = newNode(lexer);
      space->textStart = element->textStart;
      space->textEnd = element->textStart + 1;
      putSpaceAt(lexer, element->textStart);
      ++element->textStart;
      insertBefore(element, space);
    }
  }
  ++text->textStart;
}

void trimTrailingSpace(Document* doc, Node* element, Node* lastText) {
  Lexer* lexer = doc->lexer.get();
  if (lastText->textStart >= lastText->textEnd || lexer->buffer[lastText->textEnd - 1] != ' ')
    return;
  const bool outward =
      movesSpaceOutward(element) && !isSpaceBesideBlock(doc, lastText, lastText->prev);
  --lastText->textEnd;
  if (outward) lexer->insertSpace = true;
}

bool insertMiscNode(Node* element, Node* node) {
  switch (node->kind) {
    case NodeKind::Comment:
    case NodeKind::ProcessingInstruction:
    case NodeKind::CDataSection:
    case NodeKind::MarkedSection:
    case NodeKind::AspSection:
    case NodeKind::JsteSection:
    case NodeKind::PhpSection:
      appendChild(element, node);
      return true;
    case NodeKind::XmlDeclaration:
      prependChild(rootOf(element), node);
      return true;
    case NodeKind::StartTag:
    case NodeKind::EmptyTag: {
      const TagDef* tag = node->tagDef;
      if (tag && (tag->model & Empty) && tag->id == TagId::Unknown &&
          (tag->versions & Proprietary)) {
        appendChild(element, node);
        return true;
      }
      return false;
    }
    default:
      return false;
  }
}

void parseElement(Document* doc, Node* node, LexerMode mode) {
  const TagDef* tag = node->tagDef;
  if (!tag) return;
  Lexer* lexer = doc->lexer.get();
  if (tag->model & Empty) lexer->wasWhite = false;
  if (!tag->parse) return;
  if (!(tag->model & Inline)) lexer->insertSpace = false;
  if (node->kind == NodeKind::EmptyTag) return;
  openElement(doc, node);
  tag->parse(doc, node, mode);
  closeElement(doc);
}

void moveToHead(Document* doc, Node* element, Node* node) {
  detachNode(node);
  if (!nodeIsElement(node)) {
    reportTagWarning(doc, element, node, MessageCode::DiscardingUnexpected);
    freeNode(doc, node);
    return;
  }
  reportTagWarning(doc, element, node, MessageCode::TagNotAllowedIn);
  Node* head = findHead(&doc->root);
  if (!head) {
    freeNode(doc, node);  // no head to take it: cannot happen once html is parsed
    return;
  }
  appendChild(head, node);
  if (node->tagDef && node->tagDef->parse) parseElement(doc, node, LexerMode::SkipSpace);
}

void moveToBody(Document* doc, Node* node) {
  if (Node* body = findBody(&doc->root)) {
    detachNode(node);
    appendChild(body, node);
  }
}

void placeLateDocType(Document* doc, Node* element, Node* doctype) {
  if (findDocType(&doc->root)) {
    reportTagWarning(doc, element, doctype, MessageCode::DiscardingUnexpected);
    freeNode(doc, doctype);
    return;
  }
  reportTagWarning(doc, element, doctype, MessageCode::DoctypeAfterTags);
  Node* html = element;
  while (html && !nodeIs(html, TagId::Html)) html = html->parent;
  if (html)
    insertBefore(html, doctype);
  else
    prependChild(&doc->root, doctype);
}

namespace {

// The rules of isPrunable but for the words an empty block keeps apart.
bool isPrunableShape(const Node* node, const Document* doc) {
  if (node->kind == NodeKind::Text) return true;
  if (node->firstChild || !node->tagDef) return false;
  const ContentModel model = node->tagDef->model;
  // HTML5 pages rely on empty elements that CSS or scripts fill: icon
  // spans, labelled buttons, media and canvas placeholders.
  if (doc->lexer && doc->lexer->isHtml5 &&
      (node->attributes || isHtml5NewElement(node->tagDef) || isCustomElement(node)))
    return false;
  if ((model & Block) && node->attributes) return false;
  if (nodeIs(node, TagId::A) && node->attributes) return false;
  if (nodeIs(node, TagId::P) && !getOptionBool(doc, OptionId::DropEmptyParas)) return false;
  if (model & (Row | Empty)) return false;
  if (nodeIs(node, TagId::Applet) || nodeIs(node, TagId::Object)) return false;
  if (nodeIs(node, TagId::Script) && findAttribute(node, AttributeId::Src)) return false;
  if (nodeIs(node, TagId::Title) || nodeIs(node, TagId::Iframe) || nodeIs(node, TagId::Textarea))
    return false;
  if (hasAnyAttribute(node, {AttributeId::Id, AttributeId::Name, AttributeId::Datafld}))
    return false;
  // An empty frameset still stands for the body that it replaces.
  if (node->tagDef->id == TagId::Unknown || nodeIs(node, TagId::Body) ||
      nodeIs(node, TagId::Frameset) || nodeIs(node, TagId::Colgroup))
    return false;
  return true;
}

}  // namespace

bool isPrunable(const Node* node, const Document* doc) {
  return isPrunableShape(node, doc) && !separatesWords(node, doc);
}

Node* trimEmptyElement(Document* doc, Node* node) {
  if (!isPrunable(node, doc)) return node->next;
  if (node->kind != NodeKind::Text)
    reportTagWarning(doc, node, node, MessageCode::TrimEmptyElement);
  return discardNode(doc, node);
}

void dropEmptyElements(Document* doc, Node* node) {
  while (node) {
    Node* next = node->next;
    if (node->firstChild) dropEmptyElements(doc, node->firstChild);
    if ((nodeIsElement(node) || isEmptyText(node)) && isPrunableShape(node, doc)) {
      // An empty block between two words leaves a space: kept, it would be
      // pruned when the written page, with its line breaks, is read again.
      if (nodeIsElement(node) && separatesWords(node, doc))
        insertBefore(node, newLiteralTextNode(doc->lexer.get(), " "));
      if (node->kind != NodeKind::Text)
        reportTagWarning(doc, node, node, MessageCode::TrimEmptyElement);
      discardNode(doc, node);
    }
    node = next;
  }
}

void decorateInferredList(Document* doc, Node* ul) {
  if (!getOptionBool(doc, OptionId::DecorateInferredUl)) return;
  static constexpr const char* kDeclarations =
      "padding-left: 2ex; margin-left: 0ex; margin-top: 0ex; margin-bottom: 0ex";
  if (getOptionBool(doc, OptionId::Clean))
    addStyleClass(doc, ul, kDeclarations);
  else
    addStyleProperty(doc, ul, kDeclarations);
}

bool checkTreeIntegrity(const Node* node) {
  // Iterative: the tree may be deeper than any stack.
  const Node* current = node;
  while (current) {
    const Node* previous = nullptr;
    for (const Node* child = current->firstChild; child; child = child->next) {
      if (child->parent != current || child->prev != previous) return false;
      if (child->prev && child->prev->next != child) return false;
      previous = child;
    }
    if (current->lastChild != previous) return false;
    if (current->firstChild) {
      current = current->firstChild;
      continue;
    }
    while (current && current != node && !current->next) current = current->parent;
    if (!current || current == node) break;
    current = current->next;
  }
  return true;
}

}  // namespace quarv
