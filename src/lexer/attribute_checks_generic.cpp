// The generic check of one attribute on one element.
#include "dictionaries/attribute_dictionary.h"
#include "dictionaries/html5_attributes.h"
#include "dictionaries/html5_tag_table.h"
#include "lexer/attribute_check_support.h"
#include "lexer/attribute_checks.h"
#include "lexer/lexer.h"

namespace quarv {
namespace {

void dropIfAsked(Lexer* lexer, Node* element, NodeAttribute* attribute) {
  if (lexer->settings.dropProprietaryAttributes) removeAttribute(lexer, element, attribute);
}

// The HTML5 rule for an attribute of a conforming element: global and listed
// attributes are known; those of its HTML 4 list are obsolete but kept.
void checkHtml5AttributeKind(Lexer* lexer, Node* element, NodeAttribute* attribute) {
  switch (classifyHtml5Attribute(element, attribute)) {
    case Html5AttributeKind::Known:
      return;
    case Html5AttributeKind::Obsolete:
      reportAttributeProblem(lexer->reporter, element, attribute,
                             MessageCode::ObsoleteAttributeInHtml5);
      return;
    case Html5AttributeKind::Proprietary:
      reportAttributeProblem(lexer->reporter, element, attribute,
                             MessageCode::ProprietaryAttribute);
      dropIfAsked(lexer, element, attribute);
      return;
  }
}

}  // namespace

const AttributeDef* checkAttribute(Lexer* lexer, Node* element, NodeAttribute* attribute) {
  if (!lexer || !element || !attribute) return nullptr;
  const AttributeDef* def = attribute->attrDef;
  // Asked once: the checkers change neither the entry nor the element.
  const VersionMask versions = def ? attributeVersionsOn(attribute, element) : 0;
  if (def) {
    // An XML-only attribute such as xml:lang makes the document XHTML, except
    // in HTML5, whose HTML syntax allows it.
    if ((def->versions & VersionBit::XmlOnly) && !(lexer && lexer->isHtml5)) {
      if (lexer) lexer->isXhtml = true;
      if (!lexer->settings.outputHtml) {
        setOptionBool(lexer->options, OptionId::OutputXhtml, true);
        setOptionBool(lexer->options, OptionId::OutputXml, true);
      }
    }
    constrainVersions(lexer, versions);
    if (const AttributeCheckFunction check = attributeCheckFor(def->checker))
      check(lexer, element, attribute);
  }
  if (lexer && lexer->isHtml5) {
    if (isHtml5Conforming(element->tagDef)) {
      checkHtml5AttributeKind(lexer, element, attribute);
      return def;
    }
    // Obsolete elements are judged as before, but take the global attributes.
    if (isHtml5Obsolete(element->tagDef) && attribute->name && isHtml5GlobalAttribute(attribute))
      return def;
  }
  const bool standardElement =
      element->tagDef && (element->tagDef->versions & VersionBit::AllHtmlVersions) != 0;
  if (standardElement && (versions & VersionBit::AllHtmlVersions) == 0) {
    reportAttributeProblem(lexer->reporter, element, attribute, MessageCode::ProprietaryAttribute);
    dropIfAsked(lexer, element, attribute);
  }
  return def;
}

}  // namespace quarv
