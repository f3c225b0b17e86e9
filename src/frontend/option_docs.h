// The option documentation table: a description and the related options of
// every option a user can set. "-xml-config" writes the descriptions as
// they stand, so each is a well-formed XML fragment (HTML markup allowed).
#pragma once

#include "config/option_table.h"

namespace quarv {

struct OptionDoc {
  OptionId id;  // OptionId::Count ends the table
  const char* description;
  const OptionId* related;  // ends with OptionId::Unknown; null when there are none
};

// The documentation of one option, or null when it has none.
const OptionDoc* optionDoc(OptionId id);
// The records in table order; the last one has the id OptionId::Count.
const OptionDoc* optionDocTable();

}  // namespace quarv
