// The elements whose parse routines are running, innermost last, with a
// count per dictionary entry of the elements above the innermost one in the
// tree. End tags are matched against open elements on every token; walking
// up the tree for each would cost the nesting depth per end tag.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace quarv {

struct Parser;
struct Node;
struct TagDef;

// A count per dictionary entry, in an open-addressed table keyed by the
// entry's address. Every element opened and closed passes here, so an entry
// whose count falls to zero keeps its slot until the table fills: no
// allocation and no removal on the way.
class TagCounts {
 public:
  void add(const TagDef* tag) { ++slotFor(tag).count; }
  // Nothing below zero.
  void remove(const TagDef* tag);
  uint32_t count(const TagDef* tag) const;
  void clear();

 private:
  struct Slot {
    const TagDef* tag = nullptr;
    uint32_t count = 0;
  };
  std::size_t indexOf(const TagDef* tag) const;
  Slot& slotFor(const TagDef* tag);
  void rebuild();

  static constexpr std::size_t kFirstSize = 64;

  std::vector<Slot> slots_;  // empty, or a power of two at most half full
  std::size_t used_ = 0;
};

struct OpenElements {
  struct Counts {
    TagCounts byEntry;
    // Elements parsed as preformatted, whatever their entry, so that
    // "inside a pre" costs no walk up.
    uint32_t preformatted = 0;
  };
  struct Frame {
    const Node* node;
    const Node* parent;  // the node's parent when its parse began
    const TagDef* tag;   // the entry counted for it
    // Set when the node was not a child of the frame below: the counts
    // were rebuilt from the tree, and saved holds the ones to restore.
    bool rebuilt;
    std::unique_ptr<Counts> saved;
  };

  std::vector<Frame> frames;
  // Ancestors and self of the innermost node.
  Counts counts;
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
