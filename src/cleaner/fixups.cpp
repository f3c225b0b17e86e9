// Document-wide fix-ups after the DOCTYPE is settled: name and id on
// anchor-like elements, the XHTML namespace on html, and lang with
// xml:lang. What a version allows is read from the element's attribute list.
#include "base/ascii.h"
#include "base/reporter.h"
#include "base/string_helpers.h"
#include "cleaner/cleaner.h"
#include "cleaner/cleaner_context.h"
#include "cleaner/node_edits.h"
#include "config/option_store.h"
#include "dictionaries/attribute_dictionary.h"
#include "lexer/node_ops.h"

namespace quarv {
namespace {

constexpr const char* kXhtmlNamespace = "http://www.w3.org/1999/xhtml";

bool isHtml5(const Cleaner* cleaner) {
  return cleaner->lexer && cleaner->lexer->isHtml5;
}

bool isAnchorLike(const Cleaner* cleaner, const Node* node) {
  if (!node->tagDef) return false;
  const TagId id = node->tagDef->id;
  // HTML5: name on form, iframe, img and map is no anchor.
  if (isHtml5(cleaner)) return id == TagId::A;
  switch (id) {
    case TagId::A:
    case TagId::Applet:
    case TagId::Form:
    case TagId::Frame:
    case TagId::Iframe:
    case TagId::Img:
    case TagId::Map:
      return true;
    default:
      return false;
  }
}

bool allowedInChosenVersion(const Cleaner* cleaner, const Node* element, AttributeId id) {
  // HTML5: id, lang and xml:lang are global attributes.
  if (isHtml5(cleaner) && element->tagDef && element->tagDef->id != TagId::Unknown &&
      (id == AttributeId::Id || id == AttributeId::Lang || id == AttributeId::XmlLang))
    return true;
  return (attributeVersionsById(element, id) & cleaner->lexer->apparentVersion) != 0;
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

bool isTakenByOther(Cleaner* cleaner, const Node* node, const char* value) {
  const Anchor* anchor = findAnchor(cleaner->attributes, value);
  return anchor && anchor->node != node;
}

bool sameValues(const char* a, const char* b) {
  return a && b && compareStrings(a, b) == 0;
}

void fixAnchor(Cleaner* cleaner, Node* node, bool wantName, bool wantId) {
  NodeAttribute* name = findAttribute(node, AttributeId::Name);
  NodeAttribute* id = findAttribute(node, AttributeId::Id);
  if (id && !name) {
    // A valueless id has nothing to copy.
    // name is obsolete on a in HTML5: it is never added.
    if (wantName && id->value && !isHtml5(cleaner) &&
        allowedInChosenVersion(cleaner, node, AttributeId::Name))
      setAttribute(cleaner->lexer, node, "name", id->value);
    if (!wantId) removeAttribute(cleaner->lexer, node, id);
  } else if (id && name) {
    if (!sameValues(id->value, name->value) && (id->value || name->value))
      reportAttributeProblem(cleaner->reporter, node, name, MessageCode::IdNameMismatch);
    if (!wantId) removeAttribute(cleaner->lexer, node, id);
  } else if (name) {
    if (isHtml5(cleaner)) {
      // Any value without white space is an id, unless another anchor has it.
      if (wantId && isValidHtml5Id(name->value) && !isTakenByOther(cleaner, node, name->value))
        setAttribute(cleaner->lexer, node, "id", name->value);
    } else if (wantId && allowedInChosenVersion(cleaner, node, AttributeId::Id)) {
      if (isValidNameToken(name->value))
        setAttribute(cleaner->lexer, node, "id", name->value);
      else
        reportAttributeProblem(cleaner->reporter, node, name, MessageCode::CannotCopyNameToId);
    }
    if (!wantName) removeAttribute(cleaner->lexer, node, name);
  }
  if (!findAttribute(node, AttributeId::Name) && !findAttribute(node, AttributeId::Id))
    removeAnchor(cleaner->attributes, node);
}

void fixAnchorsFrom(Cleaner* cleaner, Node* node, bool wantName, bool wantId) {
  for (; node; node = node->next) {
    if (isAnchorLike(cleaner, node)) fixAnchor(cleaner, node, wantName, wantId);
    if (node->firstChild) fixAnchorsFrom(cleaner, node->firstChild, wantName, wantId);
  }
}

void fixElementLanguage(Cleaner* cleaner, Node* node, bool wantXmlLang, bool wantLang) {
  // The first of each, found in one pass over the attributes.
  NodeAttribute* lang = nullptr;
  NodeAttribute* xmlLang = nullptr;
  for (NodeAttribute* attribute = node->attributes; attribute; attribute = attribute->next) {
    if (!attribute->attrDef) continue;
    const AttributeId id = attribute->attrDef->id;
    if (id == AttributeId::Lang && !lang)
      lang = attribute;
    else if (id == AttributeId::XmlLang && !xmlLang)
      xmlLang = attribute;
  }
  if (!lang && !xmlLang) return;
  // A valueless attribute has nothing to copy.
  if (lang) {
    if (!xmlLang && wantXmlLang && lang->value &&
        allowedInChosenVersion(cleaner, node, AttributeId::XmlLang))
      xmlLang = setAttribute(cleaner->lexer, node, "xml:lang", lang->value);
    if (!wantLang) removeAttribute(cleaner->lexer, node, lang);
  } else if (xmlLang && wantLang && xmlLang->value &&
             allowedInChosenVersion(cleaner, node, AttributeId::Lang)) {
    setAttribute(cleaner->lexer, node, "lang", xmlLang->value);
  }
  if (xmlLang && !wantXmlLang) removeAttribute(cleaner->lexer, node, xmlLang);
}

void fixLanguageFrom(Cleaner* cleaner, Node* node, bool wantXmlLang, bool wantLang) {
  for (; node; node = node->next) {
    if (nodeIsElement(node)) fixElementLanguage(cleaner, node, wantXmlLang, wantLang);
    if (node->firstChild) fixLanguageFrom(cleaner, node->firstChild, wantXmlLang, wantLang);
  }
}

}  // namespace

void fixAnchors(Cleaner* cleaner, bool wantName, bool wantId) {
  if (cleaner && cleaner->lexer)
    fixAnchorsFrom(cleaner, cleaner->tree->root.firstChild, wantName, wantId);
}

void fixAnchorsAndLanguage(Cleaner* cleaner, const AnchorAndLanguageWants& wants) {
  if (!cleaner || !cleaner->lexer) return;
  // Both fix-ups change only the attributes of the element they stand on,
  // and only the anchor one reports or reads the anchors, so one walk that
  // does both on each element in turn leaves what the two walks would.
  // Without recursion: the tree may be very deep.
  const Node* top = &cleaner->tree->root;
  Node* node = top->firstChild;
  while (node) {
    if (isAnchorLike(cleaner, node)) fixAnchor(cleaner, node, wants.name, wants.id);
    if (node->attributes && nodeIsElement(node))
      fixElementLanguage(cleaner, node, wants.xmlLang, wants.lang);
    if (node->firstChild) {
      node = node->firstChild;
      continue;
    }
    while (node != top && !node->next) node = node->parent;
    node = node == top ? nullptr : node->next;
  }
}

void fixXmlns(Cleaner* cleaner, bool wantNamespace) {
  if (!cleaner) return;
  Node* html = findHtml(&cleaner->tree->root);
  if (!html) return;
  NodeAttribute* xmlns = findAttribute(html, AttributeId::Xmlns);
  if (!wantNamespace) {
    if (xmlns) removeAttribute(cleaner->lexer, html, xmlns);
    return;
  }
  if (xmlns && xmlns->value && compareStringsNoCase(xmlns->value, kXhtmlNamespace) == 0) return;
  setAttribute(cleaner->lexer, html, "xmlns", kXhtmlNamespace);
}

void fixLanguage(Cleaner* cleaner, bool wantXmlLang, bool wantLang) {
  if (cleaner && cleaner->lexer)
    fixLanguageFrom(cleaner, cleaner->tree->root.firstChild, wantXmlLang, wantLang);
}

}  // namespace quarv
