// Document type decisions: which version the document can be and which one
// it claims. The DOCTYPE repairs use them after the parse.
#pragma once

#include "dictionaries/versions.h"

namespace quarv {

struct Lexer;

struct Node;

// The value of the DOCTYPE's PUBLIC identifier, or null.
const char* docTypePublicId(const Node* doctype);
bool isXhtml(const Lexer* lexer);

// The version the DOCTYPE's public identifier names (0 for none); puts the
// identifier in its canonical form and turns on XHTML output for XHTML.
VersionMask findGivenVersion(Lexer* lexer, Node* doctype);
// The preferred version among those the document can still be.
VersionMask bestVersion(const Lexer* lexer);
VersionMask currentVersion(const Lexer* lexer);

// The values of the doctype option.
enum class DoctypeMode : uint32_t { Omit = 0, Auto = 1, Strict = 2, Transitional = 3, User = 4 };
DoctypeMode modeOf(const Lexer* lexer);
// The version is one the document can still be.
bool stillPossible(const Lexer* lexer, VersionMask version);

// `<!DOCTYPE html>` in any case, or with SYSTEM "about:legacy-compat".
bool isHtml5Doctype(const Node* doctype);

}  // namespace quarv
