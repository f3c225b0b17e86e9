// Setting options by name and by encoding word, as the command line and
// embedding programs do.
#include "charsets/encoding_names.h"
#include "config/value_parsers.h"
#include "document/document.h"
#include "reporting/report.h"

namespace quarv {

bool setOptionByName(Document* doc, const char* name, const char* value) {
  if (!doc) return false;
  if (const OptionDef* option = optionByName(name)) return setOptionValue(doc, option->id, value);
  if (doc->unknownOptionHandler && doc->unknownOptionHandler(name, value)) return true;
  reportUnknownOption(doc, name);
  return false;
}

int setCharEncoding(Document* doc, const char* name) {
  if (!doc) return kStatusInvalid;
  const std::optional<Encoding> code = name ? encodingByName(name) : std::nullopt;
  if (code && setEncodings(doc, *code)) return 0;
  reportMalformedArgument(doc, optionById(OptionId::CharEncoding));
  return kStatusInvalid;
}

void setUnknownOptionHandler(Document* doc, UnknownOptionHandler handler) {
  if (doc) doc->unknownOptionHandler = handler;
}

}  // namespace quarv
