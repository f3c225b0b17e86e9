// Attributes in HTML5 mode: the entries the mode adds to the attribute
// table, and the rule that tells known, obsolete and proprietary attributes
// of an HTML element apart.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "dictionaries/attribute_table.h"

namespace quarv {

struct Node;
struct NodeAttribute;

// The entries found only in the mode, with ids from kAttributeCount on;
// every attribute id is below kAnyModeAttributeCount.
inline constexpr std::size_t kHtml5AttributeCount = 86;
inline constexpr std::size_t kAnyModeAttributeCount = kAttributeCount + kHtml5AttributeCount;
// The mode's entry named exactly `name`, or null.
const AttributeDef* findHtml5Attribute(const char* name);
// Those entries, in id order.
std::span<const AttributeDef> html5AttributeTable();

// A global attribute of HTML5: one of the fixed names, or a data-, aria- or
// event-handler name.
bool isHtml5GlobalAttribute(std::string_view name);
// The same for an attribute; one spelt as its dictionary entry is answered by
// the entry's id.
bool isHtml5GlobalAttribute(const NodeAttribute* attribute);
// The element's HTML5 list holds the name.
bool isHtml5ElementAttribute(const Node* element, std::string_view name);

// How the mode judges an attribute of an element.
enum class Html5AttributeKind { Known, Obsolete, Proprietary };
Html5AttributeKind classifyHtml5Attribute(const Node* element, const NodeAttribute* attribute);

}  // namespace quarv
