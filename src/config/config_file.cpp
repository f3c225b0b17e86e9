#include "config/config_file.h"

#include <cstdio>
#include <cstdlib>

#include "charsets/encoding_names.h"
#include "charsets/input_stream.h"
#include "config/config_reader.h"
#include "config/option_snapshot.h"
#include "config/value_parsers.h"
#include "document/document.h"
#include "reporting/report.h"

namespace quarv {
namespace {

constexpr std::size_t kOptionNameLimit = 63;

void reportUnknownOption(Document* doc, const std::string& name) {
  reportUnknownOption(doc, name.c_str());
}

// Reads the value of one "name:" line; the current character is the ":".
void readSetting(Document* doc, const std::string& name) {
  const OptionDef* option = optionByName(name.c_str());
  advance(doc);
  if (option) {
    if (option->parser)
      option->parser(doc, option);
    else
      reportMalformedArgument(doc, option);  // not settable by users
    return;
  }
  if (doc->unknownOptionHandler) {
    const std::string value = readNameValue(doc);
    if (doc->unknownOptionHandler(name.c_str(), value.c_str())) return;
  }
  reportUnknownOption(doc, name);
}

// Handles one line; the current character is its first.
void readLine(Document* doc) {
  const int32_t first = currentChar(doc);
  if (first == '#' || first == '/') return;
  std::string name;
  for (int32_t c = first; c != ':'; c = currentChar(doc)) {
    if (c == -1 || isLineEnd(c) || name.size() >= kOptionNameLimit) return;  // no setting
    appendValueChar(doc, name, c);
    advance(doc);
  }
  readSetting(doc, name);
}

// Moves past the rest of the line and past every following line that begins
// with white space or is empty: those continue the previous setting.
void skipToNextSetting(Document* doc) {
  while (currentChar(doc) != -1 && !isLineEnd(currentChar(doc))) advance(doc);
  while (isLineEnd(currentChar(doc))) {
    advance(doc);
    if (!isWhiteChar(currentChar(doc))) break;
    while (currentChar(doc) != -1 && !isLineEnd(currentChar(doc))) advance(doc);
  }
}

}  // namespace

std::string expandHome(const char* path) {
  if (path[0] == '~' && path[1] == '/') {
    if (const char* home = std::getenv("HOME")) return std::string(home) + (path + 1);
  }
  return path;
}

int loadConfigFile(Document* doc, const char* path, const char* encodingName) {
  if (!doc || !path) return kStatusInvalid;
  const std::string expanded = expandHome(path);
  std::FILE* file = std::fopen(expanded.c_str(), "r");
  const std::optional<Encoding> encoding =
      encodingName ? encodingByName(encodingName) : std::nullopt;
  if (!file || !encoding) {
    if (file) std::fclose(file);
    reportCannotOpen(doc, MessageLevel::Config, expanded.c_str());
    return -1;
  }
  InputStream* stream = newFileInputStream(doc, file, *encoding);
  const int status = readConfigStream(doc, stream);
  closeInputStream(stream);
  std::fclose(file);
  return status;
}

int readConfigStream(Document* doc, InputStream* stream) {
  const uint32_t messagesBefore = doc->configErrorCount;
  beginReading(doc, stream);
  skipBlanks(doc);
  while (currentChar(doc) != -1) {
    readLine(doc);
    skipToNextSetting(doc);
  }
  endReading(doc);
  adjustOptions(doc);
  return doc->configErrorCount > messagesBefore ? 1 : 0;
}

// Files are read raw: their bytes reach the option values unchanged, as on
// the command line, instead of being taken for one single-byte encoding.
int loadConfig(Document* doc, const char* path) {
  return loadConfigFile(doc, path, "raw");
}

}  // namespace quarv
