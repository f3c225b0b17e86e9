// The document type report of the diagnostics.
#pragma once

namespace quarv {

struct Document;

void reportDocType(Document* doc);

}  // namespace quarv
