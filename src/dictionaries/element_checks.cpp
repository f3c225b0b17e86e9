/*
 * Walks a node tree and runs an attribute check on each element: the one its tag definition names,
 * or the generic one. The specific checks also pass the whole attribute list through
 * checkAttribute, then deal with what a single attribute cannot show, such as a required one that
 * is absent. Some only report the gap, while others add a default and report the insertion.
 * Several record which attributes are present before that pass, because it may remove some, and
 * the order of those steps matters.
 */
#include "dictionaries/element_checks.h"

#include <string_view>
#include <vector>

#include "base/advice_bits.h"
#include "base/string_helpers.h"
#include "dictionaries/attribute_checks.h"
#include "dictionaries/attribute_dictionary.h"
#include "dictionaries/tag_def.h"
#include "document/document.h"
#include "lexer/node_ops.h"
#include "reporting/messages.h"

namespace quarv {
namespace {

// The length of "javascript", the longest prefix checkScript tests: "JavaScript1.2" is cut to
// "JavaScript" and still matches.
constexpr std::size_t kLanguagePrefix = 10;

// Each attribute in turn; the successor is taken first, as a check may
// remove the attribute it checks.
void checkAll(Document* doc, Node* node) {
  for (NodeAttribute* attribute = node->attributes; attribute;) {
    NodeAttribute* next = attribute->next;
    checkAttribute(doc, node, attribute);
    attribute = next;
  }
}

bool has(const Node* node, AttributeId id) {
  return findAttribute(node, id) != nullptr;
}

// HTML5 makes type, summary and action optional or obsolete.
bool html5(const Document* doc) {
  return doc->lexer && doc->lexer->isHtml5;
}

// The advice on alt, summary and image maps below is given only at level 0; any other level
// silences it here.
bool accessibilityOff(const Document* doc) {
  return getOptionInt(doc, OptionId::AccessibilityCheck) == 0;
}

void reportLacks(Document* doc, Node* node, const char* name) {
  reportMissingAttribute(doc, node, name);
}

void reportInserted(Document* doc, Node* node, NodeAttribute* attribute) {
  reportAttributeProblem(doc, node, attribute, MessageCode::InsertingAttribute);
}

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && equalsNoCase(text.substr(0, prefix.size()), prefix);
}

}  // namespace

void checkGenericElement(Document* doc, Node* node) {
  checkAll(doc, node);
}

// Covers the node, its later siblings and all their descendants in document order. The explicit
// stack keeps deeply nested documents from exhausting the call stack.
void checkAttributes(Document* doc, Node* node) {
  std::vector<Node*> pending;
  if (node) pending.push_back(node);
  while (!pending.empty()) {
    Node* current = pending.back();
    pending.pop_back();
    // Read before the check runs, so the walk still has its successor if the check changes the
    // node's links.
    Node* next = current->next;
    if (nodeIsElement(current)) {
      if (current->tagDef && current->tagDef->check)
        current->tagDef->check(doc, current);
      else
        checkGenericElement(doc, current);
    }
    // The sibling goes in first so that the child, pushed last, is popped first and the whole
    // subtree is done before the sibling.
    if (next) pending.push_back(next);
    if (current->firstChild) pending.push_back(current->firstChild);
  }
}

void checkHtml(Document* doc, Node* node) {
  checkAll(doc, node);
}

void checkImg(Document* doc, Node* node) {
  // Taken before checkAll, so an attribute that was written but then removed by its check is not
  // reported as missing too.
  const bool hasAlt = has(node, AttributeId::Alt);
  const bool hasSrc = has(node, AttributeId::Src);
  const bool hasUsemap = has(node, AttributeId::Usemap);
  const bool hasIsmap = has(node, AttributeId::Ismap);
  const bool hasDatafld = has(node, AttributeId::Datafld);
  checkAll(doc, node);
  if (!hasAlt) {
    if (accessibilityOff(doc)) {
      doc->accessAdvice |= AccessAdviceBit::ImageLacksAlt;
      reportLacks(doc, node, "alt");
    }
    // Applies at every accessibility level; without a configured text no alt is added.
    if (const char* altText = getOptionString(doc, OptionId::AltText))
      addAttribute(doc, node, "alt", altText);
  }
  // An image bound to data through datafld needs no src.
  if (!hasSrc && !hasDatafld) reportLacks(doc, node, "src");
  if (accessibilityOff(doc) && hasIsmap && !hasUsemap) {
    reportAttributeProblem(doc, node, nullptr, MessageCode::MissingImageMap);
    doc->accessAdvice |= AccessAdviceBit::ServerSideImageMap;
  }
}

void checkArea(Document* doc, Node* node) {
  const bool hasAlt = has(node, AttributeId::Alt);
  // A nohref area has deliberately no target, so it counts as having its href settled.
  const bool hasHref = has(node, AttributeId::Href) || has(node, AttributeId::Nohref);
  checkAll(doc, node);
  if (!hasAlt && accessibilityOff(doc)) {
    doc->accessAdvice |= AccessAdviceBit::AreaLacksAlt;
    reportLacks(doc, node, "alt");
  }
  if (!hasHref) reportLacks(doc, node, "href");
}

void checkTable(Document* doc, Node* node) {
  const bool hasSummary = has(node, AttributeId::Summary);
  checkAll(doc, node);
  if (!hasSummary && accessibilityOff(doc) && !html5(doc)) {
    doc->accessAdvice |= AccessAdviceBit::TableLacksSummary;
    reportLacks(doc, node, "summary");
  }
  // XML has no attributes without a value, so a bare border is written as border="1". An existing
  // value, even an empty one, stays.
  if (getOptionBool(doc, OptionId::OutputXml)) {
    NodeAttribute* border = findAttribute(node, AttributeId::Border);
    if (border && !border->value) border->value = copyDocumentString(doc, "1");
  }
}

void checkCaption(Document* doc, Node* node) {
  checkAll(doc, node);
  NodeAttribute* align = findAttribute(node, AttributeId::Align);
  if (!align || !align->value) return;
  const std::string_view value = align->value;
  if (equalsNoCase(value, "left") || equalsNoCase(value, "right"))
    constrainVersions(doc, VersionBit::TransitionalVersions);
  else if (equalsNoCase(value, "top") || equalsNoCase(value, "bottom"))
    constrainVersions(doc, ~VersionMask(VersionBit::Html20 | VersionBit::Html32));
  else
    reportAttributeProblem(doc, node, align, MessageCode::BadAttributeValue);
}

void checkScript(Document* doc, Node* node) {
  checkAll(doc, node);
  // Looked up after checkAll, so a type removed by its check counts as absent. A type without a
  // value still counts as present.
  if (has(node, AttributeId::Type) || html5(doc)) return;  // HTML5: no type is JavaScript
  const NodeAttribute* language = findAttribute(node, AttributeId::Language);
  std::string_view prefix;
  if (language && language->value)
    prefix = std::string_view(language->value).substr(0, kLanguagePrefix);
  // Stays null when the language is unrecognised or has no value; the missing type is then
  // reported instead of guessed.
  NodeAttribute* type = nullptr;
  if (!language || startsWithNoCase(prefix, "javascript") || startsWithNoCase(prefix, "jscript"))
    type = addAttribute(doc, node, "type", "text/javascript");
  else if (language->value && equalsNoCase(language->value, "vbscript"))
    type = addAttribute(doc, node, "type", "text/vbscript");
  if (type)
    reportInserted(doc, node, type);
  else
    reportLacks(doc, node, "type");
}

void checkStyle(Document* doc, Node* node) {
  NodeAttribute* type = findAttribute(node, AttributeId::Type);
  checkAll(doc, node);
  // Unlike in checkScript, a type that is present but empty is not enough; it is filled in place,
  // so no second type attribute appears.
  if ((type && type->value && *type->value) || html5(doc)) return;
  if (type)
    type->value = copyDocumentString(doc, "text/css");
  else
    type = addAttribute(doc, node, "type", "text/css");
  reportInserted(doc, node, type);
}

void checkLink(Document* doc, Node* node) {
  const NodeAttribute* rel = findAttribute(node, AttributeId::Rel);
  checkAll(doc, node);
  if (html5(doc)) return;
  // The whole value must match, so rel="alternate stylesheet" gets no type.
  if (rel && rel->value && equalsNoCase(rel->value, "stylesheet") && !has(node, AttributeId::Type))
    reportInserted(doc, node, addAttribute(doc, node, "type", "text/css"));
}

void checkForm(Document* doc, Node* node) {
  const bool hasAction = has(node, AttributeId::Action);
  checkAll(doc, node);
  if (!hasAction && !html5(doc)) reportLacks(doc, node, "action");
}

void checkMeta(Document* doc, Node* node) {
  // Like needsContent below, this is settled before checkAll can remove attributes. itemprop is
  // searched by name because it has no AttributeId.
  const bool hasContent = has(node, AttributeId::Content);
  // HTML5: <meta charset> is complete; only named metadata needs content.
  const bool needsContent = !html5(doc) || has(node, AttributeId::Name) ||
                            has(node, AttributeId::HttpEquiv) ||
                            findAttributeByName(node, "itemprop");
  checkAll(doc, node);
  if (!hasContent && needsContent) reportLacks(doc, node, "content");
}

}  // namespace quarv
