// Runs one command-line case: a folder that describes the arguments, the
// input files, the standard input and what the program must produce.
//
//   args          one argument per line ({work} stands for the work folder)
//   env           NAME=VALUE lines set for the run ({work} as above)
//   stdin         bytes given as standard input (empty when absent)
//   files/        copied into the work folder, which is the current folder
//   stdout        expected standard output, byte for byte (empty when absent)
//   stderr        expected standard error, byte for byte (empty when absent)
//   stdout.lines  instead of stdout: lines that must appear in this order
//   stderr.lines  instead of stderr: likewise (trailing CRs are ignored)
//   status        expected exit status
//   expect/       files that must be in the work folder afterwards, exactly
//   absent        names of files that must not be there afterwards
//   times         "set NAME SECONDS" before the run, "expect NAME SECONDS"
//                 (access and modification time) after it
//   stdout.device a device that standard output is opened on instead of a
//                 file (such as /dev/full); stdout is then not compared
//   listing       the names of all files in the work folder afterwards, one a
//                 line, sorted (nothing left over, such as a temporary file)
//   limits        "fsize BYTES": the largest file the program may write
//   modes         "set NAME OCTAL" before the run, "expect NAME OCTAL" after
//                 it (permission bits; "dir" NAME for the work folder's
//                 subfolders works the same way)
//
// Usage: cli_runner QUARV CASE_FOLDER WORK_ROOT
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::optional<std::string> readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

std::vector<std::string> splitLines(const std::string& text, bool dropCarriageReturns) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    if (dropCarriageReturns)
      while (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
    start = end + 1;
  }
  return lines;
}

std::string substitute(std::string text, const std::string& work) {
  for (std::size_t at; (at = text.find("{work}")) != std::string::npos;) text.replace(at, 6, work);
  return text;
}

// Shows bytes so that CR, LF and other control characters are visible.
std::string visible(const std::string& text) {
  std::string out;
  for (unsigned char c : text) {
    if (c == '\n') {
      out += "\\n\n";
    } else if (c == '\r') {
      out += "\\r";
    } else if (c < 32 || c >= 127) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\x%02X", c);
      out += escaped;
    } else {
      out += char(c);
    }
  }
  return out;
}

struct Checker {
  bool failed = false;
  void fail(const std::string& what) {
    failed = true;
    std::cerr << "FAIL: " << what << "\n";
  }
};

void compareStream(Checker& check, const fs::path& caseDir, const std::string& name,
                   const std::string& actual) {
  if (auto wanted = readFile(caseDir / (name + ".lines"))) {
    const auto lines = splitLines(*wanted, true);
    const auto got = splitLines(actual, true);
    std::size_t at = 0;
    for (const std::string& line : lines) {
      while (at < got.size() && got[at] != line) ++at;
      if (at == got.size()) {
        check.fail(name + " lacks the line (in order): " + line + "\n--- actual " + name + ":\n" +
                   visible(actual));
        return;
      }
      ++at;
    }
    return;
  }
  const std::string expected = readFile(caseDir / name).value_or("");
  if (expected != actual)
    check.fail(name + " differs\n--- expected:\n" + visible(expected) + "\n--- actual:\n" +
               visible(actual));
}

bool setTimes(const fs::path& file, long seconds) {
  const timespec times[2] = {{seconds, 0}, {seconds, 0}};
  return utimensat(AT_FDCWD, file.c_str(), times, 0) == 0;
}

int runProgram(const std::string& program, const std::vector<std::string>& args,
               const std::vector<std::string>& env, const fs::path& work, const fs::path& stdinFile,
               const fs::path& stdoutFile, const fs::path& stderrFile, long fileSizeLimit) {
  const pid_t child = fork();
  if (child < 0) return -1;
  if (child == 0) {
    if (chdir(work.c_str()) != 0) _exit(126);
    const int in = open(stdinFile.c_str(), O_RDONLY);
    const int out = open(stdoutFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int err = open(stderrFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (in < 0 || out < 0 || err < 0) _exit(126);
    dup2(in, 0);
    dup2(out, 1);
    dup2(err, 2);
    unsetenv("HTML_QUARV");
    if (fileSizeLimit >= 0) {
      const rlimit limit{rlim_t(fileSizeLimit), rlim_t(fileSizeLimit)};
      if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(126);
    }
    for (const std::string& assignment : env) {
      const std::size_t equals = assignment.find('=');
      if (equals != std::string::npos)
        setenv(assignment.substr(0, equals).c_str(), assignment.substr(equals + 1).c_str(), 1);
    }
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    execv(program.c_str(), argv.data());
    _exit(127);
  }
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  return 128 + (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: cli_runner QUARV CASE_FOLDER WORK_ROOT\n";
    return 2;
  }
  const std::string program = fs::absolute(argv[1]).string();
  const fs::path caseDir = fs::absolute(argv[2]);
  const fs::path work = fs::absolute(argv[3]) / caseDir.filename();
  const fs::path scratch = work.string() + ".io";
  std::error_code ignored;
  fs::remove_all(work, ignored);
  fs::remove_all(scratch, ignored);
  fs::create_directories(work);
  fs::create_directories(scratch);
  if (fs::exists(caseDir / "files")) fs::copy(caseDir / "files", work, fs::copy_options::recursive);

  Checker check;
  std::vector<std::string> args, env;
  if (auto text = readFile(caseDir / "args"))
    for (const std::string& line : splitLines(*text, false))
      args.push_back(substitute(line, work.string()));
  if (auto text = readFile(caseDir / "env"))
    for (const std::string& line : splitLines(*text, false))
      if (!line.empty()) env.push_back(substitute(line, work.string()));

  std::vector<std::pair<std::string, long>> expectedTimes;
  if (auto text = readFile(caseDir / "times")) {
    for (const std::string& line : splitLines(*text, true)) {
      std::istringstream fields(line);
      std::string verb, name;
      long seconds = 0;
      if (!(fields >> verb >> name >> seconds)) continue;
      if (verb == "set" && !setTimes(work / name, seconds))
        check.fail("cannot set the times of " + name);
      if (verb == "expect") expectedTimes.emplace_back(name, seconds);
    }
  }

  long fileSizeLimit = -1;
  if (auto text = readFile(caseDir / "limits")) {
    std::istringstream fields(*text);
    std::string name;
    long bytes = 0;
    if (fields >> name >> bytes && name == "fsize") fileSizeLimit = bytes;
  }

  std::vector<std::pair<std::string, unsigned>> expectedModes;
  std::vector<std::string> changedModes;
  if (auto text = readFile(caseDir / "modes")) {
    for (const std::string& line : splitLines(*text, true)) {
      std::istringstream fields(line);
      std::string verb, name, octal;
      if (!(fields >> verb >> name >> octal)) continue;
      const unsigned mode = unsigned(std::stoul(octal, nullptr, 8));
      if (verb == "set" && chmod((work / name).c_str(), mode) != 0)
        check.fail("cannot set the mode of " + name);
      if (verb == "set") changedModes.push_back(name);
      if (verb == "expect") expectedModes.emplace_back(name, mode);
    }
  }

  const fs::path stdinFile =
      fs::exists(caseDir / "stdin") ? caseDir / "stdin" : fs::path("/dev/null");
  const auto device = readFile(caseDir / "stdout.device");
  const fs::path stdoutFile =
      device ? fs::path(splitLines(*device, true).at(0)) : scratch / "stdout";
  const int status = runProgram(program, args, env, work, stdinFile, stdoutFile, scratch / "stderr",
                                fileSizeLimit);

  const std::string expectedStatus = readFile(caseDir / "status").value_or("missing");
  if (std::to_string(status) + "\n" != expectedStatus && std::to_string(status) != expectedStatus)
    check.fail("exit status " + std::to_string(status) + ", expected " + expectedStatus);
  if (!device) compareStream(check, caseDir, "stdout", readFile(scratch / "stdout").value_or(""));
  compareStream(check, caseDir, "stderr", readFile(scratch / "stderr").value_or(""));

  // Times first: reading a file to compare it may update its access time.
  for (const auto& [name, seconds] : expectedTimes) {
    struct stat status {};
    if (stat((work / name).c_str(), &status) != 0) {
      check.fail("cannot read the times of " + name);
    } else if (status.st_mtim.tv_sec != seconds || status.st_atim.tv_sec != seconds) {
      check.fail(name + " has times " + std::to_string(status.st_atim.tv_sec) + "/" +
                 std::to_string(status.st_mtim.tv_sec) + ", expected " + std::to_string(seconds));
    }
  }

  for (const auto& [name, mode] : expectedModes) {
    struct stat status {};
    if (stat((work / name).c_str(), &status) != 0)
      check.fail("cannot read the mode of " + name);
    else if ((status.st_mode & 07777) != mode)
      check.fail(name + " has mode " + std::to_string(status.st_mode & 07777) + ", expected " +
                 std::to_string(mode));
  }
  // Folders made read-only for the run must be writable again to be removed.
  for (const std::string& name : changedModes)
    if (fs::is_directory(work / name)) chmod((work / name).c_str(), 0755);

  if (fs::exists(caseDir / "expect")) {
    for (const auto& entry : fs::recursive_directory_iterator(caseDir / "expect")) {
      if (!entry.is_regular_file()) continue;
      const fs::path relative = fs::relative(entry.path(), caseDir / "expect");
      const auto actual = readFile(work / relative);
      const auto wanted = readFile(entry.path());
      if (!actual)
        check.fail("missing output file " + relative.string());
      else if (*actual != *wanted)
        check.fail("file " + relative.string() + " differs\n--- expected:\n" + visible(*wanted) +
                   "\n--- actual:\n" + visible(*actual));
    }
  }
  if (auto text = readFile(caseDir / "absent"))
    for (const std::string& name : splitLines(*text, true))
      if (!name.empty() && fs::exists(work / name)) check.fail("file should not exist: " + name);

  if (auto text = readFile(caseDir / "listing")) {
    std::vector<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(work))
      names.push_back(fs::relative(entry.path(), work).string());
    std::sort(names.begin(), names.end());
    std::vector<std::string> wanted;
    for (const std::string& name : splitLines(*text, true))
      if (!name.empty()) wanted.push_back(name);
    std::string got;
    for (const std::string& name : names) got += name + "\n";
    if (names != wanted) check.fail("the work folder holds:\n" + got);
  }

  if (!check.failed) {
    fs::remove_all(work, ignored);
    fs::remove_all(scratch, ignored);
  }
  return check.failed ? 1 : 0;
}
