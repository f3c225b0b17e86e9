// The document type report of the diagnostics.
#pragma once

namespace quarv {

class MessageReporter;
struct Lexer;

// givenDoctype: the public identifier the input's DOCTYPE gave, or null.
void reportDocType(MessageReporter* rep, const Lexer* lexer, const char* givenDoctype);

}  // namespace quarv
