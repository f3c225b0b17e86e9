/*
 * Collects the device and inode numbers of the existing files among the arguments, so that later
 * paths can be tested against them. The constructor walks the command line once, skipping options
 * and their values; includes and sameFile then compare what stat returns, not spellings. A path
 * that stat cannot examine matches nothing, so an output file not yet created is no input.
 */
#include "frontend/run_inputs.h"

#include <sys/stat.h>

#include <cstring>
#include <string_view>

#include "base/string_helpers.h"
#include "config/option_table.h"

namespace quarv {
namespace {

// Whether the option argument takes the argument after it as its value.
bool takesValue(const char* argument, const char* value) {
  const std::string_view word = argument + 1;
  if (equalsAnyNoCase(word, {"config", "-config", "language", "lang", "output", "-output-file", "o",
                             "file", "-file", "f"}))
    return true;
  // The value is optional here: "-wrap 72 a.html" passes over 72, while in "-wrap a.html" the name
  // still counts as a file.
  if (equalsAnyNoCase(word, {"wrap", "-wrap", "w", "access"}))
    return value[0] >= '0' && value[0] <= '9';
  // A word such as "-name=value" carries its own value, so the next argument stays a file.
  if (!word.starts_with('-') || word.find('=') != std::string_view::npos) return false;
  // The one option switched on by its name alone.
  if (equalsNoCase(word, "-check")) return false;
  return optionByName(argument + 2) != nullptr;
}

}  // namespace

RunInputs::RunInputs(int argc, char** argv) {
  bool optionsEnded = false;
  for (int i = 1; i < argc; ++i) {
    const char* argument = argv[i];
    if (!optionsEnded && argument[0] == '-' && argument[1] != '\0') {
      if (std::strcmp(argument, "--") == 0)
        optionsEnded = true;
      else if (i + 1 < argc && takesValue(argument, argv[i + 1]))
        ++i;
      continue;
    }
    struct stat status {};
    if (stat(argument, &status) == 0) files_.emplace(status.st_dev, status.st_ino);
  }
}

bool RunInputs::includes(const char* path) const {
  struct stat status {};
  return path && stat(path, &status) == 0 && files_.count({status.st_dev, status.st_ino}) != 0;
}

bool sameFile(const char* a, const char* b) {
  struct stat first {
  }, second{};
  return a && b && stat(a, &first) == 0 && stat(b, &second) == 0 && first.st_dev == second.st_dev &&
         first.st_ino == second.st_ino;
}

}  // namespace quarv
