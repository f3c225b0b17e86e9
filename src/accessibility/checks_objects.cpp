// Applets, objects, embedded media and scripts: the fixed reminders each
// programmatic element gets, their alternate content, media sources and the
// noscript section after a script.
#include "accessibility/access_checks.h"
#include "accessibility/access_helpers.h"
#include "accessibility/accessibility_context.h"
#include "base/string_helpers.h"
#include "config/option_store.h"
#include "lexer/node_ops.h"

namespace quarv {
namespace {

// Has no row for embed, unlike the three tables below, so an embed gets no reminder about text
// equivalents.
constexpr ElementCode kTextEquivalentCodes[] = {
    {TagId::Script, AccessCode::TextEquivalentsScript},
    {TagId::Object, AccessCode::TextEquivalentsObject},
    {TagId::Applet, AccessCode::TextEquivalentsApplet},
};

constexpr ElementCode kProgrammaticTestingCodes[] = {
    {TagId::Script, AccessCode::ProgrammaticTestingScript},
    {TagId::Object, AccessCode::ProgrammaticTestingObject},
    {TagId::Embed, AccessCode::ProgrammaticTestingEmbed},
    {TagId::Applet, AccessCode::ProgrammaticTestingApplet},
};

constexpr ElementCode kEnsureAccessibleCodes[] = {
    {TagId::Script, AccessCode::EnsureAccessibleScript},
    {TagId::Object, AccessCode::EnsureAccessibleObject},
    {TagId::Embed, AccessCode::EnsureAccessibleEmbed},
    {TagId::Applet, AccessCode::EnsureAccessibleApplet},
};

constexpr ElementCode kFlickerCodes[] = {
    {TagId::Script, AccessCode::FlickerScript},
    {TagId::Object, AccessCode::FlickerObject},
    {TagId::Embed, AccessCode::FlickerEmbed},
    {TagId::Applet, AccessCode::FlickerApplet},
};

// Shared by the four reminder checks. It holds their priority test, and an element whose tag has
// no row in the table gets no finding.
void reportElementCode(AccessChecker* checker, Node* element, std::span<const ElementCode> rows) {
  if (!atPriorityOneToThree(checker)) return;
  if (const ElementCode* row = findElementCode(element, rows))
    reportAccess(checker, element, row->code);
}

// An image whose source may be animated.
bool hasGifSource(const Node* img) {
  // Goes on past a src that is not a gif, so with repeated src attributes one match is enough.
  for (const NodeAttribute* attribute = img->attributes; attribute; attribute = attribute->next) {
    if (!attributeIs(attribute, AttributeId::Src) || !hasValue(attribute)) continue;
    char buffer[kExtensionSize];
    if (compareStringsNoCase(fileExtension(attribute->value, buffer), ".gif") == 0) return true;
  }
  return false;
}

}  // namespace

void accessTextEquivalents(AccessChecker* checker, Node* element) {
  reportElementCode(checker, element, kTextEquivalentCodes);
}

void accessProgrammaticTesting(AccessChecker* checker, Node* element) {
  reportElementCode(checker, element, kProgrammaticTestingCodes);
}

void accessEnsureAccessible(AccessChecker* checker, Node* element) {
  reportElementCode(checker, element, kEnsureAccessibleCodes);
}

// Images are judged by their source and never reach the table. The other elements are reported by
// tag alone, whatever they contain.
void accessFlicker(AccessChecker* checker, Node* element) {
  if (!atPriorityOneToThree(checker)) return;
  if (nodeIs(element, TagId::Img)) {
    if (hasGifSource(element)) reportAccess(checker, element, AccessCode::FlickerAnimatedGif);
    // Returns for images with and without a gif source, as kFlickerCodes has no row for them.
    return;
  }
  reportElementCode(checker, element, kFlickerCodes);
}

void accessAppletContent(AccessChecker* checker, Node* applet) {
  if (!atPriorityOneToThree(checker)) return;
  // Any alt that is not null ends the check, even an empty one, because the pointer is tested here
  // and not hasValue.
  for (const NodeAttribute* attribute = applet->attributes; attribute; attribute = attribute->next)
    if (attributeIs(attribute, AttributeId::Alt) && attribute->value) return;

  // The alternate content is the text at the start of the applet's content,
  // one level down when its first child is an element.
  const Node* first = applet->firstChild;
  const Node* tested = nullptr;
  // The grandchild is tried first. With <applet><p>Map</p></applet> the first child is the p, so
  // the text inside it is tested; with <applet>Map</applet> the text is itself the first child and
  // the second branch takes it.
  if (first && isNonElement(first->firstChild))
    tested = first->firstChild;
  else if (isNonElement(first))
    tested = first;
  // Content that is missing and content that is only white space end in the same finding.
  if (!tested || isBlank(leadingText(checker, tested)))
    reportAccess(checker, applet, AccessCode::AppletMissingAlternate);
}

// Differs from the applet check in where alt is sought: on the object's first child, such as a
// nested img, and not on the object itself.
void accessObjectContent(AccessChecker* checker, Node* object) {
  if (!atPriorityOneToThree(checker)) return;
  const Node* child = object->firstChild;
  // The presence of alt is enough here; its value is not looked at.
  if (child && !isTextNode(child) && findAttribute(child, AttributeId::Alt)) return;
  const Node* tested = nullptr;
  // Text directly in the object is preferred, then text that opens its first child. Anything
  // deeper, or after the first child, is not considered.
  if (isTextNode(child))
    tested = child;
  else if (child && isTextNode(child->firstChild))
    tested = child->firstChild;
  if (!tested || isBlank(leadingText(checker, tested)))
    reportAccess(checker, object, AccessCode::ObjectMissingAlternate);
}

void accessMultimediaSource(AccessChecker* checker, Node* embed) {
  if (!atPriorityOneToThree(checker)) return;
  // The loop does not stop at a match, so every src with a multimedia extension gives its own
  // finding.
  for (const NodeAttribute* attribute = embed->attributes; attribute; attribute = attribute->next)
    if (attributeIs(attribute, AttributeId::Src) && hasValue(attribute) &&
        hasMultimediaExtension(attribute->value))
      reportAccess(checker, embed, AccessCode::MultimediaRequiresText);
}

void accessNoscript(AccessChecker* checker, Node* script) {
  if (!atPriorityOneToThree(checker)) return;
  // Only the node right after the script is looked at, so a noscript further on does not prevent
  // the finding.
  if (!nodeIs(script->next, TagId::Noscript))
    reportAccess(checker, script, AccessCode::ScriptMissingNoscript);
}

}  // namespace quarv
