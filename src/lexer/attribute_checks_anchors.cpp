// id and name values: their syntax, and their registration as anchors, which
// must be unique across the document (compared in lower case, exactly in
// HTML5).
#include "dictionaries/attribute_dictionary.h"
#include "lexer/attribute_check_support.h"
#include "lexer/attribute_checks.h"
#include "lexer/character_classes.h"
#include "lexer/lexer.h"
#include "lexer/xml_names.h"

namespace quarv {

using namespace attribute_checks;

namespace {

// A letter followed by letters, digits and "-.:_".
bool isHtmlId(const char* value) {
  if (!isLetterChar(static_cast<unsigned char>(value[0]))) return false;
  for (const char* p = value + 1; *p; ++p) {
    if (!isNameChar(static_cast<unsigned char>(*p))) return false;
  }
  return true;
}

bool bearsAnchors(const Lexer* lexer, const Node* element) {
  // HTML5: name means something else on form, iframe, img and map.
  if (isHtml5Document(lexer)) return elementIs(element, TagId::A);
  for (TagId id : {TagId::A, TagId::Applet, TagId::Form, TagId::Frame, TagId::Iframe, TagId::Img,
                   TagId::Map}) {
    if (elementIs(element, id)) return true;
  }
  return false;
}

// Registers the value, unless another element has already taken it. An
// element may register the same value twice (equal id and name).
void addAnchorOnce(Lexer* lexer, Node* element, NodeAttribute* attribute) {
  const Anchor* existing = findAnchor(lexer->attributes, attribute->value);
  if (existing && existing->node != element) {
    reportAttributeProblem(lexer->reporter, element, attribute, MessageCode::AnchorNotUnique);
    return;
  }
  addAnchor(lexer->attributes, attribute->value, element);
}

}  // namespace

void checkId(Lexer* lexer, Node* element, NodeAttribute* attribute) {
  if (!attribute->value) {
    reportLacksValue(lexer, element, attribute);
    return;
  }
  if (isHtml5Document(lexer)) {
    // Any value without white space is an id in HTML5.
    for (const char* p = attribute->value; *p; ++p) {
      if (isWhite(static_cast<unsigned char>(*p))) {
        reportInvalidValue(lexer, element, attribute);
        break;
      }
    }
  } else if (!isHtmlId(attribute->value)) {
    if (isXhtmlInput(lexer) && isValidXmlName(attribute->value)) {
      reportAttributeProblem(lexer->reporter, element, attribute, MessageCode::XmlIdSyntax);
    } else {
      reportInvalidValue(lexer, element, attribute);
    }
  }
  addAnchorOnce(lexer, element, attribute);
}

void checkName(Lexer* lexer, Node* element, NodeAttribute* attribute) {
  if (!attribute->value) {
    reportLacksValue(lexer, element, attribute);
    return;
  }
  if (!bearsAnchors(lexer, element)) return;  // a form field's or a meta's name
  if (getOptionBool(lexer->options, OptionId::OutputXml) && !isValidNmToken(attribute->value)) {
    reportInvalidValue(lexer, element, attribute);
  }
  addAnchorOnce(lexer, element, attribute);
}

}  // namespace quarv
