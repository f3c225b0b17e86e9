// What the tokenizer's state handlers share. Not for use outside src/lexer.
#pragma once

#include <cstdint>
#include <string>

#include "charsets/input_stream.h"
#include "config/option_store.h"
#include "lexer/character_classes.h"
#include "lexer/lexer.h"
#include "lexer/node_ops.h"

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

// The length of the UTF-8 character at p when it decodes as it stands: no
// overlong form, surrogate, noncharacter U+FFFE or U+FFFF, nothing beyond
// U+10FFFF, and wholly before end. 0 otherwise, and for ASCII.
inline uint32_t plainUtf8Length(const uint8_t* p, const uint8_t* end) {
  const uint8_t lead = p[0];
  auto continues = [&](uint32_t at) { return p + at < end && (p[at] & 0xC0) == 0x80; };
  if (lead >= 0xC2 && lead <= 0xDF) return continues(1) ? 2 : 0;
  if (lead >= 0xE0 && lead <= 0xEF) {
    if (!continues(1) || !continues(2)) return 0;
    if (lead == 0xE0 && p[1] < 0xA0) return 0;                   // overlong
    if (lead == 0xED && p[1] >= 0xA0) return 0;                  // a surrogate
    if (lead == 0xEF && p[1] == 0xBF && p[2] >= 0xBE) return 0;  // U+FFFE, U+FFFF
    return 3;
  }
  if (lead >= 0xF0 && lead <= 0xF4) {
    if (!continues(1) || !continues(2) || !continues(3)) return 0;
    if (lead == 0xF0 && p[1] < 0x90) return 0;   // overlong
    if (lead == 0xF4 && p[1] >= 0x90) return 0;  // beyond U+10FFFF
    return 4;
  }
  return 0;
}

// Takes the input ahead in runs read in place, as far as `scan` goes:
// scan(p, end, chars) returns where it stopped in [p, end) and adds the
// characters it passed to chars. A run scanned to its end is followed by
// the next.
template <typename Scan>
inline void takeRuns(InputStream* in, Scan scan) {
  for (;;) {
    const ByteRun run = peekInputRun(in);
    const uint8_t* end = run.data + run.size;
    uint32_t chars = 0;
    const uint8_t* stop = scan(run.data, end, chars);
    takeInputRun(in, uint32_t(stop - run.data), chars);
    if (stop < end || run.size == 0) return;
  }
}

// Appends the bytes, folded to lower case when asked.
inline void appendFolded(std::string& text, const uint8_t* bytes, std::size_t length, bool fold) {
  const std::size_t at = text.size();
  text.append(reinterpret_cast<const char*>(bytes), length);
  if (!fold) return;
  char* out = text.data() + at;
  for (std::size_t i = 0; i < length; ++i)
    out[i] = char(foldToLower(static_cast<unsigned char>(out[i])));
}

// Takes the bytes ahead that `plain` accepts, in place, folded to lower case
// when asked, with the effect of reading and appending them one by one.
template <typename Plain>
inline void takeRunOf(Lexer* lexer, InputStream* in, bool fold, Plain plain) {
  std::string& text = lexer->tree->text;
  takeRuns(in, [&](const uint8_t* p, const uint8_t* end, uint32_t& chars) {
    const uint8_t* from = p;
    while (p < end && plain(*p)) ++p;
    appendFolded(text, from, std::size_t(p - from), fold);
    chars += uint32_t(p - from);
    return p;
  });
}

// Takes the ASCII name characters ahead in place.
inline void takeNameRun(Lexer* lexer, InputStream* in, bool fold) {
  takeRunOf(lexer, in, fold, [](uint8_t b) { return isNameChar(b); });
}

// svg and math roots in HTML5 mode and everything below them.
inline bool isForeignTag(const Lexer* lexer, const Node* token) {
  if (!lexer->isHtml5) return false;
  return lexer->inForeign || nodeIs(token, TagId::Svg) || nodeIs(token, TagId::Math);
}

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
