/*
 * Reads a file's access and modification times with stat and sets them again with utimensat,
 * following symbolic links both ways.
 */
#include "base/file_times.h"

#include <fcntl.h>
#include <sys/stat.h>

namespace quarv {

bool readFileTimes(const char* path, std::timespec* accessed, std::timespec* modified) {
  struct stat status {};
  if (::stat(path, &status) != 0) return false;
  *accessed = status.st_atim;
  *modified = status.st_mtim;
  return true;
}

bool writeFileTimes(const char* path, const std::timespec& accessed,
                    const std::timespec& modified) {
  // The system call expects the access time first.
  const std::timespec times[2] = {accessed, modified};
  return ::utimensat(AT_FDCWD, path, times, 0) == 0;
}

}  // namespace quarv
