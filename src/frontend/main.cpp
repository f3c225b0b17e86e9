// The quarv console program.
#include "quarv/quarv.h"

int main(int argc, char** argv) {
  return quarv::runCommandLine(argc, argv);
}
