/*
 * Turns configuration text into option values, one line at a time. The name before the colon
 * selects a record of the option table, and that record's parser consumes the value from the
 * store's current character. Whatever the parser leaves unread is skipped, together with its
 * continuation lines. These steps share the reader inside the store, so beginReading has to come
 * first; at the end, endReading detaches the stream and the options are adjusted to each other.
 */
#include "config/config_file.h"
#include "config/option_store.h"

#include <cstdio>
#include <cstdlib>

#include "base/reporter.h"
#include "charsets/encoding_names.h"
#include "charsets/input_stream.h"
#include "config/config_reader.h"
#include "config/option_snapshot.h"
#include "config/value_parsers.h"

namespace quarv {
namespace {

// A name of 63 bytes followed by the colon still passes, because the colon ends the loop before
// the size is tested.
constexpr std::size_t kOptionNameLimit = 63;

// Reads the value of one "name:" line; the current character is the ":".
void readSetting(OptionStore* store, const std::string& name) {
  const OptionDef* option = optionByName(name.c_str());
  advance(store);
  if (option) {
    if (option->parser)
      option->parser(store, option);
    else
      reportMalformedArgument(store, option);  // not settable by users
    return;
  }
  // The handler is asked before anything is reported; true from it means the setting is dealt with
  // and no error is counted.
  if (store->unknownOptionHandler) {
    const std::string value = readNameValue(store);
    if (store->unknownOptionHandler(name.c_str(), value.c_str())) return;
  }
  reportUnknownOption(store, name.c_str());
}

// Handles one line; the current character is its first.
void readLine(OptionStore* store) {
  const int32_t first = currentChar(store);
  if (first == '#' || first == '/') return;
  std::string name;
  for (int32_t c = first; c != ':'; c = currentChar(store)) {
    if (c == -1 || isLineEnd(c) || name.size() >= kOptionNameLimit) return;  // no setting
    appendValueChar(store, name, c);
    advance(store);
  }
  readSetting(store, name);
}

// Moves past the rest of the line and past every following line that begins
// with white space or is empty: those continue the previous setting.
void skipToNextSetting(OptionStore* store) {
  while (currentChar(store) != -1 && !isLineEnd(currentChar(store))) advance(store);
  // CR LF needs no special case: LF after CR counts as white space, so the loop goes round again.
  while (isLineEnd(currentChar(store))) {
    advance(store);
    if (!isWhiteChar(currentChar(store))) break;
    while (currentChar(store) != -1 && !isLineEnd(currentChar(store))) advance(store);
  }
}

}  // namespace

std::string expandHome(const char* path) {
  // An unset HOME, a bare "~" and "~name/x" leave the path unchanged.
  if (path[0] == '~' && path[1] == '/') {
    if (const char* home = std::getenv("HOME")) return std::string(home) + (path + 1);
  }
  return path;
}

int loadConfigFile(OptionStore* store, const char* path, const char* encodingName) {
  if (!store || !path) return kStatusInvalid;
  const std::string expanded = expandHome(path);
  std::FILE* file = std::fopen(expanded.c_str(), "r");
  const std::optional<Encoding> encoding =
      encodingName ? encodingByName(encodingName) : std::nullopt;
  if (!file || !encoding) {
    if (file) std::fclose(file);
    reportCannotOpenConfig(store, expanded.c_str());
    return -1;
  }
  InputStream* stream =
      newFileInputStream(streamSetupFrom(*store, store->reporter), file, *encoding);
  const int status = readConfigStream(store, stream);
  closeInputStream(stream);
  std::fclose(file);
  return status;
}

int readConfigStream(OptionStore* store, InputStream* stream) {
  // configErrors runs on across reads, so only its growth tells whether this one reported a
  // problem.
  const uint32_t messagesBefore = store->configErrors;
  beginReading(store, stream);
  skipBlanks(store);
  while (currentChar(store) != -1) {
    readLine(store);
    skipToNextSetting(store);
  }
  endReading(store);
  adjustOptions(store);
  return store->configErrors > messagesBefore ? 1 : 0;
}

}  // namespace quarv
