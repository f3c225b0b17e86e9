#include "base/fatal.h"

#include <cstdio>
#include <cstdlib>

namespace quarv {
namespace {

PanicHook panicHook = nullptr;

}  // namespace

void setPanicHook(PanicHook hook) {
  panicHook = hook;
}

void fatalError(const char* message) {
  if (panicHook) {
    panicHook(message);
    return;
  }
  // Whatever was already printed should precede the message.
  std::fflush(stdout);
  std::fprintf(stderr, "Fatal error: %s\n", message);
  std::fflush(stderr);
  std::exit(2);
}

}  // namespace quarv
