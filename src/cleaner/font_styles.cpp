/*
 * Turns a font element's attributes into CSS declarations on another element. The attribute walk
 * hands face and color values straight to addDeclaration, while a size goes through addSize, which
 * either retags a p as a heading or looks up a font-size to declare. The font is only read; the
 * target alone changes.
 */
#include "cleaner/font_styles.h"
#include "cleaner/cleaner_context.h"

#include <string>

#include "cleaner/node_edits.h"
#include "lexer/node_ops.h"
#include "parser/tree_repairs.h"

namespace quarv {
namespace {

// Indexed by the digit 0 to 6; null where the size is the normal one.
constexpr const char* kAbsoluteSizes[] = {"60%", "70%", "80%", nullptr, "120%", "150%", "200%"};
// Indexed by the digit after the minus sign, each step about four fifths of the one before: -2
// gives 64%.
constexpr const char* kSmallerSizes[] = {"100%", "80%", "64%", "51%", "40%", "32%", "26%"};
constexpr const char* kLargerSizes[] = {"100%", "120%", "144%", "172%", "207%", "248%", "298%"};

constexpr TagId kHeadingForSize[] = {TagId::H3, TagId::H2, TagId::H1};  // sizes 4, 5, 6

bool isSizeDigit(char c) {
  return c >= '0' && c <= '6';
}

// The font-size for a size value, null when it adds nothing. Only the first
// one or two characters count.
const char* fontSizeFor(const char* size) {
  if (!size || !*size) return nullptr;
  if (isSizeDigit(size[0])) return kAbsoluteSizes[size[0] - '0'];
  if (size[0] == '-') return isSizeDigit(size[1]) ? kSmallerSizes[size[1] - '0'] : "smaller";
  // Whatever else starts the value counts as a plus: +2 gives 144%, while a bare 7 meets the
  // terminator next and gives larger.
  return isSizeDigit(size[1]) ? kLargerSizes[size[1] - '0'] : "larger";
}

void addDeclaration(Cleaner* cleaner, Node* target, const char* property, const char* value) {
  const std::string text = std::string(property) + ": " + value;
  addStyleProperty(cleaner->lexer, target, text.c_str());
}

void addSize(Cleaner* cleaner, Node* target, const char* size) {
  if (!size) return;
  // The terminator check limits this to a lone digit, so +4 or 4px on a p still becomes a
  // font-size.
  if (nodeIs(target, TagId::P) && size[0] >= '4' && size[0] <= '6' && size[1] == '\0') {
    retagElement(cleaner, target, kHeadingForSize[size[0] - '4']);
    return;
  }
  if (const char* fontSize = fontSizeFor(size))
    addDeclaration(cleaner, target, "font-size", fontSize);
}

}  // namespace

void addFontStyles(Cleaner* cleaner, Node* target, const Node* font) {
  for (const NodeAttribute* attribute = font->attributes; attribute; attribute = attribute->next) {
    if (!attribute->attrDef || !attribute->value) continue;
    switch (attribute->attrDef->id) {
      case AttributeId::Face:
        addDeclaration(cleaner, target, "font-family", attribute->value);
        break;
      case AttributeId::Color:
        addDeclaration(cleaner, target, "color", attribute->value);
        break;
      case AttributeId::Size:
        addSize(cleaner, target, attribute->value);
        break;
      default:
        break;
    }
  }
}

}  // namespace quarv
