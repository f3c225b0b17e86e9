// The one way out of the process for conditions the core cannot repair:
// running out of memory and a tree that lost its integrity. An embedding
// program may install a panic hook (setPanicHook) to be told first.
#pragma once

#include "quarv/quarv.h"

namespace quarv {

// Hands the message to the panic hook when one is installed, otherwise
// writes "Fatal error: <message>" to standard error; then ends the process
// with status 2.
[[noreturn]] void fatalError(const char* message);

}  // namespace quarv
