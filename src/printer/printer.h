// The pretty printer: its per-document state and the entry points the save
// stage calls. Until the tree printers land, the printer writes the text the
// parse stage kept.
#pragma once

#include <cstdint>
#include <string>

namespace quarv {

struct Document;
struct Node;

struct PrettyPrinter {
  std::string line;  // the line being composed
};

void initPrinter(Document* doc);
void freePrinter(Document* doc);

void printTree(Document* doc, Node* node);
void printBodyOnly(Document* doc);
void printXmlTree(Document* doc, Node* node);
// Writes the line being composed, if any.
void endLine(Document* doc);

}  // namespace quarv
