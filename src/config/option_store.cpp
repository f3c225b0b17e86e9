/*
 * Holds option values in cells indexed by OptionId and checks the range on access. An id out of
 * range reads as number 0 or as no text, and makes a setter return false. Integers, booleans,
 * encodings and three-valued options share the cell's number and pass through getOptionInt and
 * setOptionInt; strings use the cell's text. Messages and declared tags leave the store through
 * its reporter and tags links, either of which may be null.
 */
#include "config/option_store.h"

#include "base/reporter.h"
#include "charsets/encoding_names.h"

namespace quarv {
namespace {

// Null for a null store or an id out of range, so the accessors need one test. The array's spare
// last cell is out of reach here, because the bound is kOptionCount.
OptionCell* cell(OptionStore* store, OptionId id) {
  return store && uint32_t(id) < kOptionCount ? &store->values[uint32_t(id)] : nullptr;
}

const OptionCell* cell(const OptionStore* store, OptionId id) {
  return store && uint32_t(id) < kOptionCount ? &store->values[uint32_t(id)] : nullptr;
}

}  // namespace

uint32_t getOptionInt(const OptionStore& store, OptionId id) {
  return uint32_t(id) < kOptionCount ? store.values[uint32_t(id)].number : 0;
}

// Any number but 0 counts as true, so a three-valued option set to Auto (2) reads as on.
bool getOptionBool(const OptionStore& store, OptionId id) {
  return getOptionInt(store, id) != 0;
}

// The text belongs to the cell: the pointer holds only until that option is set, reset or
// restored.
const char* getOptionString(const OptionStore& store, OptionId id) {
  if (uint32_t(id) >= kOptionCount) return nullptr;
  const OptionCell& value = store.values[uint32_t(id)];
  return value.text ? value.text->c_str() : nullptr;
}

// The count goes up even without a reporter, since readConfigStream derives its result from it.
// The store must not be null here.
void reportUnknownOption(OptionStore* store, const char* name) {
  ++store->configErrors;
  if (store->reporter) store->reporter->reportUnknownOption(name);
}

void reportMalformedOption(OptionStore* store, const char* name) {
  ++store->configErrors;
  if (store->reporter) store->reporter->reportMalformedOption(name);
}

void reportCannotOpenConfig(OptionStore* store, const char* path) {
  ++store->configErrors;
  if (store->reporter) store->reporter->reportCannotOpen(MessageLevel::Config, path);
}

void declareTag(OptionStore* store, uint32_t kind, const char* name) {
  if (store && store->tags) store->tags->declareTag(kind, name);
}

void removeDeclaredTags(OptionStore* store, uint32_t kinds) {
  if (store && store->tags) store->tags->removeDeclaredTags(kinds);
}

StreamSetup streamSetupFrom(const OptionStore& store, Reporter* reporter) {
  return {.reporter = reporter,
          .tabSize = getOptionInt(store, OptionId::TabSize),
          .keepTabs = getOptionBool(store, OptionId::InputXml)};
}

uint32_t getOptionInt(const OptionStore* store, OptionId id) {
  const OptionCell* value = cell(store, id);
  return value ? value->number : 0;
}

Encoding getOptionEncoding(const OptionStore* store, OptionId id) {
  return Encoding(getOptionInt(store, id));
}

AutoBool getOptionAutoBool(const OptionStore* store, OptionId id) {
  return AutoBool(getOptionInt(store, id));
}

bool getOptionBool(const OptionStore* store, OptionId id) {
  return getOptionInt(store, id) != 0;
}

const char* getOptionString(const OptionStore* store, OptionId id) {
  const OptionCell* value = cell(store, id);
  return value && value->text ? value->text->c_str() : nullptr;
}

// The stored number is the position in the pick list. Walking up to the null terminator, rather
// than indexing, turns a number past the end into null: for newline, 2 gives "CR" and 3 gives
// null.
const char* getOptionPickText(const OptionStore* store, OptionId id) {
  const OptionDef* option = optionById(id);
  if (!store || !option || !option->pickList) return nullptr;
  const uint32_t value = getOptionInt(store, id);
  for (uint32_t i = 0; option->pickList[i]; ++i)
    if (i == value) return option->pickList[i];
  return nullptr;
}

const char* getOptionEncodingName(const OptionStore* store, OptionId id) {
  if (!store) return "unknown";
  return encodingName(getOptionEncoding(store, id));
}

bool setOptionInt(OptionStore* store, OptionId id, uint32_t value) {
  OptionCell* target = cell(store, id);
  if (!target) return false;
  target->number = value;
  return true;
}

bool setOptionEncoding(OptionStore* store, OptionId id, Encoding encoding) {
  return setOptionInt(store, id, uint32_t(encoding));
}

bool setOptionAutoBool(OptionStore* store, OptionId id, AutoBool value) {
  return setOptionInt(store, id, uint32_t(value));
}

bool setOptionBool(OptionStore* store, OptionId id, bool value) {
  return setOptionInt(store, id, value);
}

bool setOptionString(OptionStore* store, OptionId id, const char* text) {
  OptionCell* target = cell(store, id);
  if (!target) return false;
  if (text)
    target->text = text;
  else
    target->text.reset();
  return true;
}

bool resetOption(OptionStore* store, OptionId id) {
  const OptionDef* option = optionById(id);
  OptionCell* target = cell(store, id);
  if (!option || !target || id == OptionId::Unknown) return false;
  target->number = option->defaultValue;
  // A record without a default string leaves the cell with no text, which getOptionString returns
  // as null and not as an empty string.
  if (option->defaultString)
    target->text = option->defaultString;
  else
    target->text.reset();
  return true;
}

bool resetAllOptions(OptionStore* store) {
  if (!store) return false;
  // The placeholder record has no default worth keeping; clear it with the rest.
  store->values[0] = OptionCell{};
  for (uint32_t id = 1; id < kOptionCount; ++id) resetOption(store, OptionId(id));
  // The tag-list texts are gone by now, so the tags they declared go too.
  removeDeclaredTags(store, DeclaredTagKind::All);
  store->userInputEncoding = store->userOutputEncoding = false;
  return true;
}

uint32_t declaredTagKindOf(OptionId id) {
  switch (id) {
    case OptionId::NewInlineTags:
      return DeclaredTagKind::Inline;
    case OptionId::NewBlocklevelTags:
      return DeclaredTagKind::Block;
    case OptionId::NewEmptyTags:
      return DeclaredTagKind::Empty;
    case OptionId::NewPreTags:
      return DeclaredTagKind::Pre;
    default:
      return 0;
  }
}

void initOptionStore(OptionStore* store) {
  // The store's links to its document survive the reset.
  Reporter* reporter = store->reporter;
  TagDeclarations* tags = store->tags;
  *store = OptionStore{};
  // Assigning a fresh store has cleared both links along with the handler, the snapshot and the
  // error count.
  store->reporter = reporter;
  store->tags = tags;
  resetAllOptions(store);
}

void releaseOptionStore(OptionStore* store) {
  resetAllOptions(store);
  // The reset covers only the current values; the snapshot's strings are released here.
  for (auto& value : store->snapshot) value = OptionCell{};
}

}  // namespace quarv
