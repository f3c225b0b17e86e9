// Style and presentation: the use and testing of style sheets, colour
// contrast, deprecated presentational elements and blinking text.
#include "accessibility/access_checks.h"
#include "accessibility/access_colors.h"
#include "accessibility/access_helpers.h"
#include "accessibility/accessibility_context.h"
#include "base/string_helpers.h"
#include "config/option_store.h"
#include "lexer/node_ops.h"

namespace quarv {
namespace {

// The menu, s and u rows apply only outside HTML5, since accessDeprecated returns before the
// lookup for them.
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

// Ties a foreground colour attribute to the finding reported when it stands out too little from
// the background.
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
// The mere presence of one of these attributes counts; the value is not read.
constexpr AttributeId kPresentationAttributes[] = {AttributeId::Style, AttributeId::Text,
                                                   AttributeId::Vlink, AttributeId::Alink,
                                                   AttributeId::Link};

// Answers for the node alone, by its tag or by its attributes, and leaves the children to
// findsPresentation.
bool controlsPresentation(const Node* node) {
  for (TagId element : kPresentationElements)
    if (nodeIs(node, element)) return true;
  for (const NodeAttribute* attribute = node->attributes; attribute; attribute = attribute->next) {
    for (AttributeId id : kPresentationAttributes)
      if (attributeIs(attribute, id)) return true;
    // Needs the whole value to equal stylesheet in any letter case. It matters for elements other
    // than link, since a link has already qualified by its tag.
    if (attributeIs(attribute, AttributeId::Rel) && attribute->value &&
        compareStringsNoCase(attribute->value, "stylesheet") == 0)
      return true;
  }
  return false;
}

// Depth first below the node; an element that qualifies is not searched.
bool findsPresentation(const Node* node) {
  // The first hit ends the whole search through the short-circuit and the early return. The
  // starting node itself is not tested, only what lies below it.
  for (const Node* child = node->firstChild; child; child = child->next)
    if (controlsPresentation(child) || findsPresentation(child)) return true;
  return false;
}

}  // namespace

// Makes no priority test of its own, unlike the other checks here, so it reports whenever it is
// called on a tree without any sign of presentation.
void accessStyleSheetUse(AccessChecker* checker) {
  if (!findsPresentation(&checker->tree->root))
    reportAccess(checker, &checker->tree->root, AccessCode::UseStyleSheets);
}

void accessStyleAttributes(AccessChecker* checker, Node* node) {
  if (!atPriorityOneToThree(checker)) return;
  if (hasValue(findAttribute(node, AttributeId::Style)))
    reportAccess(checker, node, AccessCode::StyleSheetAttribute);
}

void accessStyleSheetLink(AccessChecker* checker, Node* link) {
  if (!atPriorityOneToThree(checker)) return;
  const NodeAttribute* rel = findAttribute(link, AttributeId::Rel);
  // Searches within rel, so "alternate stylesheet" qualifies too, but the link also needs a type
  // with a value.
  if (hasValue(rel) && findSubstringNoCase(rel->value, "stylesheet") &&
      hasValue(findAttribute(link, AttributeId::Type)))
    reportAccess(checker, link, AccessCode::StyleSheetLink);
}

// The two parts have their own levels: the contrast findings come first and need priority three,
// while the style element finding comes at any of the three.
void accessStyleElement(AccessChecker* checker, Node* style) {
  accessContrast(checker, style);
  if (atPriorityOneToThree(checker)) reportAccess(checker, style, AccessCode::StyleSheetElement);
}

void accessContrast(AccessChecker* checker, Node* element) {
  if (!atPriorityThree(checker)) return;
  // White stands in when the element gives no bgcolor with a value.
  AccessColor background{255, 255, 255};
  // Each bgcolor with a value overwrites this flag, so the last one decides whether a background
  // is known.
  bool backgroundKnown = true;  // the last bgcolor given parsed
  for (const NodeAttribute* attribute = element->attributes; attribute; attribute = attribute->next)
    if (attributeIs(attribute, AttributeId::Bgcolor) && hasValue(attribute))
      backgroundKnown = parseColor(attribute->value, &background);
  // With a background that cannot be parsed there is nothing to compare against, so no foreground
  // is judged.
  if (!backgroundKnown) return;

  for (const NodeAttribute* attribute = element->attributes; attribute;
       attribute = attribute->next) {
    if (!hasValue(attribute)) continue;
    for (const ContrastAttribute& row : kForegroundAttributes) {
      AccessColor foreground;
      // The order of the tests matters: parseColor must fill foreground before hasGoodContrast
      // reads it. A colour that does not parse is passed over without a finding. For example, text
      // #777777 on white has brightness 119 against 255, a difference of 136, which is not above
      // 180, so it is reported.
      if (attributeIs(attribute, row.attribute) && parseColor(attribute->value, &foreground) &&
          !hasGoodContrast(background, foreground))
        reportAccess(checker, element, row.code);
    }
  }
}

void accessDeprecated(AccessChecker* checker, Node* element) {
  if (!atPriorityTwoOrThree(checker)) return;
  // menu, u and s are conforming HTML5 elements.
  if (checker->lexer->isHtml5 &&
      (nodeIs(element, TagId::Menu) || nodeIs(element, TagId::U) || nodeIs(element, TagId::S)))
    return;
  // Elements without a row in the table get no finding.
  if (const ElementCode* row = findElementCode(element, kDeprecatedCodes))
    reportAccess(checker, element, row->code);
}

void accessBlinking(AccessChecker* checker, Node* element) {
  if (!atPriorityTwoOrThree(checker)) return;
  // Only text that is the first child counts, and it must hold more than white space.
  if (isTextNode(element->firstChild) && !isBlank(leadingText(checker, element->firstChild)))
    reportAccess(checker, element, AccessCode::RemoveBlink);
}

}  // namespace quarv
