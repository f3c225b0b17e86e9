// The elements whose parse routines are running, innermost last, with a
// count per dictionary entry of the elements above the innermost one in the
// tree. End tags are matched against open elements on every token; walking
// up the tree for each would cost the nesting depth per end tag.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace quarv {

struct Parser;
struct Node;
struct TagDef;

struct OpenElements {
  struct Frame {
    const Node* node;
    const Node* parent;  // the node's parent when its parse began
    const TagDef* tag;   // the entry counted for it
    // Set when the node was not a child of the frame below: the counts
    // were rebuilt from the tree, and these are the ones to restore.
    bool rebuilt;
    std::unordered_map<const TagDef*, uint32_t> saved;
  };

  std::vector<Frame> frames;
  // Ancestors and self of the innermost node, per entry.
  std::unordered_map<const TagDef*, uint32_t> counts;
};

// Around a parse routine: the node becomes the innermost open element.
void openElement(Parser* parser, const Node* node);
void closeElement(Parser* parser);

// A proper ancestor of node is an element of that dictionary entry. Answered
// from the counts when node is the innermost open element still under the
// parent it had; otherwise by walking up the tree.
bool hasAncestorTag(const Parser* parser, const Node* node, const TagDef* tag);
// A proper ancestor of node is parsed as preformatted (pre and its kin),
// answered the same way.
bool hasPreformattedAncestor(const Parser* parser, const Node* node);

}  // namespace quarv
