// Whether the document being processed is in HTML5 mode. The mode belongs
// to one input: it is switched on during the parse and holds through the
// clean, diagnostics and save stages of that input.
#pragma once

#include "document/document.h"

namespace quarv {

inline bool inHtml5Mode(const Document* doc) {
  return doc && doc->lexer && doc->lexer->isHtml5;
}

}  // namespace quarv
