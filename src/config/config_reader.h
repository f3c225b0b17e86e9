// Character access for the value parsers: the current character of the
// configuration reader, taken from a character stream (a configuration file,
// or one value given as text), and the moves over it.
#pragma once

#include <cstdint>
#include <string>

namespace quarv {

struct OptionStore;
struct InputStream;

// Starts reading from the stream; its first character becomes current.
void beginReading(OptionStore* store, InputStream* stream);
// Forgets the stream.
void endReading(OptionStore* store);

int32_t currentChar(const OptionStore* store);
InputStream* readerStream(const OptionStore* store);
// Moves to the next character unless the end was reached.
void advance(OptionStore* store);
// Moves past white space other than line ends.
void skipBlanks(OptionStore* store);

bool isWhiteChar(int32_t c);  // space, tab, CR, LF, form feed
bool isLineEnd(int32_t c);    // CR, LF, form feed

// Appends a character read by the reader to a value. Raw streams deliver the
// bytes of the value as they are, and they are kept that way, so that names
// such as file names reach the system unchanged; other characters are
// stored as UTF-8.
void appendValueChar(const OptionStore* store, std::string& value, int32_t c);
// A name, optionally quoted, up to the line end or the closing quote, at most
// 8190 characters. Leading white space is dropped and every later white-space
// character becomes one space.
std::string readNameValue(OptionStore* store);
// Collects characters up to white space or the end, at most limit of them.
std::string readWord(OptionStore* store, std::size_t limit);

}  // namespace quarv
