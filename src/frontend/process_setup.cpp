// What the console program changes for the whole process before it runs;
// the library itself leaves the process alone.
#include <cstdio>

#include "base/memory.h"
#include "quarv/quarv.h"

namespace quarv {

void prepareProcess() {
  installOutOfMemoryHandler();
  // Diagnostics are written a character at a time; unbuffered, each would
  // be a system call.
  static char errorBuffer[BUFSIZ];
  std::setvbuf(stderr, errorBuffer, _IOLBF, sizeof errorBuffer);
}

}  // namespace quarv
