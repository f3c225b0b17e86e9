// The checkers of attributes with a vocabulary or a simple syntax: the
// enumerated words, booleans, numbers, lengths, languages, targets,
// alignments and types.
#include "dictionaries/attribute_dictionary.h"
#include "lexer/attribute_check_support.h"
#include "lexer/attribute_checks.h"
#include "lexer/character_classes.h"
#include "lexer/lexer.h"

namespace quarv {

using namespace attribute_checks;

namespace {

// An attribute without a dictionary entry matches no id.
bool isAttribute(const NodeAttribute* attribute, AttributeId id) {
  return attribute->attrDef && attribute->attrDef->id == id;
}

// True for an empty text as well, since no character fails the test.
bool allDigits(std::string_view text) {
  for (char c : text) {
    if (!isDigitChar(c)) return false;
  }
  return true;
}

}  // namespace

// Unlike the other checkers, this one repairs a missing value: it is reported first, then set to
// "none", which needs no further check.
void checkClear(Lexer* lexer, Node* element, NodeAttribute* attribute) {
  if (!attribute->value) {
    reportLacksValue(lexer, element, attribute);
    replaceValue(lexer, attribute, "none");
    return;
  }
  checkEnumerated(lexer, element, attribute, {"none", "left", "right", "all"});
}

// "auto" is a valid direction in HTML5 only; in other documents it is reported as a bad value.
void checkDir(Lexer* lexer, Node* element, NodeAttribute* attribute) {
  if (isHtml5Document(lexer))
    checkEnumerated(lexer, element, attribute, {"rtl", "ltr", "auto"});
  else
    checkEnumerated(lexer, element, attribute, {"rtl", "ltr"});
}

// "dialog" is accepted in HTML5 only.
void checkMethod(Lexer* lexer, Node* element, NodeAttribute* attribute) {
  if (isHtml5Document(lexer))
    checkEnumerated(lexer, element, attribute, {"get", "post", "dialog"});
  else
    checkEnumerated(lexer, element, attribute, {"get", "post"});
}

// The words match in any case, so "ROW" passes; it is folded to "row" only in XHTML or under
// lower-literals. An unknown word is reported and left in place.
void checkScope(Lexer* lexer, Node* element, NodeAttribute* attribute) {
  checkEnumerated(lexer, element, attribute, {"row", "rowgroup", "col", "colgroup"});
}

void checkScrolling(Lexer* lexer, Node* element, NodeAttribute* attribute) {
  checkEnumerated(lexer, element, attribute, {"no", "auto", "yes"});
}

void checkShape(Lexer* lexer, Node* element, NodeAttribute* attribute) {
  checkEnumerated(lexer, element, attribute, {"rect", "default", "circle", "poly"});
}

void checkValueType(Lexer* lexer, Node* element, NodeAttribute* attribute) {
  checkEnumerated(lexer, element, attribute, {"data", "object", "ref"});
}

void checkTarget(Lexer* lexer, Node* element, NodeAttribute* attribute) {
  if (!attribute->value) {
    reportLacksValue(lexer, element, attribute);
    return;
  }
  // A name starting with a letter is taken to be a frame's name; in HTML5
  // any name not starting with "_" is a navigable's name.
  if (isAsciiLetter(attribute->value[0])) return;
  if (isHtml5Document(lexer) && attribute->value[0] != '_') return;
  // What gets here starts with "_" or, outside HTML5, with any other non-letter, and an empty
  // value does too. "_BLANK" passes, as case is ignored; "_new" is reported.
  if (!valueIsOneOf(attribute->value, {"_blank", "_self", "_parent", "_top"})) {
    reportInvalidValue(lexer, element, attribute);
  }
}

// The value is not compared with any word, and a missing one is accepted without a report, because
// checkLowerCaseValue returns at once on null.
void checkBool(Lexer* lexer, Node* element, NodeAttribute* attribute) {
  checkLowerCaseValue(lexer, element, attribute);
}

// Accepts whatever the attribute holds, a missing value included.
void checkScriptAttribute(Lexer*, Node*, NodeAttribute*) {}

void checkNumber(Lexer* lexer, Node* element, NodeAttribute* attribute) {
  if (!attribute->value) {
    reportLacksValue(lexer, element, attribute);
    return;
  }
  // Frame set rows and cols are lists of lengths, not numbers.
  if (elementIs(element, TagId::Frameset) &&
      (isAttribute(attribute, AttributeId::Rows) || isAttribute(attribute, AttributeId::Cols))) {
    return;
  }
  // Only this view is shortened below; the stored value keeps its sign.
  std::string_view digits = attribute->value;
  // Font sizes may be relative.
  if (elementIs(element, TagId::Font) && (digits.starts_with('+') || digits.starts_with('-'))) {
    // For size="+1" just "1" is tested. One sign is removed, so "+-1" is still reported.
    digits.remove_prefix(1);
  } else if (isHtml5Document(lexer) && digits.starts_with('-') &&
             (isAttribute(attribute, AttributeId::Tabindex) ||
              isAttribute(attribute, AttributeId::Start))) {
    digits.remove_prefix(1);  // tabindex="-1" takes an element out of the tab order
  }
  if (!allDigits(digits)) reportInvalidValue(lexer, element, attribute);
}

// Reports a bad length but leaves the value as it is.
void checkLength(Lexer* lexer, Node* element, NodeAttribute* attribute) {
  if (!attribute->value) {
    reportLacksValue(lexer, element, attribute);
    return;
  }
  // Column widths may be relative ("*", "2*").
  if (isAttribute(attribute, AttributeId::Width) &&
      (elementIs(element, TagId::Col) || elementIs(element, TagId::Colgroup))) {
    return;
  }
  const std::string_view value = attribute->value;
  // The first character must be a digit, the later ones digits or "%": "50%" passes, while "%",
  // "-5" and an empty value fail. The loop ends at the first character that does not fit.
  bool valid = !value.empty() && isDigitChar(value[0]);
  for (std::size_t i = 1; valid && i < value.size(); ++i) {
    valid = isDigitChar(value[i]) || value[i] == '%';
  }
  if (!valid) reportInvalidValue(lexer, element, attribute);
}

// Only a missing value is a problem here; the language code itself is not examined.
void checkLang(Lexer* lexer, Node* element, NodeAttribute* attribute) {
  if (attribute->value) return;
  // The accessibility checks report a missing language themselves.
  if (isAttribute(attribute, AttributeId::XmlLang) ||
      lexer->settings.accessibilityCheck > 0) {
    return;
  }
  reportLacksValue(lexer, element, attribute);
}

// Also serves align on image-like elements, through checkAlign, which is why horizontal words
// appear among the vertical ones. The words fall into three groups, tried in turn: the standard
// vertical ones, the sides, and the proprietary ones.
void checkValign(Lexer* lexer, Node* element, NodeAttribute* attribute) {
  if (!attribute->value) {
    reportLacksValue(lexer, element, attribute);
    return;
  }
  checkLowerCaseValue(lexer, element, attribute);
  const char* value = attribute->value;
  if (valueIsOneOf(value, {"top", "middle", "bottom", "baseline"})) return;
  // "left" and "right" suit image-like elements only; a table cell with valign="left" gets a bad
  // value report.
  if (valueIsOneOf(value, {"left", "right"})) {
    if (!elementHasModel(element, ContentModelBit::ImageLike))
      reportInvalidValue(lexer, element, attribute);
    return;
  }
  if (valueIsOneOf(value, {"texttop", "absmiddle", "absbottom", "textbottom"})) {
    reportAttributeProblem(lexer->reporter, element, attribute,
                           MessageCode::ProprietaryAttributeValue);
    // The value is kept, so the document's possible versions must be narrowed to match it.
    constrainVersions(lexer, VersionBit::Proprietary);
    return;
  }
  reportInvalidValue(lexer, element, attribute);
}

void checkAlign(Lexer* lexer, Node* element, NodeAttribute* attribute) {
  // Images and objects align vertically too.
  if (elementHasModel(element, ContentModelBit::ImageLike)) {
    // Handed over before the null test below, because checkValign reports a missing value itself;
    // testing first would not change the result but would repeat the step.
    checkValign(lexer, element, attribute);
    return;
  }
  if (!attribute->value) {
    reportLacksValue(lexer, element, attribute);
    return;
  }
  checkLowerCaseValue(lexer, element, attribute);
  // Placed after the folding, so a caption still has its missing value and its letter case dealt
  // with here.
  if (elementIs(element, TagId::Caption)) return;  // the caption check judges it
  const char* value = attribute->value;
  if (valueIsOneOf(value, {"left", "right", "center", "justify"})) return;
  // Either model bit is enough, so "char" is accepted on table content and on rows and is a bad
  // value elsewhere.
  if (valueIsOneOf(value, {"char"}) &&
      elementHasModel(element, ContentModelBit::TableContent | ContentModelBit::Row))
    return;
  reportInvalidValue(lexer, element, attribute);
}

// The element decides the vocabulary. Input, button and ul each have a fixed list and end in
// checkEnumerated; ol and li leave the switch, because the case of their numbering styles must
// survive.
void checkType(Lexer* lexer, Node* element, NodeAttribute* attribute) {
  if (!element || !element->tagDef) return;
  switch (element->tagDef->id) {
    case TagId::Input:
      if (isHtml5Document(lexer)) {
        checkEnumerated(lexer, element, attribute,
                        {"hidden",   "text",  "search", "tel",      "url",   "email",
                         "password", "date",  "month",  "week",     "time",  "datetime-local",
                         "number",   "range", "color",  "checkbox", "radio", "file",
                         "submit",   "image", "reset",  "button"});
        return;
      }
      // Outside HTML5 the list is shorter, so type="email" is reported there.
      checkEnumerated(lexer, element, attribute,
                      {"text", "password", "checkbox", "radio", "submit", "reset", "file", "hidden",
                       "image", "button"});
      return;
    case TagId::Button:
      checkEnumerated(lexer, element, attribute, {"button", "submit", "reset"});
      return;
    case TagId::Ul:
      checkEnumerated(lexer, element, attribute, {"disc", "square", "circle"});
      return;
    case TagId::Ol:
    case TagId::Li:
      break;
    default:
      return;  // other elements' types are content types, not checked
  }
  // Tested here because valueIsOneOf answers false for null, which would be reported below as a
  // bad value instead of a missing one.
  if (!attribute->value) {
    reportLacksValue(lexer, element, attribute);
    return;
  }
  // A list item may take a bullet word or a numbering style. Case means nothing in a bullet word,
  // so "Disc" may be folded like other values. On ol the same word goes on to the last test and is
  // reported.
  if (elementIs(element, TagId::Li) &&
      valueIsOneOf(attribute->value, {"disc", "square", "circle"})) {
    checkLowerCaseValue(lexer, element, attribute);
    return;
  }
  // Numbering styles differ by case ("a" and "A"), so they are not folded.
  if (!valueIsOneOf(attribute->value, {"1", "a", "i"}))
    reportInvalidValue(lexer, element, attribute);
}

}  // namespace quarv
