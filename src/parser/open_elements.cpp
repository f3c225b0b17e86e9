#include "parser/open_elements.h"

#include "config/option_store.h"
#include "dictionaries/html5_tag_table.h"
#include "dictionaries/tag_def.h"
#include "dictionaries/tag_table.h"
#include "parser/parser.h"
#include "parser/tree_repairs.h"
#include "tree/node.h"
#include "tree/tree.h"

namespace quarv {

TagCounts::TagCounts() : builtin_(lookupTagById(TagId(1))), html5_(lookupHtml5TagById(TagId(1))) {}

uint32_t TagCounts::countOther(const TagDef* tag) const {
  const auto it = others_.find(tag);
  return it == others_.end() ? 0 : it->second;
}

void TagCounts::addOther(const TagDef* tag) {
  ++others_[tag];
}

void TagCounts::removeOther(const TagDef* tag) {
  auto it = others_.find(tag);
  if (it != others_.end() && --it->second == 0) others_.erase(it);
}

void TagCounts::clear() {
  slots_.fill(0);
  others_.clear();
}

void TagCounts::save(Saved& into) const {
  into.slots.clear();
  for (std::size_t group = 0; group < kSlots; group += 8) {
    uint32_t any = 0;
    for (std::size_t slot = group; slot < group + 8; ++slot) any |= slots_[slot];
    if (any == 0) continue;
    for (std::size_t slot = group; slot < group + 8; ++slot)
      if (slots_[slot]) into.slots.emplace_back(uint16_t(slot), slots_[slot]);
  }
  into.others = others_;
}

void TagCounts::restore(Saved& from) {
  slots_.fill(0);
  for (const auto& [slot, count] : from.slots) slots_[slot] = count;
  others_.swap(from.others);
}

namespace {

bool walkForTag(const Node* node, const TagDef* tag) {
  for (const Node* ancestor = node->parent; ancestor; ancestor = ancestor->parent)
    if (ancestor->tagDef == tag) return true;
  return false;
}

void countTag(TagCounts& counts, const TagDef* tag) {
  if (tag) counts.add(tag);
}

// The counts answer for node when it is the innermost open element, still
// under the parent it had when its parse began.
bool countsAnswerFor(const OpenElements& open, const Node* node) {
  return !open.frames.empty() && open.frames.back().node == node &&
         open.frames.back().parent == node->parent && open.frames.back().tag == node->tagDef;
}

uint32_t countOf(const OpenElements& open, const TagDef* tag) {
  return open.counts.count(tag);
}

// Takes off what countTag added for the entry.
void uncountTag(TagCounts& counts, const TagDef* tag) {
  if (tag) counts.remove(tag);
}

// Content moved in front of a table goes under an element still open lower
// on the stack: the counts become that element's by taking off the frames
// above it, when each was opened as a child of the one below and none has
// moved since. Then the cost is the table's few levels, not the depth.
bool countsDownTo(OpenElements& open, const Node* parent) {
  std::size_t below = open.frames.size();
  for (; below > 0; --below) {
    const OpenElements::Frame& frame = open.frames[below - 1];
    if (frame.node->parent != frame.parent) return false;
    if (frame.node == parent) break;
    if (frame.rebuilt) return false;
  }
  if (below == 0) return false;
  for (std::size_t i = below; i < open.frames.size(); ++i)
    uncountTag(open.counts, open.frames[i].tag);
  return true;
}

}  // namespace

void openElement(Parser* parser, const Node* node) {
  OpenElements& open = parser->openElements;
  const bool child = !open.frames.empty() && open.frames.back().node == node->parent;
  if (child) {
    countTag(open.counts, node->tagDef);
  } else {
    // Content moved out of its place (in front of a table, after a split
    // pre) or the first element parsed: count its ancestors afresh.
    if (open.savedCount == open.saved.size()) open.saved.emplace_back();
    open.counts.save(open.saved[open.savedCount++]);
    if (node->parent && countsDownTo(open, node->parent)) {
      countTag(open.counts, node->tagDef);
    } else {
      open.counts.clear();
      for (const Node* n = node; n; n = n->parent) countTag(open.counts, n->tagDef);
    }
  }
  open.frames.push_back({node, node->parent, node->tagDef, !child});
}

void closeElement(Parser* parser) {
  OpenElements& open = parser->openElements;
  if (open.frames.empty()) return;
  OpenElements::Frame& frame = open.frames.back();
  if (frame.rebuilt) {
    open.counts.restore(open.saved[--open.savedCount]);
  } else {
    uncountTag(open.counts, frame.tag);
  }
  open.frames.pop_back();
}

bool hasAncestorTag(const Parser* parser, const Node* node, const TagDef* tag) {
  if (!tag) return false;
  const OpenElements& open = parser->openElements;
  if (!countsAnswerFor(open, node)) return walkForTag(node, tag);
  return countOf(open, tag) > (node->tagDef == tag ? 1u : 0u);
}

bool hasPreformattedAncestor(const Parser* parser, const Node* node) {
  if (!parser->tree->preElements) return false;
  const OpenElements& open = parser->openElements;
  if (!countsAnswerFor(open, node)) return isInsidePre(node);
  return open.counts.preformatted() > (isPreformatted(node->tagDef) ? 1u : 0u);
}

}  // namespace quarv
