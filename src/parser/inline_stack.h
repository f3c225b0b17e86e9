// The stack of open inline elements. When a block boundary cuts an inline
// element (a "b" left open at the end of a paragraph), the next block
// re-opens it: getToken replays one implicit start tag per open entry before
// the token that started the block's content.
#pragma once

#include <cstddef>

namespace quarv {

struct Parser;
struct Node;

void pushInline(Parser* parser, Node* node);
// node may be null: the top entry is popped.
void popInline(Parser* parser, Node* node);
bool isInlinePushed(Parser* parser, const Node* node);
bool isInlineOnTop(Parser* parser, const Node* element, const Node* node);
// Starts re-opening the entries from the base up; node (may be null) comes
// back after them. Returns the number of entries to re-open.
std::size_t replayInline(Parser* parser, Node* node);
void cancelReplay(Parser* parser);
// The next re-created element, or the held-back node at the end of the
// replay; only getToken calls it.
Node* nextReplayedToken(Parser* parser);

}  // namespace quarv
