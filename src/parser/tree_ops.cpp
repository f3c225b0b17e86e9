#include "parser/tree_ops.h"

#include "lexer/node_ops.h"
#include "tree/node.h"

namespace quarv {

void appendChild(Node* parent, Node* node) {
  node->parent = parent;
  node->prev = parent->lastChild;
  node->next = nullptr;
  (parent->lastChild ? parent->lastChild->next : parent->firstChild) = node;
  parent->lastChild = node;
}

void prependChild(Node* parent, Node* node) {
  node->parent = parent;
  node->prev = nullptr;
  node->next = parent->firstChild;
  (parent->firstChild ? parent->firstChild->prev : parent->lastChild) = node;
  parent->firstChild = node;
}

void insertBefore(Node* element, Node* node) {
  Node* parent = element->parent;
  node->parent = parent;
  node->next = element;
  node->prev = element->prev;
  element->prev = node;
  if (node->prev)
    node->prev->next = node;
  else if (parent)
    parent->firstChild = node;
}

void insertAfter(Node* element, Node* node) {
  Node* parent = element->parent;
  node->parent = parent;
  node->prev = element;
  node->next = element->next;
  element->next = node;
  if (node->next)
    node->next->prev = node;
  else if (parent)
    parent->lastChild = node;
}

void insertAsParent(Node* newParent, Node* node) {
  newParent->parent = node->parent;
  newParent->prev = node->prev;
  newParent->next = node->next;
  newParent->firstChild = newParent->lastChild = node;
  node->parent = newParent;
  node->prev = node->next = nullptr;
  relinkNode(newParent);
}

void detachNode(Node* node) {
  if (!node) return;
  Node* parent = node->parent;
  if (node->prev)
    node->prev->next = node->next;
  else if (parent)
    parent->firstChild = node->next;
  if (node->next)
    node->next->prev = node->prev;
  else if (parent)
    parent->lastChild = node->prev;
  node->parent = node->prev = node->next = nullptr;
}

Node* discardNode(Lexer* lexer, Node* node) {
  if (!node) return nullptr;
  Node* next = node->next;
  detachNode(node);
  freeNode(lexer, node);
  return next;
}

void relinkNode(Node* node) {
  Node* parent = node->parent;
  if (node->prev)
    node->prev->next = node;
  else if (parent)
    parent->firstChild = node;
  if (node->next)
    node->next->prev = node;
  else if (parent)
    parent->lastChild = node;
  for (Node* child = node->firstChild; child; child = child->next) child->parent = node;
}

}  // namespace quarv
