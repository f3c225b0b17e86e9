// Runs the tokenizer over a text and records its tokens and reports.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "lexer/lexer.h"

namespace quarv::test {

struct Option {
  const char* name;
  const char* value;
};

struct TokenRun {
  std::string tokens;                // describeToken of each token, separated by " "
  std::vector<std::string> reports;  // "line:column Level: text"
  std::string positions;             // "line:column" of each token, separated by " "
};

// Tokenizes UTF-8 input in one mode to the end of the input.
TokenRun tokenize(std::string_view input, LexerMode mode, std::vector<Option> options = {});
// The same input, which must be valid UTF-8, read as UTF-16LE: every
// character then takes the stream's general path, none is read in place.
TokenRun tokenizeAsUtf16(std::string_view input, LexerMode mode, std::vector<Option> options = {});

}  // namespace quarv::test
