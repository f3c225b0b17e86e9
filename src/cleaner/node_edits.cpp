#include "cleaner/node_edits.h"

#include "dictionaries/tag_def.h"
#include "dictionaries/tag_table.h"
#include "document/document.h"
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

Node* newElement(Document* doc, TagId id) {
  Node* element = inferElement(doc, id);
  element->textStart = element->textEnd = doc->tree.textSize();
  return element;
}

void retagElement(Document* doc, Node* node, TagId id) {
  const TagDef* tag = tagForId(&doc->tagDictionary, id);
  node->tagDef = tag;
  node->elementName = copyDocumentString(doc, tag ? tag->name : nullptr);
}

bool hasOneChild(const Node* node) {
  return node->firstChild && !node->firstChild->next;
}

void stripOnlyChild(Document* doc, Node* node) {
  Node* child = node->firstChild;
  if (!child) return;
  moveChildren(child, node);
  discardNode(doc, child);
}

Node* discardContainer(Document* doc, Node* node) {
  Node* first = node->firstChild;
  if (!first) return discardNode(doc, node);
  // Relink the whole run of children in one step, so that the cost does not
  // depend on where in its sibling list the node stands.
  Node* last = node->lastChild;
  Node* parent = node->parent;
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
  node->firstChild = node->lastChild = nullptr;
  node->parent = node->prev = node->next = nullptr;
  freeNode(doc, node);
  return first;
}

const char* attributeValue(const Node* node, AttributeId id) {
  const NodeAttribute* attribute = findAttribute(node, id);
  return attribute ? attribute->value : nullptr;
}

std::string_view nodeText(const Document* doc, const Node* node) {
  const std::string& buffer = doc->tree.text;
  if (node->textStart >= node->textEnd || node->textEnd > buffer.size()) return {};
  return std::string_view(buffer).substr(node->textStart, node->textEnd - node->textStart);
}

}  // namespace quarv
