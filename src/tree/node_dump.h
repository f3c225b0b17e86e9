// Compact text forms of tokens and trees, for tests and the developer's dump
// tool: start(p class="x"), end(p), text("a b"), comment(" c "), ...
#pragma once

#include <string>

namespace quarv {

struct Node;
struct Tree;

// One node without its children.
std::string describeToken(const Tree* tree, const Node* node);
// The node and its subtree, one node a line, indented two spaces a level.
std::string dumpTree(const Tree* tree, const Node* node);

}  // namespace quarv
