// Document-wide fix-ups after the DOCTYPE is settled: name and id on
// anchor-like elements, the XHTML namespace on html, and lang with
// xml:lang. What a version allows is read from the element's attribute list.
#include "base/ascii.h"
#include "base/string_helpers.h"
#include "cleaner/cleaner.h"
#include "cleaner/node_edits.h"
#include "dictionaries/attribute_dictionary.h"
#include "document/document.h"
#include "lexer/node_ops.h"
#include "reporting/messages.h"

namespace quarv {
namespace {

constexpr const char* kXhtmlNamespace = "http://www.w3.org/1999/xhtml";

bool isHtml5(const Document* doc) {
  return doc->lexer && doc->lexer->isHtml5;
}

bool isAnchorLike(const Document* doc, const Node* node) {
  // HTML5: name on form, iframe, img and map is no anchor.
  if (isHtml5(doc)) return nodeIs(node, TagId::A);
  for (TagId id :
       {TagId::A, TagId::Applet, TagId::Form, TagId::Frame, TagId::Iframe, TagId::Img, TagId::Map})
    if (nodeIs(node, id)) return true;
  return false;
}

bool allowedInChosenVersion(const Document* doc, const Node* element, AttributeId id) {
  // HTML5: id, lang and xml:lang are global attributes.
  if (isHtml5(doc) && element->tagDef && element->tagDef->id != TagId::Unknown &&
      (id == AttributeId::Id || id == AttributeId::Lang || id == AttributeId::XmlLang))
    return true;
  return (attributeVersionsById(element, id) & doc->lexer->apparentVersion) != 0;
}

// An ASCII letter, then letters, digits and the characters of "-.:_".
bool isValidNameToken(const char* text) {
  if (!text || !isAsciiLetter(static_cast<unsigned char>(text[0]))) return false;
  for (const char* at = text + 1; *at; ++at) {
    const auto c = static_cast<unsigned char>(*at);
    if (!isAsciiLetter(c) && !(c >= '0' && c <= '9') && c != '-' && c != '.' && c != ':' &&
        c != '_')
      return false;
  }
  return true;
}

bool isValidHtml5Id(const char* text) {
  if (!text || !*text) return false;
  for (const char* at = text; *at; ++at)
    if (*at == ' ' || *at == '\t' || *at == '\n' || *at == '\r' || *at == '\f') return false;
  return true;
}

bool isTakenByOther(Document* doc, const Node* node, const char* value) {
  const Anchor* anchor = findAnchor(&doc->attributeDictionary, value);
  return anchor && anchor->node != node;
}

bool sameValues(const char* a, const char* b) {
  return a && b && compareStrings(a, b) == 0;
}

void fixAnchor(Document* doc, Node* node, bool wantName, bool wantId) {
  NodeAttribute* name = findAttribute(node, AttributeId::Name);
  NodeAttribute* id = findAttribute(node, AttributeId::Id);
  if (id && !name) {
    // A valueless id has nothing to copy.
    // name is obsolete on a in HTML5: it is never added.
    if (wantName && id->value && !isHtml5(doc) &&
        allowedInChosenVersion(doc, node, AttributeId::Name))
      setAttribute(doc, node, "name", id->value);
    if (!wantId) removeAttribute(doc, node, id);
  } else if (id && name) {
    if (!sameValues(id->value, name->value) && (id->value || name->value))
      reportAttributeProblem(&doc->reporter, node, name, MessageCode::IdNameMismatch);
    if (!wantId) removeAttribute(doc, node, id);
  } else if (name) {
    if (isHtml5(doc)) {
      // Any value without white space is an id, unless another anchor has it.
      if (wantId && isValidHtml5Id(name->value) && !isTakenByOther(doc, node, name->value))
        setAttribute(doc, node, "id", name->value);
    } else if (wantId && allowedInChosenVersion(doc, node, AttributeId::Id)) {
      if (isValidNameToken(name->value))
        setAttribute(doc, node, "id", name->value);
      else
        reportAttributeProblem(&doc->reporter, node, name, MessageCode::CannotCopyNameToId);
    }
    if (!wantName) removeAttribute(doc, node, name);
  }
  if (!findAttribute(node, AttributeId::Name) && !findAttribute(node, AttributeId::Id))
    removeAnchor(&doc->attributeDictionary, node);
}

void fixAnchorsFrom(Document* doc, Node* node, bool wantName, bool wantId) {
  for (; node; node = node->next) {
    if (isAnchorLike(doc, node)) fixAnchor(doc, node, wantName, wantId);
    if (node->firstChild) fixAnchorsFrom(doc, node->firstChild, wantName, wantId);
  }
}

void fixElementLanguage(Document* doc, Node* node, bool wantXmlLang, bool wantLang) {
  NodeAttribute* lang = findAttribute(node, AttributeId::Lang);
  NodeAttribute* xmlLang = findAttribute(node, AttributeId::XmlLang);
  // A valueless attribute has nothing to copy.
  if (lang) {
    if (!xmlLang && wantXmlLang && lang->value &&
        allowedInChosenVersion(doc, node, AttributeId::XmlLang))
      xmlLang = setAttribute(doc, node, "xml:lang", lang->value);
    if (!wantLang) removeAttribute(doc, node, lang);
  } else if (xmlLang && wantLang && xmlLang->value &&
             allowedInChosenVersion(doc, node, AttributeId::Lang)) {
    setAttribute(doc, node, "lang", xmlLang->value);
  }
  if (xmlLang && !wantXmlLang) removeAttribute(doc, node, xmlLang);
}

void fixLanguageFrom(Document* doc, Node* node, bool wantXmlLang, bool wantLang) {
  for (; node; node = node->next) {
    if (nodeIsElement(node)) fixElementLanguage(doc, node, wantXmlLang, wantLang);
    if (node->firstChild) fixLanguageFrom(doc, node->firstChild, wantXmlLang, wantLang);
  }
}

}  // namespace

void fixAnchors(Document* doc, bool wantName, bool wantId) {
  if (doc && doc->lexer) fixAnchorsFrom(doc, doc->tree.root.firstChild, wantName, wantId);
}

void fixXmlns(Document* doc, bool wantNamespace) {
  if (!doc) return;
  Node* html = findHtml(&doc->tree.root);
  if (!html) return;
  NodeAttribute* xmlns = findAttribute(html, AttributeId::Xmlns);
  if (!wantNamespace) {
    if (xmlns) removeAttribute(doc, html, xmlns);
    return;
  }
  if (xmlns && xmlns->value && compareStringsNoCase(xmlns->value, kXhtmlNamespace) == 0) return;
  setAttribute(doc, html, "xmlns", kXhtmlNamespace);
}

void fixLanguage(Document* doc, bool wantXmlLang, bool wantLang) {
  if (doc && doc->lexer) fixLanguageFrom(doc, doc->tree.root.firstChild, wantXmlLang, wantLang);
}

}  // namespace quarv
