// Messages about the run rather than the markup: encodings a document
// declares that cannot be read, and outputs that cannot be written.
#pragma once

namespace quarv {

struct Document;

// Warning: the document declares an encoding that is not one of the
// fourteen, or one its bytes cannot be in; `used` is the charset read.
void reportUnusableDeclaredEncoding(Document* doc, const char* declared, const char* used);

}  // namespace quarv
