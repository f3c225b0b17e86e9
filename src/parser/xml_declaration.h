// The XML declaration of XML and XHTML output.
#pragma once

namespace quarv {

struct Lexer;

// Adds the declaration when missing, and the version and the output
// encoding (other than UTF-8) it lacks.
void fixXmlDeclaration(Lexer* lexer);

}  // namespace quarv
