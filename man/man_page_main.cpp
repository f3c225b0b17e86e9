// Writes the manual page to the file named by the argument.
#include <cstdio>

#include "frontend/help.h"
#include "quarv/quarv.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT\n", argc > 0 ? argv[0] : "quarv-man-page");
    return 2;
  }
  std::FILE* out = std::fopen(argv[1], "wb");
  if (!out) {
    std::perror(argv[1]);
    return 2;
  }
  quarv::Document* defaults = quarv::createDocument();
  quarv::writeManPage(out, defaults);
  quarv::releaseDocument(defaults);
  return std::fclose(out) == 0 ? 0 : 2;
}
