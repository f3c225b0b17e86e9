#include "parser/open_elements.h"

#include "config/option_store.h"
#include "parser/parser.h"
#include "tree/node.h"

namespace quarv {
namespace {

bool walkForTag(const Node* node, const TagDef* tag) {
  for (const Node* ancestor = node->parent; ancestor; ancestor = ancestor->parent)
    if (ancestor->tagDef == tag) return true;
  return false;
}

void countTag(std::unordered_map<const TagDef*, uint32_t>& counts, const TagDef* tag) {
  if (tag) ++counts[tag];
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
    auto it = open.counts.find(frame.tag);
    if (it != open.counts.end() && --it->second == 0) open.counts.erase(it);
  }
  open.frames.pop_back();
}

bool hasAncestorTag(const Parser* parser, const Node* node, const TagDef* tag) {
  if (!tag) return false;
  const OpenElements& open = parser->openElements;
  if (open.frames.empty() || open.frames.back().node != node ||
      open.frames.back().parent != node->parent || open.frames.back().tag != node->tagDef)
    return walkForTag(node, tag);
  const auto it = open.counts.find(tag);
  const uint32_t count = it == open.counts.end() ? 0 : it->second;
  return count > (node->tagDef == tag ? 1u : 0u);
}

}  // namespace quarv
