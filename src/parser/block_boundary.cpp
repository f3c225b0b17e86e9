#include "parser/block_boundary.h"

#include "config/option_store.h"
#include "dictionaries/tag_def.h"
#include "lexer/character_classes.h"
#include "lexer/lexer.h"
#include "lexer/node_ops.h"

namespace quarv {
namespace {

constexpr ContentModel kBlockLike = ContentModelBit::Block | ContentModelBit::ListItem |
                                    ContentModelBit::DefListItem | ContentModelBit::Heading;

bool isInlineElement(const Node* node) {
  return nodeIsElement(node) && node->tagDef && (node->tagDef->model & ContentModelBit::Inline);
}

bool rendersAsBlock(const Node* node) {
  return nodeIsElement(node) && node->tagDef && (node->tagDef->model & kBlockLike) &&
         !(node->tagDef->model & ContentModelBit::Inline);
}

// The nearest node before (or after) this one in the same line of text,
// climbing out of inline parents.
const Node* neighbour(const Node* node, bool before) {
  while (node) {
    const Node* sibling = before ? node->prev : node->next;
    if (sibling) return sibling;
    node = node->parent;
    if (!isInlineElement(node)) return nullptr;
  }
  return nullptr;
}

// Does the neighbour touch the boundary with something other than white space?
bool touches(const Node* node, const Lexer* lexer, bool before) {
  if (!node) return false;
  if (node->kind == NodeKind::Text) {
    if (node->textStart >= node->textEnd) return false;
    const std::string& buffer = lexer->tree->text;
    const auto c = static_cast<unsigned char>(buffer[before ? node->textEnd - 1 : node->textStart]);
    return !isWhite(c);
  }
  return isInlineElement(node);
}

}  // namespace

bool separatesWords(const Node* node, const Lexer* lexer) {
  if (!rendersAsBlock(node) || !lexer) return false;
  return touches(neighbour(node, true), lexer, true) &&
         touches(neighbour(node, false), lexer, false);
}

}  // namespace quarv
