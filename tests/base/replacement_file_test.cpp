/*
 * Exercises the replacement of a whole file through a temporary one: openReplacement supplies a
 * stdio stream, the test writes to it, and then commitReplacement or abandonReplacement ends the
 * attempt. Every fixture test gets a fresh folder, and a listing of that folder shows whether a
 * temporary file was left behind. Failures that need lowered rights or a resource limit are
 * provoked in a forked child, which reports through its exit status while the parent checks the
 * folder. The last test covers printableName and needs no folder.
 */
#include "base/replacement_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "base/printable_name.h"

namespace quarv {
namespace {

namespace fs = std::filesystem;

class ReplacementFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp overwrites the six X characters in place, so this has to be a writable array and not
    // a pointer to a literal.
    char name[] = "/tmp/quarv-replace-XXXXXX";
    ASSERT_NE(mkdtemp(name), nullptr);
    dir_ = name;
  }
  void TearDown() override {
    // One test leaves the folder at 0555, where an ordinary user cannot remove entries. Write
    // permission has to return before remove_all.
    chmod(dir_.c_str(), 0755);
    fs::remove_all(dir_);
  }

  std::string path(const std::string& name) const { return (dir_ / name).string(); }
  static void write(const std::string& file, const std::string& text) {
    // The unnamed stream is destroyed at the end of the statement, which flushes and closes the
    // file, so the next call sees the full text.
    std::ofstream(file, std::ios::binary) << text;
  }
  static std::string read(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  // Every name in the folder, so that a temporary file left over shows.
  std::string listing() const {
    // The iterator promises no order, so an exact comparison is reliable only for a folder with a
    // single entry, as in the tests that use it.
    std::string names;
    for (const auto& entry : fs::directory_iterator(dir_))
      names += entry.path().filename().string() + ";";
    return names;
  }
  // Replaces the file's content; false with the reason on failure.
  static bool replace(const std::string& file, const std::string& text, std::string* reason) {
    ReplacementFile replacement;
    if (!openReplacement(file.c_str(), &replacement, reason)) return false;
    // The result is not looked at here, so the size-limit test depends on commitReplacement to
    // report a write that failed.
    std::fputs(text.c_str(), replacement.file);
    return commitReplacement(&replacement, reason);
  }

  fs::path dir_;
};

TEST_F(ReplacementFileTest, ReplacesTheContentAndKeepsThePermissions) {
  write(path("page.html"), "old");
  // 0640 differs from the 0644 that a new file gets under the common umask 022, so permissions
  // that were not carried over would show.
  ASSERT_EQ(chmod(path("page.html").c_str(), 0640), 0);
  std::string reason;
  ASSERT_TRUE(replace(path("page.html"), "new content", &reason)) << reason;
  EXPECT_EQ(read(path("page.html")), "new content");
  struct stat status {};
  ASSERT_EQ(stat(path("page.html").c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 07777, 0640u);
  EXPECT_EQ(listing(), "page.html;");
}

TEST_F(ReplacementFileTest, FollowsALinkAndKeepsIt) {
  fs::create_directory(dir_ / "real");
  write(path("real/page.html"), "old");
  // The link's target is relative to the folder holding the link, not to the working directory, so
  // resolveLinks has to join the two to reach real/page.html.
  fs::create_symlink("real/page.html", dir_ / "link.html");
  std::string reason;
  ASSERT_TRUE(replace(path("link.html"), "new", &reason)) << reason;
  EXPECT_TRUE(fs::is_symlink(dir_ / "link.html"));
  EXPECT_EQ(read(path("real/page.html")), "new");
  EXPECT_EQ(resolveLinks(path("link.html")), path("real/page.html"));
}

TEST_F(ReplacementFileTest, MakesANewFileWithTheUsualPermissions) {
  // The umask belongs to the whole process. Fixing it at 022 makes the expected mode 0666 & ~022 =
  // 0644 on every machine, and the old value is put back after the attempt.
  const mode_t mask = umask(022);
  std::string reason;
  ASSERT_TRUE(replace(path("out.html"), "made", &reason)) << reason;
  umask(mask);
  EXPECT_EQ(read(path("out.html")), "made");
  struct stat status {};
  ASSERT_EQ(stat(path("out.html").c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 0777, 0644u);
}

struct FailureCase {
  const char* name;
  const char* target;  // inside the test folder
  const char* reason;
};

TEST_F(ReplacementFileTest, ReportsWhyATargetCannotBeReplaced) {
  fs::create_directory(dir_ / "sub");
  const FailureCase cases[] = {
      {"missing folder", "absent/out.html", "No such file or directory"},
      {"a folder", "sub", "Is a directory"},
  };
  for (const FailureCase& c : cases) {
    std::string reason;
    // replace may fail while opening or while committing; either counts, as long as the reason is
    // the system's text for the error.
    EXPECT_FALSE(replace(path(c.target), "x", &reason)) << c.name;
    EXPECT_EQ(reason, c.reason) << c.name;
  }
  EXPECT_EQ(listing(), "sub;");
}

// The superuser writes anywhere, so the attempt runs in a child that gives
// up that right first.
TEST_F(ReplacementFileTest, LeavesTheFileInAReadOnlyFolder) {
  write(path("page.html"), "old");
  ASSERT_EQ(chmod(path("page.html").c_str(), 0666), 0);
  // The file itself is writable by everyone, so only the folder's mode stands in the way. It must
  // change after the file is made, and 0555 still lets another user reach the file.
  ASSERT_EQ(chmod(dir_.c_str(), 0555), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    constexpr uid_t kNobody = 65534;
    // The group goes first, because a process that has given up the superuser's id may no longer
    // change its group. Status 2 tells a failed switch from a failed expectation, which gives 1.
    if (geteuid() == 0 && (setgid(kNobody) != 0 || setuid(kNobody) != 0)) _exit(2);
    std::string reason;
    const bool replaced = replace(path("page.html"), "new", &reason);
    // _exit ends the child at once, so it neither runs TearDown on the shared folder nor carries
    // on with the remaining tests.
    _exit(!replaced && reason == "Permission denied" ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_EQ(read(path("page.html")), "old");
  EXPECT_EQ(listing(), "page.html;");
}

// A file-size limit makes a write fail midway: the original stays whole and
// the temporary file goes. Run in a child, where the limit cannot hurt.
TEST_F(ReplacementFileTest, KeepsTheOriginalWhenTheFileSizeLimitStopsTheWrite) {
  write(path("page.html"), "original");
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // By default this signal kills the process. Once it is ignored, the write fails with EFBIG
    // instead, whose text is expected below.
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{1000, 1000};
    setrlimit(RLIMIT_FSIZE, &limit);
    std::string reason;
    const bool replaced = replace(path("page.html"), std::string(5000, 'x'), &reason);
    _exit(!replaced && reason == "File too large" ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_EQ(read(path("page.html")), "original");
  EXPECT_EQ(listing(), "page.html;");
}

TEST_F(ReplacementFileTest, AbandoningLeavesTheTargetAndNoTemporaryFile) {
  write(path("page.html"), "old");
  ReplacementFile replacement;
  std::string reason;
  ASSERT_TRUE(openReplacement(path("page.html").c_str(), &replacement, &reason));
  std::fputs("half", replacement.file);
  // The stream and the temporary file stay open until a commit or this call, so each successful
  // openReplacement needs one of the two.
  abandonReplacement(&replacement);
  EXPECT_EQ(read(path("page.html")), "old");
  EXPECT_EQ(listing(), "page.html;");
}

TEST(PrintableName, EscapesControlCharactersOnly) {
  EXPECT_EQ(printableName("plain name.html"), "plain name.html");
  // Byte 0x1b followed by [31m would switch a terminal to red; escaped, it is only visible text.
  // The UTF-8 bytes c3 a9 below lie above 0x7f and pass unchanged.
  EXPECT_EQ(printableName("a\x1b[31mb"), "a\\x1b[31mb");
  EXPECT_EQ(printableName("bell\a\ttab\x7f"), "bell\\x07\\x09tab\\x7f");
  EXPECT_EQ(printableName("caf\xc3\xa9"), "caf\xc3\xa9");
}

}  // namespace
}  // namespace quarv
