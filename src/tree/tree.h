// One document tree: the root, the memory its nodes, attributes and strings
// live in, and the character data its text nodes point into. Everything goes
// at once when the next input is parsed.
#pragma once

#include <cstdint>
#include <string>

#include "tree/node.h"
#include "tree/node_arena.h"

namespace quarv {

struct Tree {
  NodeArena nodes;
  Node root;
  // UTF-8 text of every token and node; c_str() keeps it NUL-terminated.
  std::string text;
  // Elements parsed as preformatted (pre and its kin) in this tree; while
  // there are none, no node can be inside one, and deep trees need no walk
  // up to find out.
  uint32_t preElements = 0;

  uint32_t textSize() const { return uint32_t(text.size()); }
  void reset() {
    root = Node{};
    nodes.reset();
    text.clear();
    preElements = 0;
  }
};

}  // namespace quarv
