// The cleaner's record: the tree it repairs, the lexer whose versions and
// mode it consults and whose node operations it uses, and the document's
// dictionaries, reporter and options.
#pragma once

#include "lexer/lexer.h"

namespace quarv {

class Reporter;
struct AttributeDictionary;
struct OptionStore;
struct TagDictionary;

struct Cleaner {
  Lexer* lexer = nullptr;
  Tree* tree = nullptr;
  TagDictionary* tags = nullptr;
  AttributeDictionary* attributes = nullptr;
  Reporter* reporter = nullptr;
  OptionStore* options = nullptr;
};

// A cleaner over what the lexer read.
Cleaner cleanerFor(Lexer* lexer);

}  // namespace quarv
