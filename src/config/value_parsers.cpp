/*
 * Turns the text of one option value into a stored setting. A parser reads characters or a word
 * from the store's current reader, converts them and writes the result to the option store; text
 * it cannot accept is reported through one shared path and leaves the stored value as it was.
 * setOptionValue runs the same parsers on a plain string by putting a temporary stream under the
 * reader, so a parser called directly needs a reader that is already active. Encoding options also
 * record that the user chose them.
 */
#include "config/value_parsers.h"
#include "config/option_store.h"

#include <cstring>
#include <string>
#include <string_view>

#include "base/reporter.h"
#include "base/string_helpers.h"
#include "base/text_buffer.h"
#include "charsets/encoding_names.h"
#include "charsets/input_stream.h"
#include "config/config_reader.h"

namespace quarv {
namespace {

constexpr std::size_t kNewlineWordLimit = 16;
constexpr std::size_t kEncodingWordLimit = 62;
constexpr std::size_t kStringWordLimit = 1022;
constexpr std::size_t kDoctypeWordLimit = 31;
constexpr std::size_t kRepeatedAttributesWordLimit = 63;

// Reports and returns false in one step, so a parser can end with it before anything has been
// stored.
bool reject(OptionStore* store, const OptionDef* option) {
  reportMalformedArgument(store, option);
  return false;
}

// The first character decides: t, y, 1 for yes; f, n, 0 for no; a for auto
// where allowed. The rest of the word is never examined.
bool parseFlag(OptionStore* store, const OptionDef* option, bool allowAuto) {
  skipBlanks(store);
  uint32_t value;
  switch (currentChar(store)) {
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
      if (!allowAuto) return reject(store, option);
      value = uint32_t(AutoBool::Auto);
      break;
    default:
      return reject(store, option);
  }
  // Only the deciding character is consumed, and only on success: after "yes" the reader stands at
  // "es".
  advance(store);
  setOptionInt(store, option->id, value);
  return true;
}

}  // namespace

// A null option is allowed because setOptionValue gets one for an id above the table; the report
// then carries a null name.
void reportMalformedArgument(OptionStore* store, const OptionDef* option) {
  reportMalformedOption(store, option ? option->name : nullptr);
}

// Builds the number digit by digit and stops at the first other character, so "72abc" stores 72
// and leaves "abc" unread. No sign is accepted.
bool parseIntOption(OptionStore* store, const OptionDef* option) {
  skipBlanks(store);
  uint32_t number = 0;
  bool digits = false;
  for (int32_t c = currentChar(store); c >= '0' && c <= '9'; c = currentChar(store)) {
    number = number * 10 + uint32_t(c - '0');
    digits = true;
    advance(store);
  }
  // The flag tells a real 0 from a value without digits: "0" is stored, while "-5" and "abc" are
  // rejected.
  if (!digits) return reject(store, option);
  setOptionInt(store, option->id, number);
  return true;
}

bool parseBoolOption(OptionStore* store, const OptionDef* option) {
  return parseFlag(store, option, false);
}

bool parseAutoBoolOption(OptionStore* store, const OptionDef* option) {
  return parseFlag(store, option, true);
}

bool parseNewlineOption(OptionStore* store, const OptionDef* option) {
  skipBlanks(store);
  const std::string word = readWord(store, kNewlineWordLimit);
  static constexpr std::string_view kNames[] = {"lf", "crlf", "cr"};
  // The position in kNames is the stored code, so "CRLF" stores 1; reordering the names would
  // change the meaning of the setting.
  for (uint32_t code = 0; code < std::size(kNames); ++code) {
    if (equalsNoCase(word, kNames[code])) {
      setOptionInt(store, option->id, code);
      return true;
    }
  }
  return reject(store, option);
}

bool parseEncodingOption(OptionStore* store, const OptionDef* option) {
  skipBlanks(store);
  const std::optional<Encoding> code = encodingByName(readWord(store, kEncodingWordLimit));
  if (!code) return reject(store, option);
  // The combined option sets both directions and both user flags through setEncodings. Any other
  // id that is not the input encoding is treated as the output encoding, so this parser suits only
  // those three options.
  if (option->id == OptionId::CharEncoding) {
    setEncodings(store, *code);
  } else {
    setOptionEncoding(store, option->id, *code);
    if (option->id == OptionId::InputEncoding)
      store->userInputEncoding = true;
    else
      store->userOutputEncoding = true;
  }
  return true;
}

bool parseStringOption(OptionStore* store, const OptionDef* option) {
  skipBlanks(store);
  const std::string word = readWord(store, kStringWordLimit);
  if (word.empty()) return reject(store, option);
  setOptionString(store, option->id, word.c_str());
  return true;
}

// Unlike parseStringOption, this takes whatever readNameValue returns, an empty name included, and
// does not reject.
bool parseNameOption(OptionStore* store, const OptionDef* option) {
  const std::string name = readNameValue(store);
  setOptionString(store, option->id, name.c_str());
  return true;
}

bool parseDoctypeOption(OptionStore* store, const OptionDef* option) {
  skipBlanks(store);
  // A quoted value is the doctype text itself: it goes into Doctype, and mode 4 is stored beside
  // it. A bare word is looked up as a keyword and changes only the mode, leaving any stored text
  // alone.
  if (currentChar(store) == '"' || currentChar(store) == '\'') {
    const std::string text = readNameValue(store);
    setOptionString(store, OptionId::Doctype, text.c_str());
    setOptionInt(store, OptionId::DoctypeMode, 4);
    return true;
  }
  const std::string word = readWord(store, kDoctypeWordLimit);
  struct Keyword {
    std::string_view word;
    uint32_t mode;
  };
  static constexpr Keyword kKeywords[] = {
      {"auto", 1}, {"omit", 0}, {"strict", 2}, {"loose", 3}, {"transitional", 3}};
  for (const Keyword& keyword : kKeywords) {
    if (equalsNoCase(word, keyword.word)) {
      setOptionInt(store, OptionId::DoctypeMode, keyword.mode);
      return true;
    }
  }
  return reject(store, option);
}

bool parseRepeatedAttributesOption(OptionStore* store, const OptionDef* option) {
  skipBlanks(store);
  const std::string word = readWord(store, kRepeatedAttributesWordLimit);
  if (equalsNoCase(word, "keep-first")) return setOptionInt(store, option->id, 0);
  if (equalsNoCase(word, "keep-last")) return setOptionInt(store, option->id, 1);
  return reject(store, option);
}

// Derives the two directions from one code. Ascii reads as Latin1 and writes Ascii; Win1252 reads
// as Win1252 and writes Ascii; codes not listed in the switch are used unchanged both ways.
bool setEncodings(OptionStore* store, Encoding code) {
  if (!store || code >= Encoding::Count) return false;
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
  setOptionEncoding(store, OptionId::CharEncoding, code);
  setOptionEncoding(store, OptionId::InputEncoding, input);
  setOptionEncoding(store, OptionId::OutputEncoding, output);
  // Setting the combined encoding counts as a user choice for both directions.
  store->userInputEncoding = store->userOutputEncoding = true;
  return true;
}

bool setOptionValue(OptionStore* store, OptionId id, const char* text) {
  const OptionDef* option = optionById(id);
  // Without a store there is nowhere to report to, so this fails silently, ahead of the reject
  // below.
  if (!store) return false;
  // An option without a parser cannot be set by users; say so rather than
  // accepting the value silently.
  if (!option || !text || !option->parser) return reject(store, option);
  // The text is read through a stream like a configuration file line. Raw
  // decoding keeps every byte of it, so file names stay as they were given.
  TextBuffer buffer;
  // The length counts the terminating zero, so "72" gives three bytes.
  initTextBuffer(&buffer, text, uint32_t(std::strlen(text) + 1));
  InputStream* stream =
      newBufferInputStream(streamSetupFrom(*store, store->reporter), &buffer, Encoding::Raw);
  beginReading(store, stream);
  const bool accepted = option->parser(store, option);
  // The reader lets go of the stream before the stream is closed, and both happen before the local
  // buffer goes out of scope.
  endReading(store);
  closeInputStream(stream);
  return accepted;
}

}  // namespace quarv
