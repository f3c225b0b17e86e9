#include "config/value_parsers.h"

#include <cstring>
#include <string>
#include <string_view>

#include "base/string_helpers.h"
#include "base/text_buffer.h"
#include "charsets/encoding_names.h"
#include "charsets/input_stream.h"
#include "config/config_reader.h"
#include "document/document.h"
#include "reporting/report.h"

namespace quarv {
namespace {

constexpr std::size_t kNewlineWordLimit = 16;
constexpr std::size_t kEncodingWordLimit = 62;
constexpr std::size_t kStringWordLimit = 1022;
constexpr std::size_t kDoctypeWordLimit = 31;
constexpr std::size_t kRepeatedAttributesWordLimit = 63;

bool reject(Document* doc, const OptionDef* option) {
  reportMalformedArgument(doc, option);
  return false;
}

// The first character decides: t, y, 1 for yes; f, n, 0 for no; a for auto
// where allowed. The rest of the word is never examined.
bool parseFlag(Document* doc, const OptionDef* option, bool allowAuto) {
  skipBlanks(doc);
  uint32_t value;
  switch (currentChar(doc)) {
    case 't':
    case 'T':
    case 'y':
    case 'Y':
    case '1':
      value = 1;
      break;
    case 'f':
    case 'F':
    case 'n':
    case 'N':
    case '0':
      value = 0;
      break;
    case 'a':
    case 'A':
      if (!allowAuto) return reject(doc, option);
      value = uint32_t(AutoBool::Auto);
      break;
    default:
      return reject(doc, option);
  }
  advance(doc);
  setOptionInt(doc, option->id, value);
  return true;
}

}  // namespace

void reportMalformedArgument(Document* doc, const OptionDef* option) {
  reportMalformedOption(doc, option ? option->name : nullptr);
}

bool parseIntOption(Document* doc, const OptionDef* option) {
  skipBlanks(doc);
  uint32_t number = 0;
  bool digits = false;
  for (int32_t c = currentChar(doc); c >= '0' && c <= '9'; c = currentChar(doc)) {
    number = number * 10 + uint32_t(c - '0');
    digits = true;
    advance(doc);
  }
  if (!digits) return reject(doc, option);
  setOptionInt(doc, option->id, number);
  return true;
}

bool parseBoolOption(Document* doc, const OptionDef* option) {
  return parseFlag(doc, option, false);
}

bool parseAutoBoolOption(Document* doc, const OptionDef* option) {
  return parseFlag(doc, option, true);
}

bool parseNewlineOption(Document* doc, const OptionDef* option) {
  skipBlanks(doc);
  const std::string word = readWord(doc, kNewlineWordLimit);
  static constexpr std::string_view kNames[] = {"lf", "crlf", "cr"};
  for (uint32_t code = 0; code < std::size(kNames); ++code) {
    if (equalsNoCase(word, kNames[code])) {
      setOptionInt(doc, option->id, code);
      return true;
    }
  }
  return reject(doc, option);
}

bool parseEncodingOption(Document* doc, const OptionDef* option) {
  skipBlanks(doc);
  const std::optional<Encoding> code = encodingByName(readWord(doc, kEncodingWordLimit));
  if (!code) return reject(doc, option);
  if (option->id == OptionId::CharEncoding) {
    setEncodings(doc, *code);
  } else {
    setOptionEncoding(doc, option->id, *code);
    if (option->id == OptionId::InputEncoding)
      doc->config.userInputEncoding = true;
    else
      doc->config.userOutputEncoding = true;
  }
  return true;
}

bool parseStringOption(Document* doc, const OptionDef* option) {
  skipBlanks(doc);
  const std::string word = readWord(doc, kStringWordLimit);
  if (word.empty()) return reject(doc, option);
  setOptionString(doc, option->id, word.c_str());
  return true;
}

bool parseNameOption(Document* doc, const OptionDef* option) {
  const std::string name = readNameValue(doc);
  setOptionString(doc, option->id, name.c_str());
  return true;
}

bool parseDoctypeOption(Document* doc, const OptionDef* option) {
  skipBlanks(doc);
  if (currentChar(doc) == '"' || currentChar(doc) == '\'') {
    const std::string text = readNameValue(doc);
    setOptionString(doc, OptionId::Doctype, text.c_str());
    setOptionInt(doc, OptionId::DoctypeMode, 4);
    return true;
  }
  const std::string word = readWord(doc, kDoctypeWordLimit);
  struct Keyword {
    std::string_view word;
    uint32_t mode;
  };
  static constexpr Keyword kKeywords[] = {
      {"auto", 1}, {"omit", 0}, {"strict", 2}, {"loose", 3}, {"transitional", 3}};
  for (const Keyword& keyword : kKeywords) {
    if (equalsNoCase(word, keyword.word)) {
      setOptionInt(doc, OptionId::DoctypeMode, keyword.mode);
      return true;
    }
  }
  return reject(doc, option);
}

bool parseRepeatedAttributesOption(Document* doc, const OptionDef* option) {
  skipBlanks(doc);
  const std::string word = readWord(doc, kRepeatedAttributesWordLimit);
  if (equalsNoCase(word, "keep-first")) return setOptionInt(doc, option->id, 0);
  if (equalsNoCase(word, "keep-last")) return setOptionInt(doc, option->id, 1);
  return reject(doc, option);
}

bool setEncodings(Document* doc, Encoding code) {
  if (!doc || code >= Encoding::Count) return false;
  Encoding input = code;
  Encoding output = code;
  switch (code) {
    case Encoding::Ascii:
      input = Encoding::Latin1;
      [[fallthrough]];
    case Encoding::Latin0:
    case Encoding::Mac:
    case Encoding::Win1252:
    case Encoding::Ibm858:
      output = Encoding::Ascii;
      break;
    default:
      break;
  }
  setOptionEncoding(doc, OptionId::CharEncoding, code);
  setOptionEncoding(doc, OptionId::InputEncoding, input);
  setOptionEncoding(doc, OptionId::OutputEncoding, output);
  doc->config.userInputEncoding = doc->config.userOutputEncoding = true;
  return true;
}

bool setOptionValue(Document* doc, OptionId id, const char* text) {
  const OptionDef* option = optionById(id);
  if (!doc) return false;
  // An option without a parser cannot be set by users; say so rather than
  // accepting the value silently.
  if (!option || !text || !option->parser) return reject(doc, option);
  // The text is read through a stream like a configuration file line. Raw
  // decoding keeps every byte of it, so file names stay as they were given.
  TextBuffer buffer;
  initTextBuffer(&buffer, text, uint32_t(std::strlen(text) + 1));
  InputStream* stream = newBufferInputStream(doc, &buffer, Encoding::Raw);
  beginReading(doc, stream);
  const bool accepted = option->parser(doc, option);
  endReading(doc);
  closeInputStream(stream);
  return accepted;
}

}  // namespace quarv
