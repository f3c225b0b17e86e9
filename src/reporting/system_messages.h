// Messages about the run rather than the markup: encodings a document
// declares that cannot be read, and outputs that cannot be written.
#pragma once

namespace quarv {

struct Document;

// Warning: the document declares an encoding that is not one of the
// fourteen, or one its bytes cannot be in; `used` is the charset read.
void reportUnusableDeclaredEncoding(Document* doc, const char* declared, const char* used);
// Warning: the same, when the document's bytes pass through undecoded.
void reportKeptDeclaredEncoding(Document* doc, const char* declared);

// Error: the named output could not be written completely; `reason` is the
// system's own text.
void reportCannotWrite(Document* doc, const char* path, const char* reason);
// Error: an output or error file is one of the run's inputs.
void reportOutputIsInput(Document* doc, const char* path);

}  // namespace quarv
