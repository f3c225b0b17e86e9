// Per-document attribute dictionary state and the lookups over the attribute
// table: the name cache, the anchors (id and name values) defined so far,
// the questions the scanner and printer ask about an attribute, and the
// versions an attribute allows on an element. The value checks themselves
// run with the tokenizer (lexer/attribute_checks.h).
#pragma once

#include <array>
#include <cstdint>
#include <list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "dictionaries/attribute_table.h"
#include "dictionaries/versions.h"

namespace quarv {

struct Node;
struct NodeAttribute;

inline constexpr uint32_t kAttributeCacheBuckets = 178;

// An id or name value and the element that defines it. Each anchor is also
// linked into the chain of its name and the chain of its node, both in
// definition order, so that finding and removing one costs O(1).
struct Anchor {
  Node* node = nullptr;
  std::string name;  // lower case outside HTML5 mode
  Anchor* prevOfName = nullptr;
  Anchor* nextOfName = nullptr;
  Anchor* nextOfNode = nullptr;
  std::list<Anchor>::iterator self;
};

// First and last anchor of a chain.
struct AnchorChain {
  Anchor* first = nullptr;
  Anchor* last = nullptr;
};

struct AttributeDictionary {
  // Entries found so far, in buckets chosen by the tag name hash. Misses are
  // not cached.
  std::array<std::vector<const AttributeDef*>, kAttributeCacheBuckets> cache;
  // In definition order; a list so that found anchors stay put.
  std::list<Anchor> anchors;
  // The anchors of each name and of each node.
  std::unordered_map<std::string, AnchorChain> anchorsByName;
  std::unordered_map<const Node*, AnchorChain> anchorsByNode;
  bool cacheIsHtml5 = false;  // the mode whose entries the cache holds
  bool html5 = false;         // lookups follow HTML5 mode: names keep their case
};

void initAttributeDictionary(AttributeDictionary* dictionary);
void freeAttributeDictionary(AttributeDictionary* dictionary);

// The entry named exactly `name` (case-sensitive), or null.
const AttributeDef* lookupAttribute(AttributeDictionary* dictionary, const char* name);
// The entry lookupAttribute gives for the attribute's name. An attribute
// whose name is spelt by its entry already has it: no look-up.
const AttributeDef* lookupAttributeOf(AttributeDictionary* dictionary,
                                      const NodeAttribute* attribute);

// Anchors. Names are compared in lower case, except in HTML5 mode, whose
// ids are case-sensitive.
void addAnchor(AttributeDictionary* dictionary, const char* name, Node* node);
// The first anchor of that name, or null. Valid until the anchor is removed.
const Anchor* findAnchor(AttributeDictionary* dictionary, const char* name);
// Removes the first anchor defined by the node, if any.
void removeAnchor(AttributeDictionary* dictionary, Node* node);
// Forgets the anchors of the previous document.
void freeAnchors(AttributeDictionary* dictionary);

// Whether the named attribute's values are URIs (checked by checkUri) /
// scripts.
bool isUrlAttribute(AttributeDictionary* dictionary, const char* name);
bool isScriptAttribute(AttributeDictionary* dictionary, const char* name);
// Whether the attribute is a boolean one / an event handler.
bool isBoolAttribute(const NodeAttribute* attribute);
bool isEventAttribute(const NodeAttribute* attribute);

// The versions in which the element takes the attribute: 0 for an attribute
// the dictionary lacks; the attribute's own versions when the element has no
// attribute list; otherwise the list's versions for it, and when the list
// lacks it, 0 for a standard attribute or the attribute's own versions for a
// purely proprietary or XML one.
VersionMask attributeVersionsOn(const NodeAttribute* attribute, const Node* element);
// The versions the element's list pairs with the id; 0 when absent.
VersionMask attributeVersionsById(const Node* element, AttributeId id);

}  // namespace quarv
