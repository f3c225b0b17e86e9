// Cleans every page kept under the test folders twice, with each option set
// that applies to it, and fails when the second cleaning changes the output
// of the first: quarv must write what it would itself accept unchanged.
//
// Pages are files named *.html, *.htm, *.xhtml or *.xml, and the standard
// input of the command-line cases when it holds markup. XML files are
// cleaned as XML, the others as HTML by default, with indentation and as
// XHTML; given an XML checker (xmllint), the XHTML output must be
// well-formed too.
//
// Usage: fixpoint_runner QUARV TESTS_FOLDER WORK_FOLDER [XMLLINT]
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace fs = std::filesystem;

namespace {

struct OptionSet {
  const char* name;
  std::vector<std::string> options;
  bool wellFormed = false;  // the output must parse as XML
};

std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

bool isXml(const fs::path& path, const std::string& content) {
  return path.extension() == ".xml" || content.starts_with("<?xml");
}

bool isPage(const fs::path& path) {
  static const char* const kExtensions[] = {".html", ".htm", ".xhtml", ".xml"};
  const std::string extension = path.extension().string();
  for (const char* known : kExtensions)
    if (extension == known) return true;
  return path.filename() == "stdin" && readFile(path).find('<') != std::string::npos;
}

// Runs the tool with the options on input, output to the named file;
// answers the exit status (128 and more for a signal).
int runTool(const std::string& tool, const std::vector<std::string>& options, const fs::path& input,
            const fs::path& output) {
  std::vector<std::string> args = {tool};
  args.insert(args.end(), options.begin(), options.end());
  args.push_back(input.string());
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t child = 0;
  const int failed = posix_spawn(&child, tool.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (failed) return 127;
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  return 128 + (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4 && argc != 5) {
    std::cerr << "usage: fixpoint_runner QUARV TESTS_FOLDER WORK_FOLDER [XMLLINT]\n";
    return 2;
  }
  const std::string quarv = fs::absolute(argv[1]).string();
  const fs::path tests = fs::absolute(argv[2]);
  const fs::path work = fs::absolute(argv[3]) / "fixpoint";
  const std::string xmllint = argc == 5 ? argv[4] : "";
  fs::create_directories(work);

  // Every set writes the output whatever the input's errors, so that each
  // page is cleaned twice.
  const std::vector<std::string> common = {"-q", "--show-warnings", "no", "--show-errors",
                                           "0",  "--force-output",  "yes"};
  const std::vector<OptionSet> htmlSets = {
      {"default", {}}, {"-i", {"-i"}}, {"-asxhtml", {"-asxhtml"}, true}};
  const std::vector<OptionSet> xmlSets = {{"-xml", {"-xml"}}};

  std::vector<fs::path> pages;
  for (const auto& entry : fs::recursive_directory_iterator(tests))
    if (entry.is_regular_file() && isPage(entry.path())) pages.push_back(entry.path());
  std::sort(pages.begin(), pages.end());

  // Known classes still to repair: reported, not failed.
  std::vector<std::string> pending;
  {
    std::istringstream lines(readFile(tests / "cli" / "fixpoint_pending.txt"));
    for (std::string line; std::getline(lines, line);)
      if (!line.empty() && line[0] != '#') pending.push_back(line);
  }
  int failures = 0;
  for (const fs::path& page : pages) {
    const bool xml = isXml(page, readFile(page));
    for (const OptionSet& set : xml ? xmlSets : htmlSets) {
      std::vector<std::string> options = common;
      options.insert(options.end(), set.options.begin(), set.options.end());
      const fs::path once = work / "once", twice = work / "twice";
      const std::string where = fs::relative(page, tests).string() + " (" + set.name + ")";
      const bool known = std::find(pending.begin(), pending.end(), where) != pending.end();
      const int failuresBefore = failures;
      const int first = runTool(quarv, options, page, once);
      const int second = first > 2 ? first : runTool(quarv, options, once, twice);
      if (first > 2 || second > 2) {
        std::cerr << "FAIL: " << where << ": exit status " << std::max(first, second) << "\n";
        ++failures;
      } else if (readFile(once).empty()) {
        std::cerr << "FAIL: " << where << ": nothing written\n";
        ++failures;
      } else if (readFile(once) != readFile(twice)) {
        std::cerr << "FAIL: " << where << ": cleaning the output again changes it\n--- once:\n"
                  << readFile(once) << "--- twice:\n"
                  << readFile(twice);
        ++failures;
      } else if (set.wellFormed && !xmllint.empty() &&
                 runTool(xmllint, {"--noout", "--nonet"}, once, work / "lint") != 0) {
        std::cerr << "FAIL: " << where << ": not well-formed XML\n" << readFile(once);
        ++failures;
      }
      if (known && failures > failuresBefore) {
        std::cerr << "(pending, not counted: " << where << ")\n";
        failures = failuresBefore;
      } else if (known) {
        std::cerr << "FAIL: " << where << " is listed as pending but passes: remove it\n";
        ++failures;
      }
    }
  }
  if (pages.empty()) {
    std::cerr << "FAIL: no pages found under " << tests << "\n";
    return 1;
  }
  return failures ? 1 : 0;
}
