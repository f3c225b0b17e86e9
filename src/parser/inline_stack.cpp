#include "parser/inline_stack.h"

#include "document/document.h"

namespace quarv {

// Until the inline stack is kept, only a held-back node can be waiting.
Node* nextReplayedToken(Document* doc) {
  Lexer* lexer = doc->lexer.get();
  Node* node = lexer->insertNode;
  lexer->insertNode = nullptr;
  lexer->insertPoint = SIZE_MAX;
  return node;
}

}  // namespace quarv
