// Metadata in the head: meta elements (with the refresh and redirect
// findings), a title with text, an address with a link, and link elements.
#include <cstring>

#include "accessibility/access_checks.h"
#include "accessibility/access_helpers.h"
#include "accessibility/accessibility_context.h"
#include "base/string_helpers.h"
#include "config/option_store.h"
#include "lexer/node_ops.h"

namespace quarv {
namespace {

// Reports refresh and redirect; tells whether the meta holds metadata.
bool examineMeta(AccessChecker* checker, Node* meta) {
  // The two flags answer different questions: metadata becomes the return value, while moves only
  // decides the closing finding.
  bool metadata = false;
  bool moves = false;
  for (const NodeAttribute* attribute = meta->attributes; attribute; attribute = attribute->next) {
    if (!hasValue(attribute)) continue;
    if (attributeIs(attribute, AttributeId::HttpEquiv)) {
      metadata = true;
      if (compareStringsNoCase(attribute->value, "refresh") == 0) {
        reportAccess(checker, meta, AccessCode::RemoveAutoRefresh);
        moves = true;
      }
    } else if (attributeIs(attribute, AttributeId::Content)) {
      metadata = true;
      // Looks at the first five bytes and minds letter case, unlike the refresh comparison above.
      if (std::strncmp(attribute->value, "http:", 5) == 0) {
        reportAccess(checker, meta, AccessCode::RemoveAutoRedirect);
        moves = true;
      }
    }
  }
  // Comes once per meta, after the specific findings: a meta with refresh and a content starting
  // with http: gets three findings in all.
  if (moves) reportAccess(checker, meta, AccessCode::MetadataMissingRedirect);
  return metadata;
}

bool isMetadataElement(AccessChecker* checker, const Node* node) {
  // Only the first child counts, so an address that opens with text before its link does not
  // qualify.
  if (nodeIs(node, TagId::Address)) return nodeIs(node->firstChild, TagId::A);
  if (nodeIs(node, TagId::Title))
    return isTextNode(node->firstChild) && !isBlank(leadingText(checker, node->firstChild));
  return false;
}

}  // namespace

// The found argument carries the answer so far through the recursion and is handed back unchanged
// or raised to true, never lowered.
bool accessMetadata(AccessChecker* checker, Node* node, bool found) {
  if (!atPriorityTwoOrThree(checker)) return found;
  // Runs even when found is already true, because examineMeta also reports refresh and redirect
  // for later metas.
  const bool metaData = nodeIs(node, TagId::Meta) && node->attributes && examineMeta(checker, node);
  if (metaData)
    found = true;
  else if (!found && isMetadataElement(checker, node))
    found = true;
  if (nodeIs(node, TagId::Link)) {
    const NodeAttribute* rel = findAttribute(node, AttributeId::Rel);
    if (rel && rel->value && findSubstringNoCase(rel->value, "stylesheet"))
      reportAccess(checker, node, AccessCode::MetadataMissingLink);
    // A link element counts as metadata whatever its rel says.
    found = true;
  }
  // Each child receives the result of the siblings before it. The walk does not stop at the first
  // hit, since later meta and link elements may still need findings.
  for (Node* child = node->firstChild; child; child = child->next)
    found = accessMetadata(checker, child, found);
  return found;
}

void accessHeadMetadata(AccessChecker* checker, Node* head) {
  // accessMetadata also returns false when the priority rules the check out, so the priority is
  // tested again before metadata is called missing.
  if (!accessMetadata(checker, head, false) && atPriorityTwoOrThree(checker))
    reportAccess(checker, head, AccessCode::MetadataMissing);
}

}  // namespace quarv
