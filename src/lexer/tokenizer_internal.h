// What the tokenizer's state handlers share. Not for use outside src/lexer.
#pragma once

#include <cstdint>

#include "charsets/input_stream.h"
#include "config/option_store.h"
#include "lexer/lexer.h"

namespace quarv::tokenizer {

inline Lexer* lexerOf(Lexer* lexer) {
  return lexer;
}
inline InputStream* inputOf(Lexer* lexer) {
  return lexer->input;
}

// Drops the last count bytes of the buffer.
inline void removeBytes(Lexer* lexer, uint32_t count) {
  const std::size_t size = lexer->tree->text.size();
  lexer->tree->text.erase(count < size ? size - count : 0);
}

// Bytes of the UTF-8 form the buffer holds for a character.
inline uint32_t storedLength(int32_t c) {
  if (c < 0x80) return 1;
  if (c < 0x800) return 2;
  if (c < 0x10000 || c > 0x10FFFF) return 3;  // U+FFFD stands in for what cannot be encoded
  return 4;
}

// Moves the token position to the input's current read position.
inline void moveTokenPosition(Lexer* lexer) {
  lexer->line = lexer->input->line;
  lexer->column = int32_t(lexer->input->column);
}

inline bool isXmlInput(const Lexer* lexer) {
  return lexer->settings.inputXml;
}

// svg and math roots in HTML5 mode and everything below them.
bool isForeignTag(const Lexer* lexer, const Node* token);

// The markup states. Each is given the character just appended and returns a
// token when one is complete, null to go on reading.
Node* readComment(Lexer* lexer, int32_t c, bool* atEnd);
Node* readDocType(Lexer* lexer, int32_t c);
Node* readProcessingInstruction(Lexer* lexer, int32_t c, bool* atEnd);
Node* readXmlDeclaration(Lexer* lexer, int32_t c);
Node* readSection(Lexer* lexer, int32_t c, bool* atEnd);
// The comment, when the input ends inside one.
Node* endCommentAtEndOfInput(Lexer* lexer);
// Content that browsers read as text (browser_text.cpp): a start tag of
// such an element begins it, unless one is open already; its end tag ends it.
void noteBrowserTextStart(Lexer* lexer, const Node* token);
void noteBrowserTextEnd(Lexer* lexer, const Node* token);
// The bytes of "</" and that element's name when the buffer ends with them
// followed by c, the character just appended, and c may end the name; else 0.
uint32_t browserTextEndTagBefore(const Lexer* lexer, int32_t c);
// Script and style content up to the container's end tag.
Node* readRawContent(Lexer* lexer, Node* container);

}  // namespace quarv::tokenizer
