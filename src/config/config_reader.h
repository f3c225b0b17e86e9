// Character access for the value parsers: the current character of the
// configuration reader and the moves over it.
#pragma once

#include <cstdint>
#include <string>

namespace quarv {

struct Document;

// Starts reading one value held as text; the first character becomes current.
void beginTextValue(Document* doc, const char* text);
// Forgets the source being read.
void endValue(Document* doc);

int32_t currentChar(const Document* doc);
// Moves to the next character unless the end was reached.
void advance(Document* doc);
// Moves past white space other than line ends.
void skipBlanks(Document* doc);

bool isWhiteChar(int32_t c);  // space, tab, CR, LF, form feed
bool isLineEnd(int32_t c);    // CR, LF, form feed

// Collects characters up to white space or the end, at most limit of them.
std::string readWord(Document* doc, std::size_t limit);

}  // namespace quarv
