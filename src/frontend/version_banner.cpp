// "-version": the banner, then the version of this build, so that builds
// of the same release can be told apart.
#include <cstdio>

#include "base/release.h"
#include "frontend/help.h"
#include "quarv/quarv.h"

namespace quarv {

void writeVersion(std::FILE* out) {
  std::fprintf(out, "HTML Quarv for %s released on %s\n", kPlatformName, releaseDate());
  std::fprintf(out, "quarv version %s\n", version());
}

void printVersion() {
  writeVersion(stdout);
}

}  // namespace quarv
