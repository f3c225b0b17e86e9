// The checker's record: the tree it reads, the lexer whose versions and
// mode it consults, the reporter its findings go to, the options and the
// state it keeps over one document.
#pragma once

#include "accessibility/accessibility.h"
#include "lexer/lexer.h"

namespace quarv {

class Reporter;
struct AttributeDictionary;
struct OptionStore;
struct TagDictionary;

struct AccessChecker {
  Lexer* lexer = nullptr;
  Tree* tree = nullptr;
  TagDictionary* tags = nullptr;
  AttributeDictionary* attributes = nullptr;
  Reporter* reporter = nullptr;
  OptionStore* options = nullptr;
  AccessibilityState* state = nullptr;
};

}  // namespace quarv
