/*
 * Remembers which inline elements are open, so that they can be opened again inside a later block.
 * Entries are pushed as elements start and popped as they end. replayInline starts a replay at
 * inlineStackBase, and each call of nextReplayedToken then turns one entry into an implied start
 * tag, outermost first, followed by the node that was held back. The position is kept in the
 * parser's insertPoint, where SIZE_MAX means that no replay is running.
 */
#include "parser/inline_stack.h"

#include "charsets/input_stream.h"
#include "config/option_store.h"
#include "dictionaries/attribute_dictionary.h"
#include "dictionaries/tag_def.h"
#include "lexer/held_tags.h"
#include "lexer/node_ops.h"
#include "parser/parser.h"

namespace quarv {
namespace {

constexpr std::size_t kFirstCapacity = 12;

bool isStackable(const Node* node) {
  return node && node->tagDef && (node->tagDef->model & ContentModelBit::Inline) &&
         !(node->tagDef->model & ContentModelBit::ObjectElement);
}

// The entry's copy of the element's attributes: records of its own over the
// element's names and values, which nothing changes while the element is
// being parsed; a replayed element copies them in full.
NodeAttribute* shareAttributes(Lexer* lexer, const NodeAttribute* list) {
  NodeAttribute* copies = nullptr;
  NodeAttribute** tail = &copies;
  for (const NodeAttribute* source = list; source; source = source->next) {
    NodeAttribute* copy = newAttribute(lexer);
    copy->name = source->name;
    copy->value = source->value;
    copy->delimiter = source->delimiter;
    copy->attrDef = lookupAttributeOf(lexer->attributes, source);
    if (const Node* block = attributeBlock(lexer->tree, source))
      setAttributeBlock(lexer->tree, copy, source->block, cloneNode(lexer, block));
    *tail = copy;
    // Appending through tail keeps the attributes in source order.
    tail = &copy->next;
  }
  return copies;
}

void popEntry(Parser* parser) {
  InlineEntry& entry = parser->inlineStack.back();
  while (NodeAttribute* attribute = entry.attributes) {
    entry.attributes = attribute->next;
    freeAttribute(parser->lexer, attribute);
  }
  parser->inlineStack.pop_back();
}

}  // namespace

void pushInline(Parser* parser, Node* node) {
  // Replayed start tags are marked implicit and their entries are still on the stack, so pushing
  // them again would double them.
  if (node->implicit || !isStackable(node)) return;
  // Font may be stacked repeatedly; other elements are held once per tag, whatever their
  // attributes.
  if (!nodeIs(node, TagId::Font) && isInlinePushed(parser, node)) return;
  std::vector<InlineEntry>& stack = parser->inlineStack;
  if (stack.size() == stack.capacity())
    stack.reserve(stack.capacity() == 0 ? kFirstCapacity : stack.capacity() * 2);
  stack.push_back(
      {node->tagDef, node->elementName, shareAttributes(parser->lexer, node->attributes)});
}

void popInline(Parser* parser, Node* node) {
  std::vector<InlineEntry>& stack = parser->inlineStack;
  // Apart from links, the node just decides whether to pop: the top entry goes, even if its tag
  // differs. With b and i stacked, popping for b removes i.
  if (node) {
    if (!isStackable(node)) return;
    if (nodeIs(node, TagId::A)) {
      // A link takes everything opened inside it along: b, a, i becomes b.
      while (!stack.empty()) {
        const bool wasAnchor = stack.back().tagDef && stack.back().tagDef->id == TagId::A;
        popEntry(parser);
        if (wasAnchor) break;
      }
      return;
    }
  }
  if (stack.empty()) return;
  popEntry(parser);
  // The popped entry may have been the next to replay. If the size falls from 3 to 2 while
  // insertPoint is 2, the index would point past the end, so the replay stops.
  if (parser->hasInsertPoint() && parser->insertPoint >= stack.size())
    parser->insertPoint = SIZE_MAX;
}

bool isInlinePushed(Parser* parser, const Node* node) {
  if (!node) return false;
  const std::vector<InlineEntry>& stack = parser->inlineStack;
  for (auto entry = stack.rbegin(); entry != stack.rend(); ++entry)
    if (entry->tagDef == node->tagDef) return true;
  return false;
}

bool isInlineOnTop(Parser* parser, const Node* element, const Node* node) {
  if (element && (!element->tagDef || !(element->tagDef->model & ContentModelBit::Inline) ||
                  (element->tagDef->model & ContentModelBit::ObjectElement)))
    return false;
  const std::vector<InlineEntry>& stack = parser->inlineStack;
  return !stack.empty() && node && stack.back().tagDef == node->tagDef;
}

std::size_t replayInline(Parser* parser, Node* node) {
  const std::size_t size = parser->inlineStack.size();
  // The comparison guards the unsigned subtraction: size 5 with base 3 gives 2, while size 2 with
  // base 3 gives 0 instead of wrapping round.
  const std::size_t count = size > parser->inlineStackBase ? size - parser->inlineStackBase : 0;
  // With nothing to replay, node is not stored; the returned 0 tells the caller so.
  if (count > 0) {
    parser->insertPoint = parser->inlineStackBase;
    parser->insertNode = node;
  }
  return count;
}

void cancelReplay(Parser* parser) {
  parser->insertPoint = SIZE_MAX;
  parser->insertNode = nullptr;
}

Node* nextReplayedToken(Parser* parser) {
  Lexer* lexer = parser->lexer;
  // After the last entry the held node is handed out once, then null.
  if (!parser->hasInsertPoint()) {
    Node* node = parser->insertNode;
    parser->insertNode = nullptr;
    return node;
  }
  if (!parser->insertNode && parser->lexer->input) {
    lexer->line = parser->lexer->input->line;
    lexer->column = int32_t(parser->lexer->input->column);
  }
  const InlineEntry& entry = parser->inlineStack[parser->insertPoint];
  Node* node = newNode(lexer);
  node->kind = NodeKind::StartTag;
  node->implicit = true;
  node->textStart = lexer->textStart;
  node->textEnd = lexer->textEnd;
  node->elementName = entry.elementName;
  node->tagDef = entry.tagDef;
  noteTagDef(parser->tree, node);
  // The new element gets full copies, since its entry may be popped while the element lives on.
  node->attributes = duplicateAttributes(parser->lexer, entry.attributes);
  if (++parser->insertPoint >= parser->inlineStack.size()) parser->insertPoint = SIZE_MAX;
  return node;
}

}  // namespace quarv
