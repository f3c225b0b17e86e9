/*
 * Keeps one character of lookahead in the store and builds the value readers on it. beginReading
 * loads the first character, the readers inspect it with currentChar and consume it with advance,
 * and -1 marks the end. A reader stops on the character that ended its value and leaves it for the
 * caller, except that readNameValue also consumes a closing quote.
 */
#include "config/config_reader.h"
#include "config/option_store.h"

#include "charsets/encoding_names.h"
#include "charsets/input_stream.h"
#include "charsets/utf8.h"

namespace quarv {

void beginReading(OptionStore* store, InputStream* stream) {
  ConfigReader& reader = store->reader;
  reader.stream = stream;
  reader.c = stream ? readChar(stream) : -1;
}

void endReading(OptionStore* store) {
  store->reader = ConfigReader{};
}

int32_t currentChar(const OptionStore* store) {
  return store->reader.c;
}

InputStream* readerStream(const OptionStore* store) {
  return store->reader.stream;
}

void advance(OptionStore* store) {
  ConfigReader& reader = store->reader;
  // The end is sticky: after -1 the stream is not read again, however often advance is called.
  if (reader.c == -1) return;
  reader.c = reader.stream ? readChar(reader.stream) : -1;
}

bool isWhiteChar(int32_t c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f';
}

bool isLineEnd(int32_t c) {
  return c == '\r' || c == '\n' || c == '\f';
}

void skipBlanks(OptionStore* store) {
  while (isWhiteChar(currentChar(store)) && !isLineEnd(currentChar(store))) advance(store);
}

void appendValueChar(const OptionStore* store, std::string& value, int32_t c) {
  const InputStream* stream = store->reader.stream;
  const bool raw = stream && stream->encoding == Encoding::Raw;
  // Callers rule out -1 first, as it would pass the test below 0x80. Character 0xE9 stays the
  // single byte E9 from a raw stream and becomes C3 A9 from others.
  if (c < 0x80 || (raw && c <= 0xFF)) {
    value.push_back(char(c));
    return;
  }
  char bytes[8];
  const char* end = putUtf8(bytes, uint32_t(c));
  value.append(bytes, std::size_t(end - bytes));
}

std::string readWord(OptionStore* store, std::size_t limit) {
  std::string word;
  for (std::size_t count = 0; count < limit; ++count) {
    const int32_t c = currentChar(store);
    if (c == -1 || isWhiteChar(c)) break;
    appendValueChar(store, word, c);
    advance(store);
  }
  return word;
}

std::string readNameValue(OptionStore* store) {
  constexpr std::size_t kNameLimit = 8190;
  skipBlanks(store);
  int32_t quote = 0;
  if (currentChar(store) == '"' || currentChar(store) == '\'') {
    quote = currentChar(store);
    advance(store);
  }
  std::string name;
  bool started = false;
  for (std::size_t count = 0; count < kNameLimit; ++count) {
    const int32_t c = currentChar(store);
    if (c == -1 || isLineEnd(c) || c == quote) break;
    if (isWhiteChar(c)) {
      if (started) name.push_back(' ');
    } else {
      started = true;
      appendValueChar(store, name, c);
    }
    advance(store);
  }
  // A line end may also have stopped the loop, so a missing closing quote is accepted.
  if (quote && currentChar(store) == quote) advance(store);
  return name;
}

}  // namespace quarv
