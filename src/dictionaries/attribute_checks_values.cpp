// The checkers of attributes with a vocabulary or a simple syntax: the
// enumerated words, booleans, numbers, lengths, languages, targets,
// alignments and types.
#include "dictionaries/attribute_check_support.h"
#include "dictionaries/attribute_checks.h"
#include "dictionaries/attribute_dictionary.h"
#include "lexer/character_classes.h"

namespace quarv {

using namespace attribute_checks;

namespace {

bool isAttribute(const NodeAttribute* attribute, AttributeId id) {
  return attribute->attrDef && attribute->attrDef->id == id;
}

// True for empty text, as no character fails the test; callers that need at least one digit must
// check that themselves.
bool allDigits(std::string_view text) {
  for (char c : text) {
    if (!isDigitChar(c)) return false;
  }
  return true;
}

}  // namespace

// A missing value is reported and then filled in with "none", so the attribute has a value
// afterwards. The report comes first, while the value is still missing.
void checkClear(Document* doc, Node* element, NodeAttribute* attribute) {
  if (!attribute->value) {
    reportLacksValue(doc, element, attribute);
    replaceValue(doc, attribute, "none");
    return;
  }
  checkEnumerated(doc, element, attribute, {"none", "left", "right", "all"});
}

// "auto" is accepted only in HTML5 documents; elsewhere it is outside the list.
void checkDir(Document* doc, Node* element, NodeAttribute* attribute) {
  if (isHtml5Document(doc))
    checkEnumerated(doc, element, attribute, {"rtl", "ltr", "auto"});
  else
    checkEnumerated(doc, element, attribute, {"rtl", "ltr"});
}

// "dialog" joins the list only for HTML5 documents.
void checkMethod(Document* doc, Node* element, NodeAttribute* attribute) {
  if (isHtml5Document(doc))
    checkEnumerated(doc, element, attribute, {"get", "post", "dialog"});
  else
    checkEnumerated(doc, element, attribute, {"get", "post"});
}

void checkScope(Document* doc, Node* element, NodeAttribute* attribute) {
  checkEnumerated(doc, element, attribute, {"row", "rowgroup", "col", "colgroup"});
}

void checkScrolling(Document* doc, Node* element, NodeAttribute* attribute) {
  checkEnumerated(doc, element, attribute, {"no", "auto", "yes"});
}

void checkShape(Document* doc, Node* element, NodeAttribute* attribute) {
  checkEnumerated(doc, element, attribute, {"rect", "default", "circle", "poly"});
}

void checkValueType(Document* doc, Node* element, NodeAttribute* attribute) {
  checkEnumerated(doc, element, attribute, {"data", "object", "ref"});
}

// Narrows in steps: letters pass first, then HTML5 names without an underscore, and what is left
// must be one of the four reserved names. So "_blank" passes and "_new" is reported, while "2nd"
// is reported only outside HTML5.
void checkTarget(Document* doc, Node* element, NodeAttribute* attribute) {
  if (!attribute->value) {
    reportLacksValue(doc, element, attribute);
    return;
  }
  // A name starting with a letter is taken to be a frame's name; in HTML5
  // any name not starting with "_" is a navigable's name.
  if (isAsciiLetter(attribute->value[0])) return;
  if (isHtml5Document(doc) && attribute->value[0] != '_') return;
  if (!valueIsOneOf(attribute->value, {"_blank", "_self", "_parent", "_top"})) {
    reportInvalidValue(doc, element, attribute);
  }
}

// Only the letter case is looked at; the value is not compared with the attribute's name or with a
// word list.
void checkBool(Document* doc, Node* element, NodeAttribute* attribute) {
  checkLowerCaseValue(doc, element, attribute);
}

// Makes no check and touches none of its arguments, so script values pass unreported, missing ones
// included.
void checkScriptAttribute(Document*, Node*, NodeAttribute*) {}

void checkNumber(Document* doc, Node* element, NodeAttribute* attribute) {
  if (!attribute->value) {
    reportLacksValue(doc, element, attribute);
    return;
  }
  // Frame set rows and cols are lists of lengths, not numbers.
  if (elementIs(element, TagId::Frameset) &&
      (isAttribute(attribute, AttributeId::Rows) || isAttribute(attribute, AttributeId::Cols))) {
    // This exemption comes after the null test, so a frame set's rows without a value is still
    // reported.
    return;
  }
  std::string_view digits = attribute->value;
  // Font sizes may be relative.
  if (elementIs(element, TagId::Font) && (digits.starts_with('+') || digits.starts_with('-'))) {
    // Just one sign is removed: "+1" leaves "1" and passes, while "+-1" leaves "-1" and is
    // reported.
    digits.remove_prefix(1);
  } else if (isHtml5Document(doc) && digits.starts_with('-') &&
             (isAttribute(attribute, AttributeId::Tabindex) ||
              isAttribute(attribute, AttributeId::Start))) {
    digits.remove_prefix(1);  // tabindex="-1" takes an element out of the tab order
  }
  if (!allDigits(digits)) reportInvalidValue(doc, element, attribute);
}

// Accepts a digit followed by digits or percent signs: "50" and "50%" pass, while "", "%50" and
// "-5" are reported.
void checkLength(Document* doc, Node* element, NodeAttribute* attribute) {
  if (!attribute->value) {
    reportLacksValue(doc, element, attribute);
    return;
  }
  // Column widths may be relative ("*", "2*").
  if (isAttribute(attribute, AttributeId::Width) &&
      (elementIs(element, TagId::Col) || elementIs(element, TagId::Colgroup))) {
    // Any width that is present passes on these two elements; only a missing one has been reported
    // by now.
    return;
  }
  const std::string_view value = attribute->value;
  // The emptiness test must come first, as value[0] is read right after it. The loop then starts
  // at 1 and stops at the first bad character.
  bool valid = !value.empty() && isDigitChar(value[0]);
  for (std::size_t i = 1; valid && i < value.size(); ++i) {
    valid = isDigitChar(value[i]) || value[i] == '%';
  }
  if (!valid) reportInvalidValue(doc, element, attribute);
}

// Checks only that a value is present; the language code itself is not examined.
void checkLang(Document* doc, Node* element, NodeAttribute* attribute) {
  if (attribute->value) return;
  // The accessibility checks report a missing language themselves.
  if (isAttribute(attribute, AttributeId::XmlLang) ||
      getOptionInt(doc, OptionId::AccessibilityCheck) > 0) {
    return;
  }
  reportLacksValue(doc, element, attribute);
}

// Sorts the value into three groups: words valid on any element, left and right for image-like
// elements only, and four words reported as proprietary. Anything else is invalid. checkAlign also
// sends image-like elements here.
void checkValign(Document* doc, Node* element, NodeAttribute* attribute) {
  if (!attribute->value) {
    reportLacksValue(doc, element, attribute);
    return;
  }
  checkLowerCaseValue(doc, element, attribute);
  // Fetched only after the case check, so that a value replaced there is not read through an old
  // pointer.
  const char* value = attribute->value;
  if (valueIsOneOf(value, {"top", "middle", "bottom", "baseline"})) return;
  if (valueIsOneOf(value, {"left", "right"})) {
    if (!elementHasModel(element, ContentModelBit::ImageLike))
      reportInvalidValue(doc, element, attribute);
    return;
  }
  if (valueIsOneOf(value, {"texttop", "absmiddle", "absbottom", "textbottom"})) {
    reportAttributeProblem(doc, element, attribute, MessageCode::ProprietaryAttributeValue);
    // Besides the report, a proprietary word narrows the versions the document can still match.
    constrainVersions(doc, VersionBit::Proprietary);
    return;
  }
  reportInvalidValue(doc, element, attribute);
}

void checkAlign(Document* doc, Node* element, NodeAttribute* attribute) {
  // Images and objects align vertically too.
  if (elementHasModel(element, ContentModelBit::ImageLike)) {
    // The whole decision is handed over, including the missing value report, so nothing is
    // reported twice.
    checkValign(doc, element, attribute);
    return;
  }
  if (!attribute->value) {
    reportLacksValue(doc, element, attribute);
    return;
  }
  checkLowerCaseValue(doc, element, attribute);
  // Captions leave after the case check but before the word list, which does not hold all they may
  // use.
  if (elementIs(element, TagId::Caption)) return;  // the caption check judges it
  const char* value = attribute->value;
  if (valueIsOneOf(value, {"left", "right", "center", "justify"})) return;
  // "char" is accepted only on table content and rows; on other elements it falls through to the
  // invalid report.
  if (valueIsOneOf(value, {"char"}) &&
      elementHasModel(element, ContentModelBit::TableContent | ContentModelBit::Row))
    return;
  reportInvalidValue(doc, element, attribute);
}

// The element decides the vocabulary. Input, button and ul are finished inside the switch; only ol
// and li go on below, because their numbering values need separate handling.
void checkType(Document* doc, Node* element, NodeAttribute* attribute) {
  if (!element || !element->tagDef) return;
  switch (element->tagDef->id) {
    case TagId::Input:
      if (isHtml5Document(doc)) {
        checkEnumerated(doc, element, attribute,
                        {"hidden",   "text",  "search", "tel",      "url",   "email",
                         "password", "date",  "month",  "week",     "time",  "datetime-local",
                         "number",   "range", "color",  "checkbox", "radio", "file",
                         "submit",   "image", "reset",  "button"});
        return;
      }
      checkEnumerated(doc, element, attribute,
                      {"text", "password", "checkbox", "radio", "submit", "reset", "file", "hidden",
                       "image", "button"});
      return;
    case TagId::Button:
      checkEnumerated(doc, element, attribute, {"button", "submit", "reset"});
      return;
    case TagId::Ul:
      checkEnumerated(doc, element, attribute, {"disc", "square", "circle"});
      return;
    case TagId::Ol:
    case TagId::Li:
      break;
    default:
      return;  // other elements' types are content types, not checked
  }
  // Guards the direct reads of the value below, for ol and li alike.
  if (!attribute->value) {
    reportLacksValue(doc, element, attribute);
    return;
  }
  // A list item may use bullet words as well as numbering styles, whereas ol gets only the
  // numbering styles. So "disc" passes on li and is reported on ol.
  if (elementIs(element, TagId::Li) &&
      valueIsOneOf(attribute->value, {"disc", "square", "circle"})) {
    // Case is checked only for bullet words, and the return keeps them away from the numbering
    // test.
    checkLowerCaseValue(doc, element, attribute);
    return;
  }
  // Numbering styles differ by case ("a" and "A"), so they are not folded.
  if (!valueIsOneOf(attribute->value, {"1", "a", "i"})) reportInvalidValue(doc, element, attribute);
}

}  // namespace quarv
