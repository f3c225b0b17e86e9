// What the console program changes for the whole process before it runs;
// the library itself leaves the process alone.
#include <csignal>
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
  // A reader that goes away must show as a failed write, not end the run
  // without a word.
  std::signal(SIGPIPE, SIG_IGN);
  // Likewise a file-size limit: the write fails and the file is left whole.
  std::signal(SIGXFSZ, SIG_IGN);
}

}  // namespace quarv
