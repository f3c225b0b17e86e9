// Style and presentation: the use and testing of style sheets, colour
// contrast, deprecated presentational elements and blinking text.
#include "accessibility/access_checks.h"
#include "accessibility/access_colors.h"
#include "accessibility/access_helpers.h"
#include "base/string_helpers.h"
#include "document/document.h"
#include "lexer/node_ops.h"

namespace quarv {
namespace {

constexpr ElementCode kDeprecatedCodes[] = {
    {TagId::Applet, AccessCode::DeprecatedApplet},
    {TagId::Basefont, AccessCode::DeprecatedBasefont},
    {TagId::Center, AccessCode::DeprecatedCenter},
    {TagId::Dir, AccessCode::DeprecatedDir},
    {TagId::Font, AccessCode::DeprecatedFont},
    {TagId::Isindex, AccessCode::DeprecatedIsindex},
    {TagId::Menu, AccessCode::DeprecatedMenu},
    {TagId::S, AccessCode::DeprecatedS},
    {TagId::Strike, AccessCode::DeprecatedStrike},
    {TagId::U, AccessCode::DeprecatedU},
};

struct ContrastAttribute {
  AttributeId attribute;
  AccessCode code;
};

constexpr ContrastAttribute kForegroundAttributes[] = {
    {AttributeId::Text, AccessCode::PoorContrastText},
    {AttributeId::Link, AccessCode::PoorContrastLink},
    {AttributeId::Alink, AccessCode::PoorContrastActiveLink},
    {AttributeId::Vlink, AccessCode::PoorContrastVisitedLink},
};

// Elements and attributes that show the document already controls its
// presentation, with style sheets or without.
constexpr TagId kPresentationElements[] = {TagId::Link, TagId::Style, TagId::Font, TagId::Basefont};
constexpr AttributeId kPresentationAttributes[] = {AttributeId::Style, AttributeId::Text,
                                                   AttributeId::Vlink, AttributeId::Alink,
                                                   AttributeId::Link};

bool controlsPresentation(const Node* node) {
  for (TagId element : kPresentationElements)
    if (nodeIs(node, element)) return true;
  for (const NodeAttribute* attribute = node->attributes; attribute; attribute = attribute->next) {
    for (AttributeId id : kPresentationAttributes)
      if (attributeIs(attribute, id)) return true;
    if (attributeIs(attribute, AttributeId::Rel) && attribute->value &&
        compareStringsNoCase(attribute->value, "stylesheet") == 0)
      return true;
  }
  return false;
}

// Depth first below the node; an element that qualifies is not searched.
bool findsPresentation(const Node* node) {
  for (const Node* child = node->firstChild; child; child = child->next)
    if (controlsPresentation(child) || findsPresentation(child)) return true;
  return false;
}

}  // namespace

void accessStyleSheetUse(Document* doc) {
  if (!findsPresentation(&doc->tree.root)) reportAccess(doc, &doc->tree.root, AccessCode::UseStyleSheets);
}

void accessStyleAttributes(Document* doc, Node* node) {
  if (!atPriorityOneToThree(doc)) return;
  if (hasValue(findAttribute(node, AttributeId::Style)))
    reportAccess(doc, node, AccessCode::StyleSheetAttribute);
}

void accessStyleSheetLink(Document* doc, Node* link) {
  if (!atPriorityOneToThree(doc)) return;
  const NodeAttribute* rel = findAttribute(link, AttributeId::Rel);
  if (hasValue(rel) && findSubstringNoCase(rel->value, "stylesheet") &&
      hasValue(findAttribute(link, AttributeId::Type)))
    reportAccess(doc, link, AccessCode::StyleSheetLink);
}

void accessStyleElement(Document* doc, Node* style) {
  accessContrast(doc, style);
  if (atPriorityOneToThree(doc)) reportAccess(doc, style, AccessCode::StyleSheetElement);
}

void accessContrast(Document* doc, Node* element) {
  if (!atPriorityThree(doc)) return;
  AccessColor background{255, 255, 255};
  bool backgroundKnown = true;  // the last bgcolor given parsed
  for (const NodeAttribute* attribute = element->attributes; attribute; attribute = attribute->next)
    if (attributeIs(attribute, AttributeId::Bgcolor) && hasValue(attribute))
      backgroundKnown = parseColor(attribute->value, &background);
  if (!backgroundKnown) return;

  for (const NodeAttribute* attribute = element->attributes; attribute;
       attribute = attribute->next) {
    if (!hasValue(attribute)) continue;
    for (const ContrastAttribute& row : kForegroundAttributes) {
      AccessColor foreground;
      if (attributeIs(attribute, row.attribute) && parseColor(attribute->value, &foreground) &&
          !hasGoodContrast(background, foreground))
        reportAccess(doc, element, row.code);
    }
  }
}

void accessDeprecated(Document* doc, Node* element) {
  if (!atPriorityTwoOrThree(doc)) return;
  // menu, u and s are conforming HTML5 elements.
  if (doc->lexer->isHtml5 &&
      (nodeIs(element, TagId::Menu) || nodeIs(element, TagId::U) || nodeIs(element, TagId::S)))
    return;
  if (const ElementCode* row = findElementCode(element, kDeprecatedCodes))
    reportAccess(doc, element, row->code);
}

void accessBlinking(Document* doc, Node* element) {
  if (!atPriorityTwoOrThree(doc)) return;
  if (isTextNode(element->firstChild) && !isBlank(leadingText(doc, element->firstChild)))
    reportAccess(doc, element, AccessCode::RemoveBlink);
}

}  // namespace quarv
