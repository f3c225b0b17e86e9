// The generic check of one attribute on one element.
#include "dictionaries/attribute_check_support.h"
#include "dictionaries/attribute_checks.h"
#include "dictionaries/attribute_dictionary.h"

namespace quarv {

const AttributeDef* checkAttribute(Document* doc, Node* element, NodeAttribute* attribute) {
  if (!doc || !element || !attribute) return nullptr;
  const AttributeDef* def = attribute->attrDef;
  if (def) {
    // An XML-only attribute such as xml:lang makes the document XHTML, except
    // in HTML5, whose HTML syntax allows it.
    if ((def->versions & XmlOnly) && !(doc->lexer && doc->lexer->isHtml5)) {
      if (doc->lexer) doc->lexer->isXhtml = true;
      if (!getOptionBool(doc, OptionId::OutputHtml)) {
        setOptionBool(doc, OptionId::OutputXhtml, true);
        setOptionBool(doc, OptionId::OutputXml, true);
      }
    }
    constrainVersions(doc, attributeVersionsOn(attribute, element));
    if (def->checker) def->checker(doc, element, attribute);
  }
  const bool standardElement =
      element->tagDef && (element->tagDef->versions & AllHtmlVersions) != 0;
  if (standardElement && (attributeVersionsOn(attribute, element) & AllHtmlVersions) == 0) {
    reportAttributeProblem(doc, element, attribute, MessageCode::ProprietaryAttribute);
    if (getOptionBool(doc, OptionId::DropProprietaryAttributes)) {
      removeAttribute(doc, element, attribute);
    }
  }
  return def;
}

}  // namespace quarv
