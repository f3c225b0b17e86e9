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

bool isPreformatted(const TagDef* tag) {
  return tag && tag->parse == ParseRoutine::Pre;
}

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
    frame.saved = std::move(open.counts);
    open.counts.clear();
    for (const Node* n = node; n; n = n->parent) countTag(open.counts, n->tagDef);
  }
  open.frames.push_back(std::move(frame));
}

void closeElement(Parser* parser) {
  OpenElements& open = parser->openElements;
  if (open.frames.empty()) return;
  OpenElements::Frame& frame = open.frames.back();
  if (frame.rebuilt) {
    open.counts = std::move(frame.saved);
  } else if (frame.tag) {
    uncount(open.counts, frame.tag);
    if (isPreformatted(frame.tag)) uncount(open.counts, &kPreformatted);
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
