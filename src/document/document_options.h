// The option accessors on a Document, for the pipeline, the command line and
// embedding programs; each tolerates a null document. The stages below the
// pipeline are handed settings read from the store instead.
#pragma once

#include "config/option_store.h"
#include "document/document.h"

namespace quarv {

// Lets callers holding a Document use the option store's functions under the same names. Each
// accessor turns the document into a pointer to its store with optionsOf and returns what the
// store's overload returns. A null document becomes a null store pointer, so the store functions
// decide the result in that case. The pointer leads into the document and is valid only while that
// lives.
inline OptionStore* optionsOf(Document* doc) {
  return doc ? &doc->config : nullptr;
}
// Keeps constness: a const document yields a const store, which is enough for the getters but not
// for the setters.
inline const OptionStore* optionsOf(const Document* doc) {
  return doc ? &doc->config : nullptr;
}

// The argument's type selects the store's overload; passing the document itself would make this
// call itself without end.
inline uint32_t getOptionInt(const Document* doc, OptionId id) {
  return getOptionInt(optionsOf(doc), id);
}
inline bool getOptionBool(const Document* doc, OptionId id) {
  return getOptionBool(optionsOf(doc), id);
}
inline const char* getOptionString(const Document* doc, OptionId id) {
  return getOptionString(optionsOf(doc), id);
}
inline const char* getOptionPickText(const Document* doc, OptionId id) {
  return getOptionPickText(optionsOf(doc), id);
}
inline const char* getOptionEncodingName(const Document* doc, OptionId id) {
  return getOptionEncodingName(optionsOf(doc), id);
}
inline Encoding getOptionEncoding(const Document* doc, OptionId id) {
  return getOptionEncoding(optionsOf(doc), id);
}
inline AutoBool getOptionAutoBool(const Document* doc, OptionId id) {
  return getOptionAutoBool(optionsOf(doc), id);
}
// The setters need a mutable document, and the store's bool comes back unchanged.
inline bool setOptionEncoding(Document* doc, OptionId id, Encoding encoding) {
  return setOptionEncoding(optionsOf(doc), id, encoding);
}
inline bool setOptionAutoBool(Document* doc, OptionId id, AutoBool value) {
  return setOptionAutoBool(optionsOf(doc), id, value);
}
inline bool setOptionInt(Document* doc, OptionId id, uint32_t value) {
  return setOptionInt(optionsOf(doc), id, value);
}
inline bool setOptionBool(Document* doc, OptionId id, bool value) {
  return setOptionBool(optionsOf(doc), id, value);
}
inline bool setOptionString(Document* doc, OptionId id, const char* text) {
  return setOptionString(optionsOf(doc), id, text);
}
inline bool resetOption(Document* doc, OptionId id) {
  return resetOption(optionsOf(doc), id);
}
inline bool resetAllOptions(Document* doc) {
  return resetAllOptions(optionsOf(doc));
}

}  // namespace quarv
