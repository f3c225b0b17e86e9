// The elements whose parse routines are running, innermost last, with a
// count per dictionary entry of the elements above the innermost one in the
// tree. End tags are matched against open elements on every token; walking
// up the tree for each would cost the nesting depth per end tag.
#pragma once

#include <array>
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include "dictionaries/tag_def.h"
#include "dictionaries/tag_id.h"

namespace quarv {

struct Parser;
struct Node;

// A count per dictionary entry, and one of the entries parsed as
// preformatted, whatever their entry, so that "inside a pre" costs no walk
// up. The entries of the two built-in tables, which nearly every element
// has, are counted in an array by their place in the table, so counting
// costs no hash look-up and no allocation; the other entries (declared,
// custom, XML) in a map.
class TagCounts {
 public:
  TagCounts();
  uint32_t count(const TagDef* tag) const {
    const std::size_t slot = slotOf(tag);
    return slot ? slots_[slot] : countOther(tag);
  }
  uint32_t preformatted() const { return slots_[0]; }
  void add(const TagDef* tag) {
    if (const std::size_t slot = slotOf(tag))
      ++slots_[slot];
    else
      addOther(tag);
    if (isPreformatted(tag)) ++slots_[0];
  }
  // Nothing when the count is 0.
  void remove(const TagDef* tag) {
    if (const std::size_t slot = slotOf(tag)) {
      if (slots_[slot] > 0) --slots_[slot];
    } else {
      removeOther(tag);
    }
    if (isPreformatted(tag) && slots_[0] > 0) --slots_[0];
  }
  void clear();

  // The counts that are not 0, to be put back with restore. A record is
  // filled again and again, keeping what it allocated.
  struct Saved {
    std::vector<std::pair<uint16_t, uint32_t>> slots;
    std::unordered_map<const TagDef*, uint32_t> others;
  };
  void save(Saved& into) const;
  // Leaves `from` to be filled again.
  void restore(Saved& from);

 private:
  // Rounded up to whole groups of 8, which save skips over when all are 0.
  static constexpr std::size_t kSlots = (1 + kBuiltinTagCount + kHtml5TagCount + 7) / 8 * 8;
  // The slot of a built-in entry, or 0 for any other.
  std::size_t slotOf(const TagDef* tag) const {
    const auto n = std::size_t(tag->id);
    if (n == 0) return 0;
    if (n <= kBuiltinTagCount && tag == builtin_ + (n - 1)) return n;
    if (n <= kHtml5TagCount && tag == html5_ + (n - 1)) return kBuiltinTagCount + n;
    return 0;
  }
  uint32_t countOther(const TagDef* tag) const;
  void addOther(const TagDef* tag);
  void removeOther(const TagDef* tag);

  const TagDef* builtin_;  // the first entry of each table
  const TagDef* html5_;
  std::array<uint32_t, kSlots> slots_{};  // slot 0: the preformatted ones
  std::unordered_map<const TagDef*, uint32_t> others_;
};

struct OpenElements {
  struct Frame {
    const Node* node;
    const Node* parent;  // the node's parent when its parse began
    const TagDef* tag;   // the entry counted for it
    // Set when the node was not a child of the frame below: the counts
    // were rebuilt from the tree, and the ones to restore are on `saved`.
    bool rebuilt;
  };

  std::vector<Frame> frames;
  // Ancestors and self of the innermost node, per entry.
  TagCounts counts;
  // The counts before each rebuilt frame, innermost last: the first
  // savedCount records (the others are kept for reuse).
  std::vector<TagCounts::Saved> saved;
  std::size_t savedCount = 0;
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
