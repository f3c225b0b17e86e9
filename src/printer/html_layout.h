// The layout of HTML and XHTML output: which elements start on a new line,
// which indent their content, where blank lines go, which tags are omitted
// and how preformatted, script and style content passes through.
#pragma once

#include <cstdint>

#include "printer/print_mode.h"

namespace quarv {

struct PrettyPrinter;
struct Node;

// Prints the node and its subtree.
void printTree(PrettyPrinter& printer, PrintMode mode, uint32_t indent, Node* node);
// True when the element's children go on their own lines one level deeper.
bool indentsContent(PrettyPrinter& printer, const Node* element);

}  // namespace quarv
