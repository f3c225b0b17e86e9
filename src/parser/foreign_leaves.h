// While the tree passes run, every svg and math root of an HTML5 document is
// a leaf: its content and its own attributes are set aside, so that no pass
// examines or changes foreign markup, and put back afterwards.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace quarv {

struct Lexer;
struct Node;
struct NodeAttribute;

// The svg and math roots of the tree in document order (none outside
// HTML5 mode); roots inside foreign content are not roots.
std::vector<Node*> foreignRoots(Lexer* lexer);

class ForeignLeaves {
 public:
  // Sets the subtrees aside; does nothing outside HTML5 mode.
  explicit ForeignLeaves(Lexer* lexer);
  ~ForeignLeaves();
  ForeignLeaves(const ForeignLeaves&) = delete;
  ForeignLeaves& operator=(const ForeignLeaves&) = delete;

 private:
  struct SetAside {
    Node* firstChild;
    Node* lastChild;
    NodeAttribute* attributes;
    uint32_t serial;  // the root's as a candidate
  };
  Lexer* lexer_;
  // By root. A root that a pass removed is no longer a candidate of the
  // tree (or one with a new serial), so its content is never put back into
  // freed memory.
  std::unordered_map<Node*, SetAside> setAside_;
};

}  // namespace quarv
