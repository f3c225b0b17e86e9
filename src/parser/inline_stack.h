// The stack of open inline elements that are re-opened after a block
// boundary, and the token replay that re-inserts them.
#pragma once

namespace quarv {

struct Document;
struct Node;

// The next re-inserted element or held-back node; getToken asks for it
// before reading input whenever a replay is under way.
Node* nextReplayedToken(Document* doc);

}  // namespace quarv
