// Element and attribute names on the line: a name the dictionaries spell
// goes on whole, its length measured once per id; any other name through
// appendName.
#pragma once

#include <cstdint>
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

inline bool appendDictionaryName(PrettyPrinter& printer, uint8_t& length, const char* name) {
  if (length == 0 && !measureDictionaryName(length, name)) return false;
  appendText(printer, std::string_view(name, length));
  return true;
}

inline void appendElementName(PrettyPrinter& printer, const Node* element, bool upperCase) {
  const TagDef* def = element->tagDef;
  if (!upperCase && def && element->elementName == def->name && def->id != TagId::Unknown &&
      std::size_t(def->id) < printer.tagNameLengths.size() &&
      appendDictionaryName(printer, printer.tagNameLengths[std::size_t(def->id)], def->name))
    return;
  appendName(printer, element->elementName, upperCase);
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
