#include "config/option_store.h"

#include "charsets/encoding_names.h"
#include "dictionaries/tag_dictionary.h"
#include "document/document.h"

namespace quarv {
namespace {

OptionCell* cell(Document* doc, OptionId id) {
  return doc && uint32_t(id) < kOptionCount ? &doc->config.values[uint32_t(id)] : nullptr;
}

const OptionCell* cell(const Document* doc, OptionId id) {
  return doc && uint32_t(id) < kOptionCount ? &doc->config.values[uint32_t(id)] : nullptr;
}

}  // namespace

uint32_t getOptionInt(const Document* doc, OptionId id) {
  const OptionCell* value = cell(doc, id);
  return value ? value->number : 0;
}

Encoding getOptionEncoding(const Document* doc, OptionId id) {
  return Encoding(getOptionInt(doc, id));
}

AutoBool getOptionAutoBool(const Document* doc, OptionId id) {
  return AutoBool(getOptionInt(doc, id));
}

bool getOptionBool(const Document* doc, OptionId id) {
  return getOptionInt(doc, id) != 0;
}

const char* getOptionString(const Document* doc, OptionId id) {
  const OptionCell* value = cell(doc, id);
  return value && value->text ? value->text->c_str() : nullptr;
}

const char* getOptionPickText(const Document* doc, OptionId id) {
  const OptionDef* option = optionById(id);
  if (!doc || !option || !option->pickList) return nullptr;
  const uint32_t value = getOptionInt(doc, id);
  for (uint32_t i = 0; option->pickList[i]; ++i)
    if (i == value) return option->pickList[i];
  return nullptr;
}

const char* getOptionEncodingName(const Document* doc, OptionId id) {
  if (!doc) return "unknown";
  return encodingName(getOptionEncoding(doc, id));
}

bool setOptionInt(Document* doc, OptionId id, uint32_t value) {
  OptionCell* target = cell(doc, id);
  if (!target) return false;
  target->number = value;
  return true;
}

bool setOptionEncoding(Document* doc, OptionId id, Encoding encoding) {
  return setOptionInt(doc, id, uint32_t(encoding));
}

bool setOptionAutoBool(Document* doc, OptionId id, AutoBool value) {
  return setOptionInt(doc, id, uint32_t(value));
}

bool setOptionBool(Document* doc, OptionId id, bool value) {
  return setOptionInt(doc, id, value);
}

bool setOptionString(Document* doc, OptionId id, const char* text) {
  OptionCell* target = cell(doc, id);
  if (!target) return false;
  if (text)
    target->text = text;
  else
    target->text.reset();
  return true;
}

bool resetOption(Document* doc, OptionId id) {
  const OptionDef* option = optionById(id);
  OptionCell* target = cell(doc, id);
  if (!option || !target || id == OptionId::Unknown) return false;
  target->number = option->defaultValue;
  if (option->defaultString)
    target->text = option->defaultString;
  else
    target->text.reset();
  return true;
}

bool resetAllOptions(Document* doc) {
  if (!doc) return false;
  // The placeholder record has no default worth keeping; clear it with the rest.
  doc->config.values[0] = OptionCell{};
  for (uint32_t id = 1; id < kOptionCount; ++id) resetOption(doc, OptionId(id));
  removeDeclaredTags(doc, DeclaredTagKind::All);
  doc->config.userInputEncoding = doc->config.userOutputEncoding = false;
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

void initOptionStore(Document* doc) {
  doc->config = OptionStore{};
  resetAllOptions(doc);
}

void releaseOptionStore(Document* doc) {
  resetAllOptions(doc);
  for (auto& value : doc->config.snapshot) value = OptionCell{};
}

}  // namespace quarv
