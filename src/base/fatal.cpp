#include "base/fatal.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>

namespace quarv {
namespace {

std::atomic<PanicHook> panicHook{nullptr};

}  // namespace

void setPanicHook(PanicHook hook) {
  panicHook.store(hook);
}

void fatalError(const char* message) {
  // Whatever was already printed should precede the message.
  std::fflush(stdout);
  if (PanicHook hook = panicHook.load()) {
    hook(message);
  } else {
    std::fprintf(stderr, "Fatal error: %s\n", message);
  }
  std::fflush(stderr);
  // Neither a null block nor a broken tree can be worked on; no caller may
  // continue.
  std::exit(2);
}

}  // namespace quarv
