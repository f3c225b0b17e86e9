// The printer of svg and math subtrees in HTML and XHTML output.
#pragma once

#include <cstdint>

#include "printer/print_mode.h"

namespace quarv {

struct PrettyPrinter;
struct Node;

void printForeign(PrettyPrinter& printer, PrintMode mode, uint32_t indent, Node* node);

}  // namespace quarv
