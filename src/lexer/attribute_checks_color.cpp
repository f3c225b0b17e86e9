// Colour values: "#RRGGBB", six bare hexadecimal digits (repaired with a
// "#"), or one of the sixteen colour names. Hex values are written in upper
// case, names in lower case.
#include <string>

#include "dictionaries/attribute_colors.h"
#include "lexer/attribute_check_support.h"
#include "lexer/attribute_checks.h"
#include "lexer/lexer.h"

namespace quarv {

using namespace attribute_checks;

void checkColor(Lexer* lexer, Node* element, NodeAttribute* attribute) {
  if (!attribute->value) {
    reportLacksValue(lexer, element, attribute);
    return;
  }
  const std::string_view value = attribute->value;
  bool hex = value.starts_with('#') && isHexColor(value.substr(1));
  if (!hex && isHexColor(value)) {
    reportAttributeProblem(lexer->reporter, element, attribute,
                           MessageCode::BadAttributeValueReplaced);
    std::string withHash(1, '#');
    withHash.append(value);
    replaceValue(lexer, attribute, withHash);
    hex = true;
  }
  if (hex) {
    const char* name = colorHexToName(attribute->value);
    if (name && lexer->settings.replaceColor)
      replaceValue(lexer, attribute, name);
  } else if (!colorNameToHex(attribute->value)) {
    reportInvalidValue(lexer, element, attribute);
  }
  if (attribute->value[0] == '#') {
    toUpperInPlace(attribute->value);
  } else {
    toLowerInPlace(attribute->value);
  }
}

}  // namespace quarv
