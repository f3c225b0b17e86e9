// Hyperlinks and image maps: media behind links, new windows, link texts,
// area alternatives and the text links that a client-side map needs.
#include <cstring>
#include <string_view>

#include "accessibility/access_checks.h"
#include "accessibility/access_helpers.h"
#include "base/string_helpers.h"
#include "document/document.h"
#include "lexer/node_ops.h"

namespace quarv {
namespace {

inline constexpr std::size_t kShortestLinkText = 6;
inline constexpr std::size_t kLongestLinkText = 60;

// A target that opens a new window.
void judgeTarget(Document* doc, Node* element, const NodeAttribute* target) {
  if (!target->value) return;
  if (compareStringsNoCase(target->value, "_new") == 0)
    reportAccess(doc, element, AccessCode::NewWindowNew);
  else if (compareStringsNoCase(target->value, "_blank") == 0)
    reportAccess(doc, element, AccessCode::NewWindowBlank);
}

// Sound and video behind the link. A transcript is text right after the
// link; once found it holds for the rest of the element.
void judgeLinkedMedia(Document* doc, Node* a, const char* href, bool* transcript) {
  if (hasMultimediaExtension(href)) reportAccess(doc, a, AccessCode::MultimediaRequiresText);
  AccessCode code;
  if (!findAudioTranscriptCode(href, &code)) return;
  if (isNonElement(a->next) && !isBlank(leadingText(doc, a->next)))
    *transcript = true;
  else if (!*transcript)
    reportAccess(doc, a, code);
}

void judgeLinkText(Document* doc, Node* a) {
  if (!a->firstChild) {
    reportAccess(doc, a, AccessCode::LinkTextMissing);
    return;
  }
  if (!isNonElement(a->firstChild)) return;  // an image link
  const std::string_view text = leadingText(doc, a->firstChild);
  if (isBlank(text.data())) return;
  const bool exempt = text == "more";
  if (text == "click here") reportAccess(doc, a, AccessCode::LinkTextClickHere);
  if (!exempt && text.size() < kShortestLinkText)
    reportAccess(doc, a, AccessCode::LinkTextNotMeaningful);
  if (text.size() > kLongestLinkText) reportAccess(doc, a, AccessCode::LinkTextTooLong);
}

const char* hrefValue(const Node* node) {
  const NodeAttribute* href = findAttribute(node, AttributeId::Href);
  return hasValue(href) ? href->value : nullptr;
}

// Depth first from the node, not looking inside links.
bool hasTextLinkTo(const Node* node, const char* href) {
  for (const Node* child = node->firstChild; child; child = child->next) {
    if (nodeIs(child, TagId::A)) {
      const char* value = hrefValue(child);
      if (value && std::strcmp(value, href) == 0) return true;
    } else if (hasTextLinkTo(child, href)) {
      return true;
    }
  }
  return false;
}

}  // namespace

void accessAnchor(Document* doc, Node* a) {
  bool transcript = false;
  for (const NodeAttribute* attribute = a->attributes; attribute; attribute = attribute->next) {
    if (attributeIs(attribute, AttributeId::Href) && hasValue(attribute)) {
      if (atPriorityOneToThree(doc)) judgeLinkedMedia(doc, a, attribute->value, &transcript);
    } else if (attributeIs(attribute, AttributeId::Target)) {
      if (atPriorityTwoOrThree(doc)) judgeTarget(doc, a, attribute);
    }
  }
  if (atPriorityTwoOrThree(doc)) judgeLinkText(doc, a);
}

void accessArea(Document* doc, Node* area) {
  bool alt = false;
  for (const NodeAttribute* attribute = area->attributes; attribute; attribute = attribute->next) {
    if (attributeIs(attribute, AttributeId::Alt) && attribute->value) {
      if (atPriorityOneToThree(doc)) alt = true;
    } else if (attributeIs(attribute, AttributeId::Target)) {
      if (atPriorityTwoOrThree(doc)) judgeTarget(doc, area, attribute);
    }
  }
  if (atPriorityOneToThree(doc) && !alt) reportAccess(doc, area, AccessCode::AreaMissingAlt);
}

void accessMapLinks(Document* doc, Node* map) {
  for (const Node* child = map->firstChild; child; child = child->next) {
    if (!nodeIs(child, TagId::Area)) continue;
    const char* href = hrefValue(child);
    if (href && !hasTextLinkTo(&doc->tree.root, href))
      reportAccess(doc, map, AccessCode::ClientMapMissingTextLinks);
  }
}

}  // namespace quarv
