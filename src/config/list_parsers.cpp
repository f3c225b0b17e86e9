// The parsers of the options whose values are names checked elsewhere: the
// CSS class prefix and the lists of user-declared tags.
#include <string>

#include "charsets/input_stream.h"
#include "config/config_reader.h"
#include "config/value_parsers.h"
#include "dictionaries/css_names.h"
#include "dictionaries/tag_dictionary.h"
#include "document/document.h"
#include "reporting/report.h"

namespace quarv {
namespace {

constexpr std::size_t kCssPrefixLimit = 254;
constexpr std::size_t kTagNameLimit = 1022;

// At a line end: reading goes on when the next line begins with white space
// (a continuation line). Otherwise the line end is given back to the stream so
// that the configuration file reader sees a normal end of line.
bool continuesOnNextLine(Document* doc) {
  advance(doc);
  const int32_t next = currentChar(doc);
  if (next == -1 || isWhiteChar(next)) return next != -1;
  InputStream* stream = readerStream(doc);
  ungetChar(next, stream);
  ungetChar('\n', stream);
  doc->config.reader.c = readChar(stream);
  return false;
}

}  // namespace

bool parseCssPrefixOption(Document* doc, const OptionDef* option) {
  skipBlanks(doc);
  const std::string word = readWord(doc, kCssPrefixLimit);
  if (word.empty() || !isValidCssName(word)) {
    reportMalformedArgument(doc, option);
    return false;
  }
  setOptionString(doc, option->id, (word + "-").c_str());
  return true;
}

bool parseTagNamesOption(Document* doc, const OptionDef* option) {
  const uint32_t kind = declaredTagKindOf(option->id);
  if (kind == 0) {
    doc->reporter.reportUnknownOption(option->name);
    return false;
  }
  skipBlanks(doc);
  setOptionString(doc, option->id, nullptr);
  removeDeclaredTags(doc, kind);
  doc->config.declaredTagKinds |= kind;

  std::string list;
  bool declared = false;
  for (int32_t c = currentChar(doc); c != -1; c = currentChar(doc)) {
    if (c == ' ' || c == '\t' || c == ',') {
      advance(doc);
      continue;
    }
    if (isLineEnd(c)) {
      if (!continuesOnNextLine(doc)) break;
      continue;
    }
    std::string name;
    for (std::size_t count = 0; count < kTagNameLimit; ++count) {
      const int32_t d = currentChar(doc);
      if (d == -1 || isWhiteChar(d) || d == ',') break;
      appendValueChar(doc, name, d);
      advance(doc);
    }
    declareTag(doc, kind, name.c_str());
    declared = true;
    if (!list.empty()) list += ", ";
    list += name;
  }
  if (declared) setOptionString(doc, option->id, list.c_str());
  return declared;
}

}  // namespace quarv
