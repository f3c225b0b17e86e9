// The quarv console program.
#include "quarv/quarv.h"

int main(int argc, char** argv) {
  quarv::prepareProcess();
  return quarv::runCommandLine(argc, argv);
}
