// When an input's cleaned markup is written: never after a failure, with
// errors only under force-output, and never with markup off. The driver and
// check mode decide alike.
#pragma once

#include "document/document.h"

namespace quarv {

inline bool writesOutput(const Document* doc, int status) {
  return status >= 0 && (status <= 1 || getOptionBool(doc, OptionId::ForceOutput)) &&
         getOptionBool(doc, OptionId::Markup);
}

}  // namespace quarv
