// Element and attribute names on the line: a name the dictionaries spell
// goes on whole, its length measured once per id; any other name through
// appendName.
#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>

#include "dictionaries/attribute_table.h"
#include "dictionaries/tag_def.h"
#include "printer/line_buffer.h"
#include "printer/node_printers.h"
#include "printer/printer.h"
#include "tree/node.h"

namespace quarv {

// Measures a name of the dictionaries into length; false for a name that
// is not plain ASCII, or too long to keep.
bool measureDictionaryName(uint8_t& length, const char* name);

// Appends the name between the ASCII texts before and after, in one piece.
inline bool appendDictionaryName(PrettyPrinter& printer, uint8_t& length, const char* name,
                                 std::string_view before = {}, std::string_view after = {}) {
  if (length == 0 && !measureDictionaryName(length, name)) return false;
  char* out = reserveLine(printer, before.size() + length + after.size());
  if (!before.empty()) std::memcpy(out, before.data(), before.size());
  std::memcpy(out + before.size(), name, length);
  if (!after.empty()) std::memcpy(out + before.size() + length, after.data(), after.size());
  commitAscii(printer, before.size() + length + after.size());
  return true;
}

// The element's name, between the ASCII texts before and after (the marks
// of a tag).
inline void appendElementName(PrettyPrinter& printer, const Node* element, bool upperCase,
                              std::string_view before = {}, std::string_view after = {}) {
  const TagDef* def = element->tagDef;
  if (!upperCase && def && element->elementName == def->name && def->id != TagId::Unknown &&
      std::size_t(def->id) < printer.tagNameLengths.size() &&
      appendDictionaryName(printer, printer.tagNameLengths[std::size_t(def->id)], def->name, before,
                           after))
    return;
  appendText(printer, before);
  appendName(printer, element->elementName, upperCase);
  appendText(printer, after);
}

inline void appendAttributeName(PrettyPrinter& printer, const NodeAttribute* attribute,
                                bool upperCase) {
  const AttributeDef* def = attribute->attrDef;
  if (!upperCase && def && attribute->name == def->name && def->id != AttributeId::Unknown &&
      std::size_t(def->id) < printer.attributeNameLengths.size() &&
      appendDictionaryName(printer, printer.attributeNameLengths[std::size_t(def->id)], def->name))
    return;
  appendName(printer, attribute->name, upperCase);
}

}  // namespace quarv
