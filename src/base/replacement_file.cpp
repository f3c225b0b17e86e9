/*
 * Replaces a file in three steps that share one ReplacementFile: openReplacement fills it, the
 * caller writes through its stream, and commitReplacement or abandonReplacement ends it. A null
 * stream means nothing is left to close, and an empty temporary name means nothing is left to
 * delete. A commit that fails after taking the stream clears both, so abandoning afterwards does
 * nothing.
 */
#include "base/replacement_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace quarv {
namespace {

// Beyond this many links the path is taken as it is (a loop, most likely);
// the open then fails with the system's own reason.
constexpr int kLinkLimit = 40;

// "page.html" gives ".", "/page.html" gives "/" and "/x/page.html" gives "/x".
std::string directoryOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

std::string baseNameOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool fail(std::string* reason, int error) {
  if (reason) *reason = std::strerror(error);
  return false;
}

mode_t defaultMode() {
  // The mask can be read only by setting it, so it is put back at once. A mask of 022 gives mode
  // 0644.
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

// Makes the rename itself durable; failures here cannot undo it, so they
// are not reported.
void syncDirectory(const std::string& directory) {
  const int fd = open(directory.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

}  // namespace

std::string resolveLinks(const std::string& path) {
  std::string current = path;
  std::vector<char> buffer(4096);
  for (int hops = 0; hops < kLinkLimit; ++hops) {
    struct stat status {};
    // A name that doesn't exist ends the search too, so a link to a missing file yields that
    // missing name and the file is created there.
    if (lstat(current.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return current;
    const ssize_t length = readlink(current.c_str(), buffer.data(), buffer.size());
    // readlink cuts a long target without saying so; a full buffer is therefore treated as
    // unusable.
    if (length < 0 || std::size_t(length) >= buffer.size()) return current;
    std::string link(buffer.data(), std::size_t(length));
    // A relative link counts from the directory holding it: "/a/b" linking to "c" leads to "/a/c".
    current = link.starts_with('/') ? link : directoryOf(current) + "/" + link;
  }
  return current;
}

bool openReplacement(const char* path, ReplacementFile* replacement, std::string* reason) {
  *replacement = ReplacementFile{};
  replacement->target = resolveLinks(path);
  struct stat status {};
  if (stat(replacement->target.c_str(), &status) == 0) {
    if (S_ISDIR(status.st_mode)) return fail(reason, EISDIR);
    if (!S_ISREG(status.st_mode)) {
      replacement->direct = true;
      replacement->file = std::fopen(replacement->target.c_str(), "wb");
      return replacement->file ? true : fail(reason, errno);
    }
    // Replacing needs what writing in place needs: the right to write the file.
    if (access(replacement->target.c_str(), W_OK) != 0) return fail(reason, errno);
    replacement->targetExisted = true;
    replacement->mode = status.st_mode & 07777;
    replacement->owner = status.st_uid;
    replacement->group = status.st_gid;
  } else if (errno != ENOENT) {
    // Only a missing target is acceptable; any other stat failure ends the attempt before anything
    // is created.
    return fail(reason, errno);
  } else {
    replacement->mode = defaultMode();
  }
  // The temporary file sits beside the target because rename can't cross file systems. mkstemp
  // replaces the six X characters in place, so the name is stored only after the call.
  std::string name =
      directoryOf(replacement->target) + "/." + baseNameOf(replacement->target) + ".quarv-XXXXXX";
  const int fd = mkstemp(name.data());
  if (fd < 0) return fail(reason, errno);
  replacement->temporary = name;
  replacement->file = fdopen(fd, "wb");
  if (!replacement->file) {
    // Saved first, since close and unlink may change errno.
    const int error = errno;
    close(fd);
    unlink(name.c_str());
    replacement->temporary.clear();
    return fail(reason, error);
  }
  return true;
}

bool commitReplacement(ReplacementFile* replacement, std::string* reason) {
  std::FILE* file = replacement->file;
  if (!file) return fail(reason, EBADF);
  int error = 0;
  // ferror catches a write that failed earlier even when this flush succeeds. errno may be zero by
  // then, hence EIO.
  if (std::fflush(file) != 0 || std::ferror(file)) error = errno ? errno : EIO;
  if (replacement->direct) {
    replacement->file = nullptr;
    if (std::fclose(file) != 0 && !error) error = errno ? errno : EIO;
    return error ? fail(reason, error) : true;
  }
  const int fd = fileno(file);
  // mkstemp creates the file readable by its owner alone, so the intended mode has to be set
  // explicitly.
  if (!error && fchmod(fd, replacement->mode) != 0) error = errno;
  if (!error && replacement->targetExisted &&
      fchown(fd, replacement->owner, replacement->group) != 0) {
    // Another user's file: keep at least its group when that is ours to
    // give; otherwise the new file stays ours.
    [[maybe_unused]] const int ignored = fchown(fd, uid_t(-1), replacement->group);
  }
  // The content must reach the disk before the rename, or a crash could leave the target's name on
  // incomplete data. It also has to precede fclose, which closes the descriptor.
  if (!error && fsync(fd) != 0) error = errno;
  replacement->file = nullptr;
  if (std::fclose(file) != 0 && !error) error = errno ? errno : EIO;
  if (!error && rename(replacement->temporary.c_str(), replacement->target.c_str()) != 0)
    error = errno;
  if (error) {
    unlink(replacement->temporary.c_str());
    replacement->temporary.clear();
    return fail(reason, error);
  }
  // The temporary name no longer exists after the rename; clearing it keeps a later abandon from
  // trying to delete it.
  replacement->temporary.clear();
  syncDirectory(directoryOf(replacement->target));
  return true;
}

// For a device or pipe this just closes the stream, and bytes already written there stay written.
void abandonReplacement(ReplacementFile* replacement) {
  if (replacement->file) std::fclose(replacement->file);
  replacement->file = nullptr;
  if (!replacement->temporary.empty()) unlink(replacement->temporary.c_str());
  replacement->temporary.clear();
}

}  // namespace quarv
