// The option store of a Document: the current value of every option, the
// snapshot taken at the start of each parse, the kinds of user-declared tags
// and the state of the configuration reader.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "charsets/encoding.h"
#include "config/option_table.h"

namespace quarv {

struct InputStream;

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
};

// Accessors; each tolerates a null document.
uint32_t getOptionInt(const Document* doc, OptionId id);
bool getOptionBool(const Document* doc, OptionId id);
const char* getOptionString(const Document* doc, OptionId id);
const char* getOptionPickText(const Document* doc, OptionId id);
const char* getOptionEncodingName(const Document* doc, OptionId id);
// The encoding options keep their codes as numbers; these convert.
Encoding getOptionEncoding(const Document* doc, OptionId id);
bool setOptionEncoding(Document* doc, OptionId id, Encoding encoding);
// The same for the three-valued options.
AutoBool getOptionAutoBool(const Document* doc, OptionId id);
bool setOptionAutoBool(Document* doc, OptionId id, AutoBool value);
bool setOptionInt(Document* doc, OptionId id, uint32_t value);
bool setOptionBool(Document* doc, OptionId id, bool value);
bool setOptionString(Document* doc, OptionId id, const char* text);
bool resetOption(Document* doc, OptionId id);
bool resetAllOptions(Document* doc);

// Store lifecycle, used by the Document.
void initOptionStore(Document* doc);
void releaseOptionStore(Document* doc);

}  // namespace quarv
