// What the configuration listings show for one option: its type name, the
// allowed values and the current value as text. The listings print these;
// the rules that derive them live here.
#pragma once

#include <string>
#include <vector>

#include "config/option_table.h"
#include "document/document_options.h"

namespace quarv {

struct OptionListing {
  OptionListing() = default;
  // currentText may point into number, so a copy would dangle.
  OptionListing(const OptionListing&) = delete;
  OptionListing& operator=(const OptionListing&) = delete;

  const char* name = nullptr;
  const char* category = nullptr;
  const char* typeName = nullptr;
  const char* valuesText = nullptr;   // null: the pick texts describe the values
  const char* currentText = nullptr;  // null when there is nothing to show
  char number[16] = {};               // holds an Integer option's value written out
  bool hasValues = true;              // false: no allowed-values column
};

void describeOption(const Document* doc, const OptionDef* option, OptionListing* listing);

// The allowed values as the listings print them: valuesText, or the pick
// texts joined by ", ".
std::string allowedValues(const OptionDef* option, const OptionListing& listing);

// Options 1 to 83 in ascending byte order of their names; the read-only
// ones only when asked for.
std::vector<const OptionDef*> optionsByName(bool withReadOnly);

}  // namespace quarv
