/*
 * Implements the small tree edits that the cleaning passes build on. They relink nodes in place
 * and release the emptied one through the lexer, so children must be moved out of a node before it
 * goes. Retagging also notes the new tag on the tree.
 */
#include "cleaner/node_edits.h"

#include "cleaner/cleaner_context.h"
#include "config/option_store.h"
#include "dictionaries/tag_def.h"
#include "dictionaries/tag_dictionary.h"
#include "dictionaries/tag_table.h"
#include "lexer/held_tags.h"
#include "lexer/node_ops.h"
#include "parser/tree_ops.h"

namespace quarv {
namespace {

// Moves every child of `from` to the end of `to`'s children, in order.
void moveChildren(Node* from, Node* to) {
  while (Node* child = from->firstChild) {
    detachNode(child);
    appendChild(to, child);
  }
}

}  // namespace

Node* newElement(Cleaner* cleaner, TagId id) {
  Node* element = inferElement(cleaner->lexer, id);
  element->textStart = element->textEnd = cleaner->tree->textSize();
  return element;
}

void retagElement(Cleaner* cleaner, Node* node, TagId id) {
  const TagDef* tag = tagForId(cleaner->tags, id);
  node->tagDef = tag;
  noteTagDef(cleaner->tree, node);
  // Name and definition change together; an id without a definition leaves both null.
  node->elementName = tag ? tag->name : nullptr;
}

bool hasOneChild(const Node* node) {
  return node->firstChild && !node->firstChild->next;
}

void stripOnlyChild(Cleaner* cleaner, Node* node) {
  Node* child = node->firstChild;
  if (!child) return;
  // Children are appended at the end, and only the first child is folded, so callers check
  // hasOneChild beforehand.
  moveChildren(child, node);
  discardNode(cleaner->lexer, child);
}

Node* discardContainer(Cleaner* cleaner, Node* node) {
  Node* first = node->firstChild;
  if (!first) return discardNode(cleaner->lexer, node);
  // Relink the whole run of children in one step, so that the cost does not
  // depend on where in its sibling list the node stands.
  Node* last = node->lastChild;
  Node* parent = node->parent;
  // Every moved child needs the new parent, but only the two ends of the run need new sibling
  // links: removing x(a, b) from p, x, q leaves p, a, b, q.
  for (Node* child = first; child; child = child->next) child->parent = parent;
  first->prev = node->prev;
  last->next = node->next;
  if (node->prev)
    node->prev->next = first;
  else if (parent)
    parent->firstChild = first;
  if (node->next)
    node->next->prev = last;
  else if (parent)
    parent->lastChild = last;
  // The children now belong to the parent, so the node must let go of them and of its neighbours
  // before it is freed.
  node->firstChild = node->lastChild = nullptr;
  node->parent = node->prev = node->next = nullptr;
  freeNode(cleaner->lexer, node);
  return first;
}

std::string_view nodeText(const Cleaner* cleaner, const Node* node) {
  const std::string& buffer = cleaner->tree->text;
  // An empty or reversed range, or one past the buffer's end, yields an empty view. Otherwise the
  // view points into the tree's text and lasts only while that text is unchanged.
  if (node->textStart >= node->textEnd || node->textEnd > buffer.size()) return {};
  return std::string_view(buffer).substr(node->textStart, node->textEnd - node->textStart);
}

Cleaner cleanerFor(Lexer* lexer) {
  Cleaner cleaner;
  cleaner.lexer = lexer;
  cleaner.tree = lexer->tree;
  cleaner.tags = lexer->tags;
  cleaner.attributes = lexer->attributes;
  cleaner.reporter = lexer->reporter;
  cleaner.options = lexer->options;
  return cleaner;
}

}  // namespace quarv
