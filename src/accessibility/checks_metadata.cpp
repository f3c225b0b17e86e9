// Metadata in the head: meta elements (with the refresh and redirect
// findings), a title with text, an address with a link, and link elements.
#include <cstring>

#include "accessibility/access_checks.h"
#include "accessibility/access_helpers.h"
#include "base/string_helpers.h"
#include "document/document.h"
#include "lexer/node_ops.h"

namespace quarv {
namespace {

// Reports refresh and redirect; tells whether the meta holds metadata.
bool examineMeta(Document* doc, Node* meta) {
  bool metadata = false;
  bool moves = false;
  for (const NodeAttribute* attribute = meta->attributes; attribute; attribute = attribute->next) {
    if (!hasValue(attribute)) continue;
    if (attributeIs(attribute, AttributeId::HttpEquiv)) {
      metadata = true;
      if (compareStringsNoCase(attribute->value, "refresh") == 0) {
        reportAccess(doc, meta, AccessCode::RemoveAutoRefresh);
        moves = true;
      }
    } else if (attributeIs(attribute, AttributeId::Content)) {
      metadata = true;
      if (std::strncmp(attribute->value, "http:", 5) == 0) {
        reportAccess(doc, meta, AccessCode::RemoveAutoRedirect);
        moves = true;
      }
    }
  }
  if (moves) reportAccess(doc, meta, AccessCode::MetadataMissingRedirect);
  return metadata;
}

bool isMetadataElement(Document* doc, const Node* node) {
  if (nodeIs(node, TagId::Address)) return nodeIs(node->firstChild, TagId::A);
  if (nodeIs(node, TagId::Title))
    return isTextNode(node->firstChild) && !isBlank(leadingText(doc, node->firstChild));
  return false;
}

}  // namespace

bool accessMetadata(Document* doc, Node* node, bool found) {
  if (!atPriorityTwoOrThree(doc)) return found;
  const bool metaData = nodeIs(node, TagId::Meta) && node->attributes && examineMeta(doc, node);
  if (metaData)
    found = true;
  else if (!found && isMetadataElement(doc, node))
    found = true;
  if (nodeIs(node, TagId::Link)) {
    const NodeAttribute* rel = findAttribute(node, AttributeId::Rel);
    if (rel && rel->value && findSubstringNoCase(rel->value, "stylesheet"))
      reportAccess(doc, node, AccessCode::MetadataMissingLink);
    found = true;
  }
  for (Node* child = node->firstChild; child; child = child->next)
    found = accessMetadata(doc, child, found);
  return found;
}

void accessHeadMetadata(Document* doc, Node* head) {
  if (!accessMetadata(doc, head, false) && atPriorityTwoOrThree(doc))
    reportAccess(doc, head, AccessCode::MetadataMissing);
}

}  // namespace quarv
