#include "parser/open_elements.h"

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

// Elements parsed as preformatted are also counted under one key of their
// own, whatever their entry, so that "inside a pre" costs no walk up.
const TagDef kPreformatted{};

void countTag(std::unordered_map<const TagDef*, uint32_t>& counts, const TagDef* tag) {
  if (!tag) return;
  ++counts[tag];
  if (isPreformatted(tag)) ++counts[&kPreformatted];
}

void uncount(std::unordered_map<const TagDef*, uint32_t>& counts, const TagDef* tag) {
  auto it = counts.find(tag);
  if (it != counts.end() && --it->second == 0) counts.erase(it);
}

// The counts answer for node when it is the innermost open element, still
// under the parent it had when its parse began.
bool countsAnswerFor(const OpenElements& open, const Node* node) {
  return !open.frames.empty() && open.frames.back().node == node &&
         open.frames.back().parent == node->parent && open.frames.back().tag == node->tagDef;
}

uint32_t countOf(const OpenElements& open, const TagDef* tag) {
  const auto it = open.counts.find(tag);
  return it == open.counts.end() ? 0 : it->second;
}

// Takes off what countTag added for the entry.
void uncountTag(std::unordered_map<const TagDef*, uint32_t>& counts, const TagDef* tag) {
  if (!tag) return;
  uncount(counts, tag);
  if (isPreformatted(tag)) uncount(counts, &kPreformatted);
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
  OpenElements::Frame frame{node, node->parent, node->tagDef, !child, {}};
  if (child) {
    countTag(open.counts, node->tagDef);
  } else {
    // Content moved out of its place (in front of a table, after a split
    // pre) or the first element parsed: count its ancestors afresh.
    frame.saved = open.counts;
    if (node->parent && countsDownTo(open, node->parent)) {
      countTag(open.counts, node->tagDef);
    } else {
      open.counts.clear();
      for (const Node* n = node; n; n = n->parent) countTag(open.counts, n->tagDef);
    }
  }
  open.frames.push_back(std::move(frame));
}

void closeElement(Parser* parser) {
  OpenElements& open = parser->openElements;
  if (open.frames.empty()) return;
  OpenElements::Frame& frame = open.frames.back();
  if (frame.rebuilt) {
    open.counts = std::move(frame.saved);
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
  return countOf(open, &kPreformatted) > (isPreformatted(node->tagDef) ? 1u : 0u);
}

}  // namespace quarv
