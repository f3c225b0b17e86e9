#include "lexer/lexer.h"

namespace quarv {

std::unique_ptr<Lexer> newLexer(Document*) { return std::make_unique<Lexer>(); }

}  // namespace quarv
