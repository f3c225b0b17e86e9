// The parsers of the options whose values are names checked elsewhere: the
// CSS class prefix and the lists of user-declared tags.
#include <string>

#include "base/reporter.h"
#include "charsets/input_stream.h"
#include "config/config_reader.h"
#include "config/css_names.h"
#include "config/option_store.h"
#include "config/value_parsers.h"

namespace quarv {
namespace {

constexpr std::size_t kCssPrefixLimit = 254;
constexpr std::size_t kTagNameLimit = 1022;

// At a line end: reading goes on when the next line begins with white space
// (a continuation line). Otherwise the line end is given back to the stream so
// that the configuration file reader sees a normal end of line.
bool continuesOnNextLine(OptionStore* store) {
  advance(store);
  const int32_t next = currentChar(store);
  if (next == -1 || isWhiteChar(next)) return next != -1;
  InputStream* stream = readerStream(store);
  ungetChar(next, stream);
  ungetChar('\n', stream);
  store->reader.c = readChar(stream);
  return false;
}

}  // namespace

bool parseCssPrefixOption(OptionStore* store, const OptionDef* option) {
  skipBlanks(store);
  const std::string word = readWord(store, kCssPrefixLimit);
  if (word.empty() || !isValidCssName(word)) {
    reportMalformedArgument(store, option);
    return false;
  }
  setOptionString(store, option->id, (word + "-").c_str());
  return true;
}

bool parseTagNamesOption(OptionStore* store, const OptionDef* option) {
  const uint32_t kind = declaredTagKindOf(option->id);
  if (kind == 0) {
    reportUnknownOption(store, option->name);
    return false;
  }
  skipBlanks(store);
  setOptionString(store, option->id, nullptr);
  removeDeclaredTags(store, kind);
  store->declaredTagKinds |= kind;

  std::string list;
  bool declared = false;
  for (int32_t c = currentChar(store); c != -1; c = currentChar(store)) {
    if (c == ' ' || c == '\t' || c == ',') {
      advance(store);
      continue;
    }
    if (isLineEnd(c)) {
      if (!continuesOnNextLine(store)) break;
      continue;
    }
    std::string name;
    for (std::size_t count = 0; count < kTagNameLimit; ++count) {
      const int32_t d = currentChar(store);
      if (d == -1 || isWhiteChar(d) || d == ',') break;
      appendValueChar(store, name, d);
      advance(store);
    }
    declareTag(store, kind, name.c_str());
    declared = true;
    if (!list.empty()) list += ", ";
    list += name;
  }
  if (declared) setOptionString(store, option->id, list.c_str());
  return declared;
}

}  // namespace quarv
