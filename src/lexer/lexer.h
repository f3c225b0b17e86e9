// Per-parse tokenizer state. The tokenizer itself is still to come; until it
// lands the lexer holds the decoded input as one text.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace quarv {

struct Document;

struct Lexer {
  uint32_t lines = 1;    // position of the character being read, for reports
  uint32_t columns = 1;
  bool isXhtml = false;  // the input was found to be XHTML
  std::u32string plainText;  // the decoded input, until the tokenizer lands
};

std::unique_ptr<Lexer> newLexer(Document* doc);

}  // namespace quarv
