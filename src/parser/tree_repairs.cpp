#include "parser/tree_repairs.h"
#include "dictionaries/tag_dictionary.h"
#include "parser/open_elements.h"
#include "parser/parse_routines.h"

#include "dictionaries/html5_tag_table.h"

#include "base/reporter.h"
#include "config/option_store.h"
#include "dictionaries/tag_def.h"
#include "dictionaries/tag_table.h"
#include "lexer/character_classes.h"
#include "lexer/held_tags.h"
#include "lexer/node_ops.h"
#include "parser/block_boundary.h"
#include "parser/heading_scope.h"
#include "parser/open_elements.h"
#include "parser/parser.h"
#include "parser/parser_internal.h"
#include "parser/style_rules.h"
#include "parser/tree_ops.h"
#include "tree/checked_walk.h"

namespace quarv {
namespace {

ContentModel modelOf(const Node* node) {
  return node && node->tagDef ? node->tagDef->model : 0;
}

bool movesSpaceOutward(const Node* element) {
  const ContentModel model = modelOf(element);
  return (model & ContentModelBit::Inline) && !(model & ContentModelBit::FormField);
}

bool isEmptyText(const Node* node) {
  return node->kind == NodeKind::Text && node->textStart >= node->textEnd;
}

// Writes a space into the tree's text at offset, growing the buffer when
// the offset is its end.
void putSpaceAt(Lexer* lexer, uint32_t offset) {
  if (offset < lexer->tree->text.size())
    lexer->tree->text[offset] = ' ';
  else
    lexer->tree->text.push_back(' ');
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
    if (isPreformatted(ancestor->tagDef)) return true;
  return false;
}

void coerceElement(Lexer* lexer, Node* node, TagId id, bool obsolete, bool unexpected) {
  const TagDef* tag = tagForId(lexer->tags, id);
  Node* named = inferElement(lexer, id);
  if (obsolete)
    reportNestingProblem(lexer->reporter, node, named, MessageCode::ObsoleteElement);
  else if (unexpected)
    reportTagWarning(lexer->reporter, node, named, MessageCode::ReplacingUnexpectedElement);
  else
    reportReplacement(lexer->reporter, node, named, MessageCode::ReplacingElement);
  freeNode(lexer, named);
  setCoercedFrom(lexer->tree, node, node->tagDef);
  node->tagDef = tag;
  node->kind = NodeKind::StartTag;
  node->implicit = true;
  node->elementName = tag ? tag->name : nullptr;
  if (isPreformatted(tag)) ++lexer->tree->preElements;
  noteTagDef(lexer->tree, node);
}

namespace {

// A text child at an edge has a space there: else trimming does nothing,
// and whether the element keeps its space need not be asked.
bool hasEdgeSpace(const Lexer* lexer, const Node* element) {
  const std::string& text = lexer->tree->text;
  const Node* first = element->firstChild;
  if (nodeIsText(first) && first->textStart < first->textEnd && text[first->textStart] == ' ')
    return true;
  const Node* last = element->lastChild;
  return nodeIsText(last) && last->textStart < last->textEnd && text[last->textEnd - 1] == ' ';
}

}  // namespace

void trimSpaces(Lexer* lexer, Node* element) {
  if (!hasEdgeSpace(lexer, element)) return;
  trimSpacesUnlessPreserved(lexer, element, lexer->tree->preElements && isInsidePre(element));
}

void trimSpaces(Parser* parser, Node* element) {
  if (!hasEdgeSpace(parser->lexer, element)) return;
  trimSpacesUnlessPreserved(parser->lexer, element, hasPreformattedAncestor(parser, element));
}

void trimSpacesUnlessPreserved(Lexer* lexer, Node* element, bool insidePre) {
  if (nodeIs(element, TagId::Pre) || insidePre) return;
  // Script and style text is not text of the page: no space of it moves out.
  if (element->tagDef && element->tagDef->parse == ParseRoutine::Script) return;
  if (nodeIsText(element->firstChild)) trimInitialSpace(lexer, element, element->firstChild);
  if (nodeIsText(element->lastChild)) trimTrailingSpace(lexer, element, element->lastChild);
}

bool isSpaceBesideBlock(const Lexer* lexer, const Node* text, const Node* beside) {
  if (!beside || !nodeIsElement(beside) || nodeIsInline(beside)) return false;
  const std::string& buffer = lexer->tree->text;
  for (uint32_t at = text->textStart; at < text->textEnd; ++at)
    if (!isWhite(static_cast<unsigned char>(buffer[at]))) return false;
  return true;
}

void trimInitialSpace(Lexer* lexer, Node* element, Node* text) {
  if (text->textStart >= text->textEnd || lexer->tree->text[text->textStart] != ' ') return;
  if (movesSpaceOutward(element) && !isSpaceBesideBlock(lexer, text, text->next)) {
    Node* previous = element->prev;
    if (nodeIsText(previous)) {
      if (previous->textEnd != 0 && lexer->tree->text[previous->textEnd - 1] != ' ') {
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

void trimTrailingSpace(Lexer* lexer, Node* element, Node* lastText) {
  if (lastText->textStart >= lastText->textEnd || lexer->tree->text[lastText->textEnd - 1] != ' ')
    return;
  const bool outward =
      movesSpaceOutward(element) && !isSpaceBesideBlock(lexer, lastText, lastText->prev);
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
      if (tag && (tag->model & ContentModelBit::Empty) && tag->id == TagId::Unknown &&
          (tag->versions & VersionBit::Proprietary)) {
        appendChild(element, node);
        return true;
      }
      return false;
    }
    default:
      return false;
  }
}

void parseElement(Parser* parser, Node* node, LexerMode mode) {
  const TagDef* tag = node->tagDef;
  if (!tag) return;
  Lexer* lexer = parser->lexer;
  if (tag->model & ContentModelBit::Empty) lexer->wasWhite = false;
  const ParseFunction parse = parseFunctionFor(tag->parse);
  if (!parse) return;
  if (!(tag->model & ContentModelBit::Inline)) lexer->insertSpace = false;
  if (node->kind == NodeKind::EmptyTag) return;
  openElement(parser, node);
  {
    const parsing::HeadingScope scope(parser, node);
    parse(parser, node, mode);
  }
  closeElement(parser);
}

void moveToHead(Parser* parser, Node* element, Node* node) {
  detachNode(node);
  if (!nodeIsElement(node)) {
    parsing::discardToken(parser, element, node);
    return;
  }
  reportTagWarning(parser->reporter, element, node, MessageCode::TagNotAllowedIn);
  Node* head = findHead(&parser->tree->root);
  if (!head) {
    freeNode(parser->lexer, node);  // no head to take it: cannot happen once html is parsed
    return;
  }
  appendChild(head, node);
  if (node->tagDef && node->tagDef->parse != ParseRoutine::None)
    parseElement(parser, node, LexerMode::SkipSpace);
}

void moveToBody(Parser* parser, Node* node) {
  if (Node* body = findBody(&parser->tree->root)) {
    detachNode(node);
    appendChild(body, node);
  }
}

void placeLateDocType(Parser* parser, Node* element, Node* doctype) {
  if (findDocType(&parser->tree->root)) {
    reportTagWarning(parser->reporter, element, doctype, MessageCode::DiscardingUnexpected);
    freeNode(parser->lexer, doctype);
    return;
  }
  reportTagWarning(parser->reporter, element, doctype, MessageCode::DoctypeAfterTags);
  Node* html = element;
  while (html && !nodeIs(html, TagId::Html)) html = html->parent;
  if (html)
    insertBefore(html, doctype);
  else
    prependChild(&parser->tree->root, doctype);
}

namespace {

// The rules of isPrunable but for the words an empty block keeps apart.
bool isPrunableShape(const Node* node, const Lexer* lexer) {
  if (node->kind == NodeKind::Text) return true;
  if (node->firstChild || !node->tagDef) return false;
  const ContentModel model = node->tagDef->model;
  // HTML5 pages rely on empty elements that CSS or scripts fill: icon
  // spans, labelled buttons, media and canvas placeholders.
  if (lexer->isHtml5 &&
      (node->attributes || isHtml5NewElement(node->tagDef) || isCustomElement(node)))
    return false;
  if ((model & ContentModelBit::Block) && node->attributes) return false;
  if (nodeIs(node, TagId::A) && node->attributes) return false;
  if (nodeIs(node, TagId::P) && !getOptionBool(lexer->options, OptionId::DropEmptyParas))
    return false;
  if (model & (ContentModelBit::Row | ContentModelBit::Empty)) return false;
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

bool isPrunable(const Node* node, const Lexer* lexer) {
  return isPrunableShape(node, lexer) && !separatesWords(node, lexer);
}

Node* trimEmptyElement(Lexer* lexer, Node* node) {
  if (!isPrunable(node, lexer)) return node->next;
  if (node->kind != NodeKind::Text)
    reportTagWarning(lexer->reporter, node, node, MessageCode::TrimEmptyElement);
  return discardNode(lexer, node);
}

void dropEmptyElements(Lexer* lexer, Node* node) {
  while (node) {
    Node* next = node->next;
    if (node->firstChild) dropEmptyElements(lexer, node->firstChild);
    if ((nodeIsElement(node) || isEmptyText(node)) && isPrunableShape(node, lexer)) {
      // An empty block between two words leaves a space: kept, it would be
      // pruned when the written page, with its line breaks, is read again.
      if (nodeIsElement(node) && separatesWords(node, lexer))
        insertBefore(node, newLiteralTextNode(lexer, " "));
      if (node->kind != NodeKind::Text)
        reportTagWarning(lexer->reporter, node, node, MessageCode::TrimEmptyElement);
      discardNode(lexer, node);
    }
    node = next;
  }
}

void decorateInferredList(Lexer* lexer, Node* ul) {
  if (!getOptionBool(lexer->options, OptionId::DecorateInferredUl)) return;
  static constexpr const char* kDeclarations =
      "padding-left: 2ex; margin-left: 0ex; margin-top: 0ex; margin-bottom: 0ex";
  if (getOptionBool(lexer->options, OptionId::Clean))
    addStyleClass(lexer, ul, kDeclarations);
  else
    addStyleProperty(lexer, ul, kDeclarations);
}

bool checkTreeIntegrity(const Node* node) {
  return visitCheckedTree(node, [](const Node*) {});
}

}  // namespace quarv
