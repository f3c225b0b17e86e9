// Setting options by name and by encoding word, as the command line and
// embedding programs do.
#include "base/reporter.h"
#include "charsets/encoding_names.h"
#include "config/option_store.h"
#include "config/value_parsers.h"

namespace quarv {

bool setOptionByName(OptionStore* store, const char* name, const char* value) {
  if (!store) return false;
  if (const OptionDef* option = optionByName(name)) return setOptionValue(store, option->id, value);
  if (store->unknownOptionHandler && store->unknownOptionHandler(name, value)) return true;
  reportUnknownOption(store, name);
  return false;
}

int setCharEncoding(OptionStore* store, const char* name) {
  if (!store) return kStatusInvalid;
  const std::optional<Encoding> code = name ? encodingByName(name) : std::nullopt;
  if (code && setEncodings(store, *code)) return 0;
  reportMalformedArgument(store, optionById(OptionId::CharEncoding));
  return kStatusInvalid;
}

}  // namespace quarv
