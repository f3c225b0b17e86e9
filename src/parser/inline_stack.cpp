#include "parser/inline_stack.h"

#include "charsets/input_stream.h"
#include "dictionaries/tag_def.h"
#include "document/document.h"
#include "lexer/node_ops.h"

namespace quarv {
namespace {

constexpr std::size_t kFirstCapacity = 12;

bool isStackable(const Node* node) {
  return node && node->tagDef && (node->tagDef->model & ContentModelBit::Inline) &&
         !(node->tagDef->model & ContentModelBit::ObjectElement);
}

void popEntry(Document* doc) {
  Lexer* lexer = doc->lexer.get();
  InlineEntry& entry = lexer->inlineStack.back();
  while (NodeAttribute* attribute = entry.attributes) {
    entry.attributes = attribute->next;
    freeAttribute(doc, attribute);
  }
  lexer->inlineStack.pop_back();
}

}  // namespace

void pushInline(Document* doc, Node* node) {
  if (node->implicit || !isStackable(node)) return;
  if (!nodeIs(node, TagId::Font) && isInlinePushed(doc, node)) return;
  std::vector<InlineEntry>& stack = doc->lexer->inlineStack;
  if (stack.size() == stack.capacity())
    stack.reserve(stack.capacity() == 0 ? kFirstCapacity : stack.capacity() * 2);
  stack.push_back({node->tagDef, copyDocumentString(doc, node->elementName),
                   duplicateAttributes(doc, node->attributes)});
}

void popInline(Document* doc, Node* node) {
  Lexer* lexer = doc->lexer.get();
  std::vector<InlineEntry>& stack = lexer->inlineStack;
  if (node) {
    if (!isStackable(node)) return;
    if (nodeIs(node, TagId::A)) {
      while (!stack.empty()) {
        const bool wasAnchor = stack.back().tagDef && stack.back().tagDef->id == TagId::A;
        popEntry(doc);
        if (wasAnchor) break;
      }
      return;
    }
  }
  if (stack.empty()) return;
  popEntry(doc);
  if (lexer->hasInsertPoint() && lexer->insertPoint >= stack.size()) lexer->insertPoint = SIZE_MAX;
}

bool isInlinePushed(Document* doc, const Node* node) {
  if (!node) return false;
  const std::vector<InlineEntry>& stack = doc->lexer->inlineStack;
  for (auto entry = stack.rbegin(); entry != stack.rend(); ++entry)
    if (entry->tagDef == node->tagDef) return true;
  return false;
}

bool isInlineOnTop(Document* doc, const Node* element, const Node* node) {
  if (element && (!element->tagDef || !(element->tagDef->model & ContentModelBit::Inline) ||
                  (element->tagDef->model & ContentModelBit::ObjectElement)))
    return false;
  const std::vector<InlineEntry>& stack = doc->lexer->inlineStack;
  return !stack.empty() && node && stack.back().tagDef == node->tagDef;
}

std::size_t replayInline(Document* doc, Node* node) {
  Lexer* lexer = doc->lexer.get();
  const std::size_t size = lexer->inlineStack.size();
  const std::size_t count = size > lexer->inlineStackBase ? size - lexer->inlineStackBase : 0;
  if (count > 0) {
    lexer->insertPoint = lexer->inlineStackBase;
    lexer->insertNode = node;
  }
  return count;
}

void cancelReplay(Document* doc) {
  Lexer* lexer = doc->lexer.get();
  lexer->insertPoint = SIZE_MAX;
  lexer->insertNode = nullptr;
}

Node* nextReplayedToken(Document* doc) {
  Lexer* lexer = doc->lexer.get();
  if (!lexer->hasInsertPoint()) {
    Node* node = lexer->insertNode;
    lexer->insertNode = nullptr;
    return node;
  }
  if (!lexer->insertNode && doc->input) {
    lexer->line = doc->input->line;
    lexer->column = int32_t(doc->input->column);
  }
  const InlineEntry& entry = lexer->inlineStack[lexer->insertPoint];
  Node* node = newNode(lexer);
  node->kind = NodeKind::StartTag;
  node->implicit = true;
  node->textStart = lexer->textStart;
  node->textEnd = lexer->textEnd;
  node->elementName = copyDocumentString(doc, entry.elementName);
  node->tagDef = entry.tagDef;
  node->attributes = duplicateAttributes(doc, entry.attributes);
  if (++lexer->insertPoint >= lexer->inlineStack.size()) lexer->insertPoint = SIZE_MAX;
  return node;
}

}  // namespace quarv
