// Entry points of the parsers: the error-correcting HTML parser, the XML
// parser, and the tree checks and edits the pipeline runs between passes.
#pragma once

namespace quarv {

struct Document;

void parseDocument(Document* doc);
void parseXmlDocument(Document* doc);
// True when every node's links agree with its neighbours' and parent's.
bool checkTreeIntegrity(const Document* doc);
void dropEmptyElements(Document* doc);

}  // namespace quarv
