// Reading and restoring a file's access and modification times, for
// keep-time.
#pragma once

#include <ctime>

namespace quarv {

// False when the file's status cannot be read.
bool readFileTimes(const char* path, std::timespec* accessed, std::timespec* modified);
// False when the times cannot be set.
bool writeFileTimes(const char* path, const std::timespec& accessed, const std::timespec& modified);

}  // namespace quarv
