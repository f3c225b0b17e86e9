#include "tree/tree.h"

namespace quarv {

void setCoercedFrom(Tree* tree, Node* node, const TagDef* tag) {
  node->coerced = tag != nullptr;
  if (tag)
    tree->coercedFrom[node] = tag;
  else
    tree->coercedFrom.erase(node);
}

void setAttributeBlock(Tree* tree, NodeAttribute* attribute, ServerBlock kind, Node* node) {
  attribute->block = node ? kind : ServerBlock::None;
  if (node)
    tree->attributeBlocks[attribute] = node;
  else
    tree->attributeBlocks.erase(attribute);
}

// A far column is kept by the tree; a stale entry left by an earlier use of
// the record is harmless, as it is only read while the node's field says far.
void setFarNodeColumn(Tree* tree, Node* node, uint32_t column) {
  node->nearColumn = kFarColumn;
  tree->farColumns[node] = column;
}

}  // namespace quarv
