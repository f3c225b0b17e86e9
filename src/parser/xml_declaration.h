// The XML declaration of XML and XHTML output.
#pragma once

namespace quarv {

struct Document;

// Adds the declaration when missing, and the version and the output
// encoding (other than UTF-8) it lacks.
void fixXmlDeclaration(Document* doc);

}  // namespace quarv
