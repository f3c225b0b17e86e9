// The tag table of HTML5 mode: every built-in element, with the entries the
// mode changes, followed by the elements only the mode knows; and the names
// the mode classifies (custom elements, void elements).
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "dictionaries/tag_def.h"
#include "tree/node.h"

namespace quarv {

// The mode's entry with that id, or null.
const TagDef* lookupHtml5TagById(TagId id);
// The mode's entry named exactly `name`, whose tagNameHash is `hash`, or null.
const TagDef* findHtml5Tag(const char* name, uint32_t hash);
// The entry every element below an svg or math root gets.
const TagDef* foreignTagDef();

// A name browsers accept as a custom element: a lower-case ASCII letter
// first, a "-" somewhere, and none of the reserved hyphenated SVG/MathML
// names.
bool isValidCustomElementName(std::string_view name);
// area, base, br, col, embed, hr, img, input, link, meta, source, track, wbr.
bool isHtmlVoidElementName(std::string_view name);

// Kinds of the mode's entries.
inline bool isHtml5Conforming(const TagDef* def) {
  return def && def->id != TagId::Unknown && (def->versions & VersionBit::Html5) != 0;
}
inline bool isHtml5Obsolete(const TagDef* def) {
  return def && def->id != TagId::Unknown && (def->versions & VersionBit::AllHtmlVersions) != 0 &&
         (def->versions & VersionBit::Html5) == 0;
}
// One of the elements the mode adds (article to video).
inline bool isHtml5NewElement(const TagDef* def) {
  return def && uint32_t(def->id) > kBuiltinTagCount;
}

// An svg or math root (those ids exist only in the mode's table).
inline bool isForeignRoot(const Node* node) {
  return node && node->tagDef &&
         (node->tagDef->id == TagId::Svg || node->tagDef->id == TagId::Math);
}
// An element below a foreign root.
inline bool isForeignElement(const Node* node) {
  return node && node->tagDef == foreignTagDef();
}
// A custom element's entry: no id, the mode's version, and a name of its own.
inline bool isCustomElement(const Node* node) {
  return node && node->tagDef && node->tagDef->id == TagId::Unknown &&
         node->tagDef->versions == VersionBit::Html5 && node->tagDef->name;
}

}  // namespace quarv
