// The DOCTYPE repairs made after the parse: the declaration written for HTML
// and XHTML output, and the generator meta element.
#pragma once

namespace quarv {

struct Cleaner;
struct Node;

void fixDoctype(Cleaner* cleaner);
void setXhtmlDoctype(Cleaner* cleaner);
void addGeneratorMeta(Cleaner* cleaner);
// A new empty DOCTYPE before the html element; null without one.
Node* insertDocType(Cleaner* cleaner);
// The DOCTYPE rule of HTML5 mode with doctype auto: an HTML5 DOCTYPE stays,
// any other is replaced by `<!DOCTYPE html>`; XHTML output folds the root
// name to lower case.
void fixHtml5Doctype(Cleaner* cleaner, bool xhtmlOutput);

}  // namespace quarv
