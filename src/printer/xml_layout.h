// The layout of XML output: element content indented unless it is mixed
// with text or keeps its white space, which then comes out exactly as read.
#pragma once

#include <cstdint>

#include "printer/print_mode.h"

namespace quarv {

struct PrettyPrinter;
struct Node;

// Prints the node and its subtree.
void printXmlTree(PrettyPrinter& printer, PrintMode mode, uint32_t indent, Node* node);

}  // namespace quarv
