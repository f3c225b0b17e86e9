// Parsers whose checks belong to the dictionaries (CSS names, user-declared
// tags). Until those exist the values are refused, visibly.
#include "config/value_parsers.h"
#include "document/document.h"

namespace quarv {

bool parseCssPrefixOption(Document* doc, const OptionDef* option) {
  reportMalformedArgument(doc, option);
  return false;
}

bool parseTagNamesOption(Document* doc, const OptionDef* option) {
  reportMalformedArgument(doc, option);
  return false;
}

}  // namespace quarv
