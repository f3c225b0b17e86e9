// The one way out of the process for conditions the core cannot repair:
// running out of memory and a tree that lost its integrity. An embedding
// program may install a panic hook to be told instead.
#pragma once

namespace quarv {

// Called with the message instead of ending the process. Never set by the
// console program.
using PanicHook = void (*)(const char* message);

// Installs (or, with null, removes) the process-wide panic hook. Set it, if at
// all, before any document is created.
void setPanicHook(PanicHook hook);

// Writes "Fatal error: <message>" to standard error and ends the process with
// status 2. Returns only when an embedding program installed a panic hook.
void fatalError(const char* message);

}  // namespace quarv
