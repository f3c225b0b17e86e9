// id and name values: their syntax, and their registration as anchors, which
// must be unique across the document (compared in lower case, exactly in
// HTML5).
#include "lexer/attribute_check_support.h"
#include "lexer/attribute_checks.h"
#include "dictionaries/attribute_dictionary.h"
#include "lexer/character_classes.h"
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

bool bearsAnchors(const Document* doc, const Node* element) {
  // HTML5: name means something else on form, iframe, img and map.
  if (isHtml5Document(doc)) return elementIs(element, TagId::A);
  for (TagId id : {TagId::A, TagId::Applet, TagId::Form, TagId::Frame, TagId::Iframe, TagId::Img,
                   TagId::Map}) {
    if (elementIs(element, id)) return true;
  }
  return false;
}

// Registers the value, unless another element has already taken it. An
// element may register the same value twice (equal id and name).
void addAnchorOnce(Document* doc, Node* element, NodeAttribute* attribute) {
  const Anchor* existing = findAnchor(&doc->attributeDictionary, attribute->value);
  if (existing && existing->node != element) {
    reportAttributeProblem(&doc->reporter, element, attribute, MessageCode::AnchorNotUnique);
    return;
  }
  addAnchor(&doc->attributeDictionary, attribute->value, element);
}

}  // namespace

void checkId(Document* doc, Node* element, NodeAttribute* attribute) {
  if (!attribute->value) {
    reportLacksValue(doc, element, attribute);
    return;
  }
  if (isHtml5Document(doc)) {
    // Any value without white space is an id in HTML5.
    for (const char* p = attribute->value; *p; ++p) {
      if (isWhite(static_cast<unsigned char>(*p))) {
        reportInvalidValue(doc, element, attribute);
        break;
      }
    }
  } else if (!isHtmlId(attribute->value)) {
    if (isXhtmlInput(doc) && isValidXmlName(attribute->value)) {
      reportAttributeProblem(&doc->reporter, element, attribute, MessageCode::XmlIdSyntax);
    } else {
      reportInvalidValue(doc, element, attribute);
    }
  }
  addAnchorOnce(doc, element, attribute);
}

void checkName(Document* doc, Node* element, NodeAttribute* attribute) {
  if (!attribute->value) {
    reportLacksValue(doc, element, attribute);
    return;
  }
  if (!bearsAnchors(doc, element)) return;  // a form field's or a meta's name
  if (getOptionBool(doc, OptionId::OutputXml) && !isValidNmToken(attribute->value)) {
    reportInvalidValue(doc, element, attribute);
  }
  addAnchorOnce(doc, element, attribute);
}

}  // namespace quarv
