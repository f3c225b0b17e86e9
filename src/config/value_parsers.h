// Value parsers: each reads one option value from the document's
// configuration reader, stores it when it is acceptable and reports it when
// it is not. Also the setters built on them.
#pragma once

#include <cstdint>

#include "charsets/encoding.h"
#include "config/option_table.h"

namespace quarv {

bool parseIntOption(OptionStore* store, const OptionDef* option);
bool parseBoolOption(OptionStore* store, const OptionDef* option);
bool parseAutoBoolOption(OptionStore* store, const OptionDef* option);
bool parseNewlineOption(OptionStore* store, const OptionDef* option);
bool parseEncodingOption(OptionStore* store, const OptionDef* option);
bool parseStringOption(OptionStore* store, const OptionDef* option);
bool parseNameOption(OptionStore* store, const OptionDef* option);
bool parseDoctypeOption(OptionStore* store, const OptionDef* option);
bool parseRepeatedAttributesOption(OptionStore* store, const OptionDef* option);
bool parseCssPrefixOption(OptionStore* store, const OptionDef* option);
bool parseTagNamesOption(OptionStore* store, const OptionDef* option);

// Parses text with the option's parser; false when it is rejected.
[[nodiscard]] bool setOptionValue(OptionStore* store, OptionId id, const char* text);
// Sets char-encoding and the input and output encodings it implies; false
// for a code outside the fourteen encodings.
bool setEncodings(OptionStore* store, Encoding code);

void reportMalformedArgument(OptionStore* store, const OptionDef* option);

}  // namespace quarv
