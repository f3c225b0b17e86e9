// Writing a file so that it is either completely replaced or left as it was:
// the bytes go to a temporary file in the target's directory, which is
// flushed, synced, given the target's permissions (and owner, where allowed)
// and then renamed over the target. A symbolic link is followed: its final
// target is replaced and the link stays.
#pragma once

#include <sys/types.h>

#include <cstdio>
#include <string>

namespace quarv {

struct ReplacementFile {
  std::FILE* file = nullptr;  // where the new content is written
  std::string target;         // the file that is replaced (links followed)
  std::string temporary;
  bool targetExisted = false;
  bool direct = false;  // a device or pipe: written in place, nothing to rename
  mode_t mode = 0;
  uid_t owner = 0;
  gid_t group = 0;
};

// The file the path finally names once symbolic links are followed; the path
// itself when it names nothing yet.
std::string resolveLinks(const std::string& path);

// Creates the temporary file; a target that is a device or a pipe (such as
// /dev/stdout) is opened for writing directly instead. False, with the system's reason, when it
// cannot be made (a read-only directory, say); nothing is changed then.
[[nodiscard]] bool openReplacement(const char* path, ReplacementFile* replacement,
                                   std::string* reason);
// Checks every write, syncs and renames over the target. On any failure the
// temporary file is removed, the target is untouched and false is returned
// with the system's reason.
[[nodiscard]] bool commitReplacement(ReplacementFile* replacement, std::string* reason);
// Removes the temporary file without touching the target.
void abandonReplacement(ReplacementFile* replacement);

}  // namespace quarv
