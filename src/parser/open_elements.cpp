#include "parser/open_elements.h"

#include <algorithm>
#include <cstdint>

#include "config/option_store.h"
#include "dictionaries/tag_def.h"
#include "parser/parser.h"
#include "parser/tree_repairs.h"
#include "tree/node.h"
#include "tree/tree.h"

namespace quarv {
namespace {

bool walkForTag(const Node* node, const TagDef* tag) {
  for (const Node* ancestor = node->parent; ancestor; ancestor = ancestor->parent)
    if (ancestor->tagDef == tag) return true;
  return false;
}

void countTag(OpenElements::Counts& counts, const TagDef* tag) {
  if (!tag) return;
  counts.byEntry.add(tag);
  if (isPreformatted(tag)) ++counts.preformatted;
}

// The counts answer for node when it is the innermost open element, still
// under the parent it had when its parse began.
bool countsAnswerFor(const OpenElements& open, const Node* node) {
  return !open.frames.empty() && open.frames.back().node == node &&
         open.frames.back().parent == node->parent && open.frames.back().tag == node->tagDef;
}

// Takes off what countTag added for the entry.
void uncountTag(OpenElements::Counts& counts, const TagDef* tag) {
  if (!tag) return;
  counts.byEntry.remove(tag);
  if (isPreformatted(tag) && counts.preformatted) --counts.preformatted;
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

std::size_t TagCounts::indexOf(const TagDef* tag) const {
  const uint64_t hash = uint64_t(reinterpret_cast<uintptr_t>(tag) >> 3) * 0x9E3779B97F4A7C15u;
  const std::size_t mask = slots_.size() - 1;
  std::size_t index = std::size_t(hash >> 32) & mask;
  while (slots_[index].tag && slots_[index].tag != tag) index = (index + 1) & mask;
  return index;
}

TagCounts::Slot& TagCounts::slotFor(const TagDef* tag) {
  if (slots_.empty()) slots_.resize(kFirstSize);
  std::size_t index = indexOf(tag);
  if (!slots_[index].tag) {
    if (2 * (used_ + 1) > slots_.size()) {
      rebuild();
      index = indexOf(tag);
    }
    slots_[index].tag = tag;
    ++used_;
  }
  return slots_[index];
}

// Slots at zero go, so that the table stays a few times the number of
// entries counted now, however many were ever met; it grows as that does.
void TagCounts::rebuild() {
  std::size_t counted = 0;
  for (const Slot& slot : slots_) counted += slot.count ? 1 : 0;
  std::size_t size = kFirstSize;
  while (size < 4 * (counted + 1)) size *= 2;
  std::vector<Slot> old(size);
  old.swap(slots_);
  used_ = 0;
  for (const Slot& slot : old) {
    if (!slot.count) continue;
    slots_[indexOf(slot.tag)] = slot;
    ++used_;
  }
}

void TagCounts::remove(const TagDef* tag) {
  if (slots_.empty()) return;
  Slot& slot = slots_[indexOf(tag)];
  if (slot.tag && slot.count) --slot.count;
}

uint32_t TagCounts::count(const TagDef* tag) const {
  if (slots_.empty()) return 0;
  const Slot& slot = slots_[indexOf(tag)];
  return slot.tag ? slot.count : 0;
}

void TagCounts::clear() {
  std::fill(slots_.begin(), slots_.end(), Slot{});
  used_ = 0;
}

void openElement(Parser* parser, const Node* node) {
  OpenElements& open = parser->openElements;
  const bool child = !open.frames.empty() && open.frames.back().node == node->parent;
  if (child) {
    countTag(open.counts, node->tagDef);
    open.frames.push_back({node, node->parent, node->tagDef, false, nullptr});
    return;
  }
  // Content moved out of its place (in front of a table, after a split pre)
  // or the first element parsed: count its ancestors afresh.
  auto saved = std::make_unique<OpenElements::Counts>(open.counts);
  if (node->parent && countsDownTo(open, node->parent)) {
    countTag(open.counts, node->tagDef);
  } else {
    open.counts.byEntry.clear();
    open.counts.preformatted = 0;
    for (const Node* n = node; n; n = n->parent) countTag(open.counts, n->tagDef);
  }
  open.frames.push_back({node, node->parent, node->tagDef, true, std::move(saved)});
}

void closeElement(Parser* parser) {
  OpenElements& open = parser->openElements;
  if (open.frames.empty()) return;
  OpenElements::Frame& frame = open.frames.back();
  if (frame.rebuilt) {
    open.counts = std::move(*frame.saved);
  } else {
    uncountTag(open.counts, frame.tag);
  }
  open.frames.pop_back();
}

bool hasAncestorTag(const Parser* parser, const Node* node, const TagDef* tag) {
  if (!tag) return false;
  const OpenElements& open = parser->openElements;
  if (!countsAnswerFor(open, node)) return walkForTag(node, tag);
  return open.counts.byEntry.count(tag) > (node->tagDef == tag ? 1u : 0u);
}

bool hasPreformattedAncestor(const Parser* parser, const Node* node) {
  if (!parser->tree->preElements) return false;
  const OpenElements& open = parser->openElements;
  if (!countsAnswerFor(open, node)) return isInsidePre(node);
  return open.counts.preformatted > (isPreformatted(node->tagDef) ? 1u : 0u);
}

}  // namespace quarv
