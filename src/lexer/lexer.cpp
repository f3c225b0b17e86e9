#include "lexer/lexer.h"

#include "charsets/utf8.h"
#include "dictionaries/attribute_dictionary.h"
#include "dictionaries/tag_dictionary.h"

namespace quarv {

void appendLexerMultibyte(Lexer* lexer, uint32_t c) {
  char bytes[8];
  const char* end = putUtf8(bytes, c);
  lexer->tree->text.append(bytes, std::size_t(end - bytes));
}

void setHtml5Mode(Lexer* lexer, bool on) {
  lexer->isHtml5 = on;
  if (lexer->tags) lexer->tags->html5 = on;
  if (lexer->attributes) lexer->attributes->html5 = on;
}

}  // namespace quarv
