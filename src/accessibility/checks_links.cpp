// Hyperlinks and image maps: media behind links, new windows, link texts,
// area alternatives and the text links that a client-side map needs.
#include <cstring>
#include <string_view>

#include "accessibility/access_checks.h"
#include "accessibility/access_helpers.h"
#include "accessibility/accessibility_context.h"
#include "base/string_helpers.h"
#include "config/option_store.h"
#include "lexer/node_ops.h"

namespace quarv {
namespace {

// Checks links and areas attribute by attribute, and maps against the whole tree. accessAnchor
// judges the media behind an href and the target as it meets them, then the link text once;
// accessArea shares the target test. accessMapLinks takes the href of each area and searches from
// the root for a link with the same value. Media and area alternatives need priority 1 to 3,
// targets and link texts 2 or 3.
inline constexpr std::size_t kShortestLinkText = 6;
inline constexpr std::size_t kLongestLinkText = 60;

// A target that opens a new window.
void judgeTarget(AccessChecker* checker, Node* element, const NodeAttribute* target) {
  if (!target->value) return;
  if (compareStringsNoCase(target->value, "_new") == 0)
    reportAccess(checker, element, AccessCode::NewWindowNew);
  else if (compareStringsNoCase(target->value, "_blank") == 0)
    reportAccess(checker, element, AccessCode::NewWindowBlank);
}

// Sound and video behind the link. A transcript is text right after the
// link; once found it holds for the rest of the element.
void judgeLinkedMedia(AccessChecker* checker, Node* a, const char* href, bool* transcript) {
  if (hasMultimediaExtension(href)) reportAccess(checker, a, AccessCode::MultimediaRequiresText);
  // Set only when findAudioTranscriptCode returns true, so it must not be read before that test.
  AccessCode code;
  if (!findAudioTranscriptCode(href, &code)) return;
  if (isNonElement(a->next) && !isBlank(leadingText(checker, a->next)))
    *transcript = true;
  else if (!*transcript)
    reportAccess(checker, a, code);
}

void judgeLinkText(AccessChecker* checker, Node* a) {
  if (!a->firstChild) {
    reportAccess(checker, a, AccessCode::LinkTextMissing);
    return;
  }
  if (!isNonElement(a->firstChild)) return;  // an image link
  const std::string_view text = leadingText(checker, a->firstChild);
  // leadingText ends its buffer with a zero, which is why data() can be passed on as a C string.
  if (isBlank(text.data())) return;
  const bool exempt = text == "more";
  if (text == "click here") reportAccess(checker, a, AccessCode::LinkTextClickHere);
  // Lengths of 6 to 60 bytes pass: "here" is reported as too short, "more" is let through, and
  // "click here" with its 10 bytes gets only its own report.
  if (!exempt && text.size() < kShortestLinkText)
    reportAccess(checker, a, AccessCode::LinkTextNotMeaningful);
  // leadingText cuts at 127 bytes, which still leaves a longer text above the limit.
  if (text.size() > kLongestLinkText) reportAccess(checker, a, AccessCode::LinkTextTooLong);
}

const char* hrefValue(const Node* node) {
  const NodeAttribute* href = findAttribute(node, AttributeId::Href);
  // A blank href gives null like an absent one, so callers need a single test.
  return hasValue(href) ? href->value : nullptr;
}

// Depth first from the node, not looking inside links.
bool hasTextLinkTo(const Node* node, const char* href) {
  for (const Node* child = node->firstChild; child; child = child->next) {
    if (nodeIs(child, TagId::A)) {
      const char* value = hrefValue(child);
      // The match is exact, letter case included, and does not look at what the link contains.
      if (value && std::strcmp(value, href) == 0) return true;
    } else if (hasTextLinkTo(child, href)) {
      return true;
    }
  }
  return false;
}

}  // namespace

void accessAnchor(AccessChecker* checker, Node* a) {
  // Lives across the attribute loop so that a repeated href sees a transcript found earlier.
  bool transcript = false;
  for (const NodeAttribute* attribute = a->attributes; attribute; attribute = attribute->next) {
    if (attributeIs(attribute, AttributeId::Href) && hasValue(attribute)) {
      if (atPriorityOneToThree(checker))
        judgeLinkedMedia(checker, a, attribute->value, &transcript);
    } else if (attributeIs(attribute, AttributeId::Target)) {
      if (atPriorityTwoOrThree(checker)) judgeTarget(checker, a, attribute);
    }
  }
  if (atPriorityTwoOrThree(checker)) judgeLinkText(checker, a);
}

void accessArea(AccessChecker* checker, Node* area) {
  bool alt = false;
  for (const NodeAttribute* attribute = area->attributes; attribute; attribute = attribute->next) {
    // An empty alt counts as given; only a null value does not.
    if (attributeIs(attribute, AttributeId::Alt) && attribute->value) {
      if (atPriorityOneToThree(checker)) alt = true;
    } else if (attributeIs(attribute, AttributeId::Target)) {
      if (atPriorityTwoOrThree(checker)) judgeTarget(checker, area, attribute);
    }
  }
  if (atPriorityOneToThree(checker) && !alt)
    reportAccess(checker, area, AccessCode::AreaMissingAlt);
}

void accessMapLinks(AccessChecker* checker, Node* map) {
  for (const Node* child = map->firstChild; child; child = child->next) {
    if (!nodeIs(child, TagId::Area)) continue;
    const char* href = hrefValue(child);
    // Each area with an href walks the tree anew until a match, and each one without a match adds
    // its own report at the map.
    if (href && !hasTextLinkTo(&checker->tree->root, href))
      reportAccess(checker, map, AccessCode::ClientMapMissingTextLinks);
  }
}

}  // namespace quarv
