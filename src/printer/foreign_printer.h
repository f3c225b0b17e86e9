// The printer of svg and math subtrees in HTML and XHTML output.
#pragma once

#include <cstdint>

#include "printer/print_mode.h"

namespace quarv {

struct Document;
struct Node;

void printForeign(Document* doc, PrintMode mode, uint32_t indent, Node* node);

}  // namespace quarv
