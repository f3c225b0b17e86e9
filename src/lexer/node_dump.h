// Compact text forms of tokens and trees, for tests and the developer's dump
// tool: start(p class="x"), end(p), text("a b"), comment(" c "), ...
#pragma once

#include <string>

namespace quarv {

struct Document;
struct Node;

// One node without its children.
std::string describeToken(const Document* doc, const Node* node);
// The node and its subtree, one node a line, indented two spaces a level.
std::string dumpTree(const Document* doc, const Node* node);

}  // namespace quarv
