#include "lexer/lexer.h"

#include "charsets/utf8.h"
#include "document/document.h"
#include "lexer/node_ops.h"

namespace quarv {
namespace {

constexpr std::size_t kInitialBufferCapacity = 8192;

}  // namespace

std::unique_ptr<Lexer> createLexer(Document* doc) {
  auto lexer = std::make_unique<Lexer>();
  lexer->document = doc;
  lexer->tree = &doc->tree;
  if (lexer->tree->text.capacity() < kInitialBufferCapacity)
    lexer->tree->text.reserve(kInitialBufferCapacity);
  return lexer;
}

void freeLexer(Document* doc) {
  if (!doc->lexer) return;
  Lexer* lexer = doc->lexer.get();
  if (lexer->pushed && lexer->token) freeNode(doc, lexer->token);
  lexer->inlineStack.clear();
  setLexer(doc, nullptr);
}

void appendLexerMultibyte(Lexer* lexer, uint32_t c) {
  char bytes[8];
  const char* end = putUtf8(bytes, c);
  lexer->tree->text.append(bytes, std::size_t(end - bytes));
}

}  // namespace quarv
