// Configuration files. Reading them is still to come; until then every file
// is refused and the caller says so.
#include "document/document.h"

namespace quarv {

int loadConfig(Document* doc, const char*) { return doc ? -1 : kStatusInvalid; }

}  // namespace quarv
