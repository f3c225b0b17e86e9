// The input files a command line names, found before anything is processed,
// so that no output or error file can be one of them.
#pragma once

#include <sys/types.h>

#include <set>
#include <utility>

namespace quarv {

class RunInputs {
 public:
  // Walks the arguments as the driver does, passing over option values.
  RunInputs(int argc, char** argv);
  // True when the path names an existing file that is one of the inputs
  // (by identity, so another spelling or a link to it counts too).
  bool includes(const char* path) const;

 private:
  std::set<std::pair<dev_t, ino_t>> files_;
};

// True when both paths name the same existing file.
bool sameFile(const char* a, const char* b);

}  // namespace quarv
