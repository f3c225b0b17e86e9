// Document type decisions: which version the document can be and claims,
// the DOCTYPE written for HTML and XHTML output, the XML declaration, the
// generator meta element and the document type report.
#pragma once

#include "dictionaries/versions.h"

namespace quarv {

struct Document;
struct Node;

// The value of the DOCTYPE's PUBLIC identifier, or null.
const char* docTypePublicId(const Node* doctype);
bool isXhtml(const Document* doc);

// The version the DOCTYPE's public identifier names (0 for none); puts the
// identifier in its canonical form and turns on XHTML output for XHTML.
VersionMask findGivenVersion(Document* doc, Node* doctype);
// The preferred version among those the document can still be.
VersionMask bestVersion(const Document* doc);
VersionMask currentVersion(const Document* doc);

void fixDoctype(Document* doc);
void setXhtmlDoctype(Document* doc);
void fixXmlDeclaration(Document* doc);
void addGeneratorMeta(Document* doc);
// A new empty DOCTYPE before the html element; null without one.
Node* insertDocType(Document* doc);
void reportDocType(Document* doc);

// `<!DOCTYPE html>` in any case, or with SYSTEM "about:legacy-compat".
bool isHtml5Doctype(const Node* doctype);
// The DOCTYPE rule of HTML5 mode with doctype auto: an HTML5 DOCTYPE stays,
// any other is replaced by `<!DOCTYPE html>`; XHTML output folds the root
// name to lower case.
void fixHtml5Doctype(Document* doc, bool xhtmlOutput);

}  // namespace quarv
