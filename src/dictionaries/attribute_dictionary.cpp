#include "dictionaries/attribute_dictionary.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <iterator>
#include <vector>

#include "base/ascii.h"
#include "dictionaries/attribute_lists.h"
#include "dictionaries/attribute_rows.h"
#include "dictionaries/html5_attributes.h"
#include "dictionaries/tag_def.h"
#include "dictionaries/tag_hash.h"
#include "tree/node.h"

namespace quarv {

namespace {

// The table's names in byte order, sorted at compile time, so that a name
// the table lacks (every attribute of a made-up element, say) costs a binary
// search, not a scan. Names are unique, so the entry found is the one a scan
// would find.
constexpr auto kByName = [] {
  std::array<const AttributeDef*, std::size(kAttributeRows)> entries{};
  for (std::size_t i = 0; i < entries.size(); ++i) entries[i] = &kAttributeRows[i];
  std::ranges::sort(entries, [](const AttributeDef* a, const AttributeDef* b) {
    return std::string_view(a->name) < std::string_view(b->name);
  });
  return entries;
}();

const AttributeDef* scanTable(const char* name) {
  const auto found = std::ranges::lower_bound(
      kByName, name, [](const char* a, const char* b) { return std::strcmp(a, b) < 0; },
      &AttributeDef::name);
  return found != kByName.end() && std::strcmp((*found)->name, name) == 0 ? *found : nullptr;
}

std::string lowerCaseCopy(const char* text) {
  std::string copy = text ? text : "";
  std::ranges::transform(copy, copy.begin(), [](char c) { return char(toLowerAscii(c)); });
  return copy;
}

// What a look-up in the element's list gives: whether there is a list,
// whether it pairs the id with versions, and those versions. Built-in
// elements find their list by id and read it as a row; a list given with the
// entry is scanned.
struct ListedVersions {
  bool hasList = false;
  bool found = false;
  VersionMask versions = 0;
};

ListedVersions listedVersions(const Node* element, AttributeId id) {
  if (!element || !element->tagDef) return {};
  const TagDef* tag = element->tagDef;
  if (tag->attributeVersions) {
    for (const AttributeVersion* pair = tag->attributeVersions; pair->id != AttributeId::Unknown;
         ++pair) {
      if (pair->id == id) return {true, true, pair->versions};
    }
    return {true, false, 0};
  }
  const uint16_t* row = versionRowFor(uint32_t(tag->id));
  if (!row) return {};
  const VersionMask versions = std::size_t(id) < kAttributeCount ? row[std::size_t(id)] : 0u;
  return {true, versions != 0, versions};
}

}  // namespace

void initAttributeDictionary(AttributeDictionary* dictionary) {
  if (dictionary) *dictionary = AttributeDictionary{};
}

void freeAttributeDictionary(AttributeDictionary* dictionary) {
  if (dictionary) *dictionary = AttributeDictionary{};
}

const AttributeDef* lookupAttribute(AttributeDictionary* dictionary, const char* name) {
  if (!name) return nullptr;
  if (!dictionary) return scanTable(name);
  const bool html5 = dictionary->html5;
  if (dictionary->cacheIsHtml5 != html5) {  // an entry of one mode is never given in the other
    for (auto& cached : dictionary->cache) cached.clear();
    dictionary->cacheIsHtml5 = html5;
  }
  auto& bucket = dictionary->cache[tagNameHash(name) % kAttributeCacheBuckets];
  for (const AttributeDef* def : bucket) {
    if (std::strcmp(def->name, name) == 0) return def;
  }
  const AttributeDef* def = scanTable(name);
  if (!def && html5) def = findHtml5Attribute(name);
  if (def) bucket.push_back(def);
  return def;
}

const AttributeDef* lookupAttributeOf(AttributeDictionary* dictionary,
                                      const NodeAttribute* attribute) {
  if (!attribute || !attribute->name) return nullptr;
  const AttributeDef* def = attribute->attrDef;
  // Names are unique in each table, and the mode's entries are found only
  // in the mode, for names the table lacks.
  if (def && attribute->name == def->name &&
      (std::size_t(def->id) < kAttributeCount || (dictionary && dictionary->html5)))
    return def;
  return lookupAttribute(dictionary, attribute->name);
}

void addAnchor(AttributeDictionary* dictionary, const char* name, Node* node) {
  if (!dictionary || !name) return;
  Anchor& anchor = dictionary->anchors.emplace_back();
  anchor.node = node;
  anchor.name = dictionary->html5 ? std::string(name) : lowerCaseCopy(name);
  anchor.self = std::prev(dictionary->anchors.end());
  AnchorChain& ofName = dictionary->anchorsByName[anchor.name];
  anchor.prevOfName = ofName.last;
  (ofName.last ? ofName.last->nextOfName : ofName.first) = &anchor;
  ofName.last = &anchor;
  AnchorChain& ofNode = dictionary->anchorsByNode[node];
  (ofNode.last ? ofNode.last->nextOfNode : ofNode.first) = &anchor;
  ofNode.last = &anchor;
}

const Anchor* findAnchor(AttributeDictionary* dictionary, const char* name) {
  if (!dictionary || !name) return nullptr;
  const auto found =
      dictionary->anchorsByName.find(dictionary->html5 ? std::string(name) : lowerCaseCopy(name));
  return found == dictionary->anchorsByName.end() ? nullptr : found->second.first;
}

void removeAnchor(AttributeDictionary* dictionary, Node* node) {
  if (!dictionary) return;
  const auto ofNode = dictionary->anchorsByNode.find(node);
  if (ofNode == dictionary->anchorsByNode.end()) return;
  Anchor* anchor = ofNode->second.first;
  if (!(ofNode->second.first = anchor->nextOfNode)) dictionary->anchorsByNode.erase(ofNode);
  const auto ofName = dictionary->anchorsByName.find(anchor->name);
  AnchorChain& chain = ofName->second;
  (anchor->prevOfName ? anchor->prevOfName->nextOfName : chain.first) = anchor->nextOfName;
  (anchor->nextOfName ? anchor->nextOfName->prevOfName : chain.last) = anchor->prevOfName;
  if (!chain.first) dictionary->anchorsByName.erase(ofName);
  dictionary->anchors.erase(anchor->self);
}

void freeAnchors(AttributeDictionary* dictionary) {
  if (!dictionary) return;
  dictionary->anchors.clear();
  dictionary->anchorsByName.clear();
  dictionary->anchorsByNode.clear();
}

bool isUrlAttribute(AttributeDictionary* dictionary, const char* name) {
  const AttributeDef* def = lookupAttribute(dictionary, name);
  return def && def->checker == AttributeChecker::Uri;
}

bool isScriptAttribute(AttributeDictionary* dictionary, const char* name) {
  const AttributeDef* def = lookupAttribute(dictionary, name);
  return def && def->checker == AttributeChecker::ScriptAttribute;
}

bool isBoolAttribute(const NodeAttribute* attribute) {
  return attribute && attribute->attrDef && attribute->attrDef->checker == AttributeChecker::Bool;
}

bool isEventAttribute(const NodeAttribute* attribute) {
  if (!attribute || !attribute->attrDef) return false;
  const AttributeId id = attribute->attrDef->id;
  return id >= kFirstEventAttribute && id <= kLastEventAttribute;
}

VersionMask attributeVersionsOn(const NodeAttribute* attribute, const Node* element) {
  if (!attribute || !attribute->attrDef) return 0;
  const AttributeDef* def = attribute->attrDef;
  const ListedVersions listed = listedVersions(element, def->id);
  if (!listed.hasList) return def->versions;
  if (listed.found) return listed.versions;
  // A standard attribute on an element that does not take it belongs to no
  // version; a proprietary or XML one keeps its own.
  return (def->versions & VersionBit::AllHtmlVersions) ? 0 : def->versions;
}

VersionMask attributeVersionsById(const Node* element, AttributeId id) {
  return listedVersions(element, id).versions;
}

}  // namespace quarv
