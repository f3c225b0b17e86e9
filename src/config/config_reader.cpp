#include "config/config_reader.h"

#include "document/document.h"

namespace quarv {
namespace {

int32_t nextFromText(ConfigReader& reader) {
  if (reader.textNext >= reader.text.size()) return -1;
  return static_cast<unsigned char>(reader.text[reader.textNext++]);
}

}  // namespace

void beginTextValue(Document* doc, const char* text) {
  ConfigReader& reader = doc->config.reader;
  reader = ConfigReader{};
  reader.text = text;
  reader.active = true;
  reader.c = nextFromText(reader);
}

void endValue(Document* doc) { doc->config.reader = ConfigReader{}; }

int32_t currentChar(const Document* doc) { return doc->config.reader.c; }

void advance(Document* doc) {
  ConfigReader& reader = doc->config.reader;
  if (reader.c == -1) return;
  reader.c = reader.active ? nextFromText(reader) : -1;
}

bool isWhiteChar(int32_t c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f'; }

bool isLineEnd(int32_t c) { return c == '\r' || c == '\n' || c == '\f'; }

void skipBlanks(Document* doc) {
  while (isWhiteChar(currentChar(doc)) && !isLineEnd(currentChar(doc))) advance(doc);
}

std::string readWord(Document* doc, std::size_t limit) {
  std::string word;
  for (int32_t c = currentChar(doc); c != -1 && !isWhiteChar(c) && word.size() < limit;
       c = currentChar(doc)) {
    word.push_back(char(c));
    advance(doc);
  }
  return word;
}

}  // namespace quarv
