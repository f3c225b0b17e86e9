// The option store of a Document: the current value of every option, the
// snapshot taken at the start of each parse, the kinds of user-declared tags
// and the state of the configuration reader.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "charsets/encoding.h"
#include "charsets/input_stream.h"
#include "config/option_table.h"
#include "quarv/quarv.h"

namespace quarv {

struct InputStream;
class Reporter;

// Where the tag-list options declare their tags: the tag dictionary of the
// document the options belong to.
class TagDeclarations {
 public:
  virtual void declareTag(uint32_t kind, const char* name) = 0;
  virtual void removeDeclaredTags(uint32_t kinds) = 0;

 protected:
  ~TagDeclarations() = default;
};

// One option's value: a number for Integer and Boolean options, an optional
// owned string for String options.
struct OptionCell {
  uint32_t number = 0;
  std::optional<std::string> text;
};

// The configuration reader: the current character of the value being read
// and the stream it comes from (null when nothing is being read).
struct ConfigReader {
  int32_t c = -1;  // -1 at the end
  InputStream* stream = nullptr;
};

// Kinds of user-declared tags, as bits of OptionStore::declaredTagKinds.
namespace DeclaredTagKind {
inline constexpr uint32_t Empty = 1;
inline constexpr uint32_t Inline = 2;
inline constexpr uint32_t Block = 4;
inline constexpr uint32_t Pre = 8;
inline constexpr uint32_t All = Empty | Inline | Block | Pre;
}  // namespace DeclaredTagKind

// The declared-tag kind whose names a tag-list option holds, or 0.
uint32_t declaredTagKindOf(OptionId id);

struct OptionStore {
  std::array<OptionCell, kOptionCount + 1> values;  // one spare cell after the last
  std::array<OptionCell, kOptionCount + 1> snapshot;
  bool hasSnapshot = false;  // restoring before any snapshot was taken does nothing
  uint32_t declaredTagKinds = 0;
  // The user named the input or the output encoding (an encoding word,
  // char-encoding, input-encoding or output-encoding); a document's own
  // declaration then gives way. Snapshots leave these alone.
  bool userInputEncoding = false;
  bool userOutputEncoding = false;
  ConfigReader reader;

  Reporter* reporter = nullptr;     // problems with names and values; may be null
  TagDeclarations* tags = nullptr;  // may be null: tag lists are then only stored
  UnknownOptionHandler unknownOptionHandler = nullptr;
  uint32_t configErrors = 0;  // configuration problems reported so far
};

// Readers of one store, for the stages that are handed the options alone.
uint32_t getOptionInt(const OptionStore& store, OptionId id);
bool getOptionBool(const OptionStore& store, OptionId id);
const char* getOptionString(const OptionStore& store, OptionId id);

// The configuration problems, counted in the store and reported.
void reportUnknownOption(OptionStore* store, const char* name);
void reportMalformedOption(OptionStore* store, const char* name);
void reportCannotOpenConfig(OptionStore* store, const char* path);
void declareTag(OptionStore* store, uint32_t kind, const char* name);
// Setting options by name and by encoding word, as the command line and
// embedding programs do.
bool setOptionByName(OptionStore* store, const char* name, const char* value);
int setCharEncoding(OptionStore* store, const char* name);
void removeDeclaredTags(OptionStore* store, uint32_t kinds);

// The settings these options give an input stream whose reports go to
// reporter.
StreamSetup streamSetupFrom(const OptionStore& store, Reporter* reporter);

// Accessors; each tolerates a null store.
uint32_t getOptionInt(const OptionStore* store, OptionId id);
bool getOptionBool(const OptionStore* store, OptionId id);
const char* getOptionString(const OptionStore* store, OptionId id);
const char* getOptionPickText(const OptionStore* store, OptionId id);
const char* getOptionEncodingName(const OptionStore* store, OptionId id);
// The encoding options keep their codes as numbers; these convert.
Encoding getOptionEncoding(const OptionStore* store, OptionId id);
bool setOptionEncoding(OptionStore* store, OptionId id, Encoding encoding);
// The same for the three-valued options.
AutoBool getOptionAutoBool(const OptionStore* store, OptionId id);
bool setOptionAutoBool(OptionStore* store, OptionId id, AutoBool value);
bool setOptionInt(OptionStore* store, OptionId id, uint32_t value);
bool setOptionBool(OptionStore* store, OptionId id, bool value);
bool setOptionString(OptionStore* store, OptionId id, const char* text);
bool resetOption(OptionStore* store, OptionId id);
bool resetAllOptions(OptionStore* store);

// Store lifecycle.
void initOptionStore(OptionStore* store);
void releaseOptionStore(OptionStore* store);

}  // namespace quarv
