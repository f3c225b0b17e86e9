// Messages about the run rather than the markup: encodings a document
// declares that cannot be read, and outputs that cannot be written.
#pragma once

namespace quarv {

class MessageReporter;

// Warning: the document declares an encoding that is not one of the
// fourteen, or one its bytes cannot be in; `used` is the charset read.
void reportUnusableDeclaredEncoding(MessageReporter* rep, const char* declared, const char* used);
// Warning: the same, when the document's bytes pass through undecoded.
void reportKeptDeclaredEncoding(MessageReporter* rep, const char* declared);

// Error: the named output could not be written completely; `reason` is the
// system's own text.
void reportCannotWrite(MessageReporter* rep, const char* path, const char* reason);
// Error: an output or error file is one of the run's inputs.
void reportOutputIsInput(MessageReporter* rep, const char* path);

}  // namespace quarv
