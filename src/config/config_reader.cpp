#include "config/config_reader.h"

#include "charsets/encoding_names.h"
#include "charsets/input_stream.h"
#include "charsets/utf8.h"
#include "document/document.h"

namespace quarv {

void beginReading(Document* doc, InputStream* stream) {
  ConfigReader& reader = doc->config.reader;
  reader.stream = stream;
  reader.c = stream ? readChar(stream) : -1;
}

void endReading(Document* doc) {
  doc->config.reader = ConfigReader{};
}

int32_t currentChar(const Document* doc) {
  return doc->config.reader.c;
}

InputStream* readerStream(const Document* doc) {
  return doc->config.reader.stream;
}

void advance(Document* doc) {
  ConfigReader& reader = doc->config.reader;
  if (reader.c == -1) return;
  reader.c = reader.stream ? readChar(reader.stream) : -1;
}

bool isWhiteChar(int32_t c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f';
}

bool isLineEnd(int32_t c) {
  return c == '\r' || c == '\n' || c == '\f';
}

void skipBlanks(Document* doc) {
  while (isWhiteChar(currentChar(doc)) && !isLineEnd(currentChar(doc))) advance(doc);
}

void appendValueChar(const Document* doc, std::string& value, int32_t c) {
  const InputStream* stream = doc->config.reader.stream;
  const bool raw = stream && stream->encoding == Encoding::Raw;
  if (c < 0x80 || (raw && c <= 0xFF)) {
    value.push_back(char(c));
    return;
  }
  char bytes[8];
  const char* end = putUtf8(bytes, uint32_t(c));
  value.append(bytes, std::size_t(end - bytes));
}

std::string readWord(Document* doc, std::size_t limit) {
  std::string word;
  for (std::size_t count = 0; count < limit; ++count) {
    const int32_t c = currentChar(doc);
    if (c == -1 || isWhiteChar(c)) break;
    appendValueChar(doc, word, c);
    advance(doc);
  }
  return word;
}

std::string readNameValue(Document* doc) {
  constexpr std::size_t kNameLimit = 8190;
  skipBlanks(doc);
  int32_t quote = 0;
  if (currentChar(doc) == '"' || currentChar(doc) == '\'') {
    quote = currentChar(doc);
    advance(doc);
  }
  std::string name;
  bool started = false;
  for (std::size_t count = 0; count < kNameLimit; ++count) {
    const int32_t c = currentChar(doc);
    if (c == -1 || isLineEnd(c) || c == quote) break;
    if (isWhiteChar(c)) {
      if (started) name.push_back(' ');
    } else {
      started = true;
      appendValueChar(doc, name, c);
    }
    advance(doc);
  }
  if (quote && currentChar(doc) == quote) advance(doc);
  return name;
}

}  // namespace quarv
