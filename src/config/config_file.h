// Configuration files: lines of "name: value", "#" or "/" comments, and
// continuation lines that begin with white space.
#pragma once

#include <string>

namespace quarv {

struct OptionStore;
struct InputStream;

// -1 when the file cannot be opened or the encoding name is unknown; 1 when
// reading it issued a configuration message; else 0.
[[nodiscard]] int loadConfigFile(OptionStore* store, const char* path, const char* encodingName);
// Reads the settings of an open stream: 1 when one issued a configuration
// message, else 0.
[[nodiscard]] int readConfigStream(OptionStore* store, InputStream* stream);
// "~/x" becomes $HOME followed by "/x"; anything else is returned as it is.
std::string expandHome(const char* path);

}  // namespace quarv
