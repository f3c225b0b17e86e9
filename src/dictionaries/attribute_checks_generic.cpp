// The generic check of one attribute on one element.
#include "dictionaries/attribute_check_support.h"
#include "dictionaries/attribute_checks.h"
#include "dictionaries/attribute_dictionary.h"
#include "dictionaries/html5_attributes.h"
#include "dictionaries/html5_tag_table.h"

namespace quarv {
namespace {

void dropIfAsked(Document* doc, Node* element, NodeAttribute* attribute) {
  if (getOptionBool(doc, OptionId::DropProprietaryAttributes))
    removeAttribute(doc, element, attribute);
}

// The HTML5 rule for an attribute of a conforming element: global and listed
// attributes are known; those of its HTML 4 list are obsolete but kept.
void checkHtml5AttributeKind(Document* doc, Node* element, NodeAttribute* attribute) {
  switch (classifyHtml5Attribute(element, attribute)) {
    case Html5AttributeKind::Known:
      return;
    case Html5AttributeKind::Obsolete:
      reportAttributeProblem(doc, element, attribute, MessageCode::ObsoleteAttributeInHtml5);
      return;
    case Html5AttributeKind::Proprietary:
      reportAttributeProblem(doc, element, attribute, MessageCode::ProprietaryAttribute);
      dropIfAsked(doc, element, attribute);
      return;
  }
}

}  // namespace

const AttributeDef* checkAttribute(Document* doc, Node* element, NodeAttribute* attribute) {
  if (!doc || !element || !attribute) return nullptr;
  const AttributeDef* def = attribute->attrDef;
  if (def) {
    // An XML-only attribute such as xml:lang makes the document XHTML, except
    // in HTML5, whose HTML syntax allows it.
    if ((def->versions & VersionBit::XmlOnly) && !(doc->lexer && doc->lexer->isHtml5)) {
      if (doc->lexer) doc->lexer->isXhtml = true;
      if (!getOptionBool(doc, OptionId::OutputHtml)) {
        setOptionBool(doc, OptionId::OutputXhtml, true);
        setOptionBool(doc, OptionId::OutputXml, true);
      }
    }
    constrainVersions(doc, attributeVersionsOn(attribute, element));
    if (def->checker) def->checker(doc, element, attribute);
  }
  if (doc->lexer && doc->lexer->isHtml5) {
    if (isHtml5Conforming(element->tagDef)) {
      checkHtml5AttributeKind(doc, element, attribute);
      return def;
    }
    // Obsolete elements are judged as before, but take the global attributes.
    if (isHtml5Obsolete(element->tagDef) && attribute->name &&
        isHtml5GlobalAttribute(attribute->name))
      return def;
  }
  const bool standardElement =
      element->tagDef && (element->tagDef->versions & VersionBit::AllHtmlVersions) != 0;
  if (standardElement &&
      (attributeVersionsOn(attribute, element) & VersionBit::AllHtmlVersions) == 0) {
    reportAttributeProblem(doc, element, attribute, MessageCode::ProprietaryAttribute);
    dropIfAsked(doc, element, attribute);
  }
  return def;
}

}  // namespace quarv
