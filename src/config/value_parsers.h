// Value parsers: each reads one option value from the document's
// configuration reader, stores it when it is acceptable and reports it when
// it is not. Also the setters built on them.
#pragma once

#include <cstdint>

#include "charsets/encoding.h"
#include "config/option_table.h"

namespace quarv {

bool parseIntOption(Document* doc, const OptionDef* option);
bool parseBoolOption(Document* doc, const OptionDef* option);
bool parseAutoBoolOption(Document* doc, const OptionDef* option);
bool parseNewlineOption(Document* doc, const OptionDef* option);
bool parseEncodingOption(Document* doc, const OptionDef* option);
bool parseStringOption(Document* doc, const OptionDef* option);
bool parseNameOption(Document* doc, const OptionDef* option);
bool parseDoctypeOption(Document* doc, const OptionDef* option);
bool parseRepeatedAttributesOption(Document* doc, const OptionDef* option);
bool parseCssPrefixOption(Document* doc, const OptionDef* option);
bool parseTagNamesOption(Document* doc, const OptionDef* option);

// Parses text with the option's parser; false when it is rejected.
[[nodiscard]] bool setOptionValue(Document* doc, OptionId id, const char* text);
// Sets char-encoding and the input and output encodings it implies; false
// for a code outside the fourteen encodings.
bool setEncodings(Document* doc, Encoding code);

void reportMalformedArgument(Document* doc, const OptionDef* option);

}  // namespace quarv
