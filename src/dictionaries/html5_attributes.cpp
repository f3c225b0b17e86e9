/*
 * Holds the attribute entries HTML5 mode adds and judges whether an attribute is known, obsolete
 * or proprietary on its element. The rules are kept as text: fixed global names, name patterns and
 * a name list per element. At compile time they are matched against the entries of both the
 * general table and the mode, giving bit sets indexed by attribute id. The classifier asks the
 * global rule, then the element's list, and only then the element's version list. The first two
 * questions read a bit when the attribute is spelt as its entry and compare text otherwise. The
 * tables are constants, so no setup call is needed.
 */
#include "dictionaries/html5_attributes.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "dictionaries/attribute_lists.h"
#include "dictionaries/attribute_rows.h"
#include "dictionaries/tag_def.h"
#include "tree/node.h"

namespace quarv {
namespace {

// Numbers the mode's entries directly after the general ones, so one id range covers both: row 0
// ("allow") gets kAttributeCount, and the last row, 85, gets kAttributeCount + 85, which is
// kAnyModeAttributeCount - 1.
constexpr AttributeId html5Id(uint32_t n) {
  return AttributeId(uint32_t(kAttributeCount) + n);
}

// A row carries no id, because its position supplies it. Inserting a name therefore shifts the ids
// of all rows after it.
struct NewAttribute {
  const char* name;
  AttributeChecker checker;
};

// In id order. srcset, imagesrcset and ping hold several URLs, so they have
// no URI checker (it would escape them as one).
constexpr NewAttribute kNewAttributes[] = {
    {"allow", AttributeChecker::None},
    {"allowfullscreen", AttributeChecker::Bool},
    {"alpha", AttributeChecker::Bool},
    {"as", AttributeChecker::None},
    {"async", AttributeChecker::Bool},
    {"autocapitalize", AttributeChecker::None},
    {"autocomplete", AttributeChecker::None},
    {"autocorrect", AttributeChecker::None},
    {"autofocus", AttributeChecker::Bool},
    {"autoplay", AttributeChecker::Bool},
    {"blocking", AttributeChecker::None},
    {"closedby", AttributeChecker::None},
    {"colorspace", AttributeChecker::None},
    {"command", AttributeChecker::None},
    {"commandfor", AttributeChecker::None},
    {"contenteditable", AttributeChecker::None},
    {"controls", AttributeChecker::Bool},
    {"crossorigin", AttributeChecker::None},
    {"decoding", AttributeChecker::None},
    {"default", AttributeChecker::Bool},
    {"dirname", AttributeChecker::None},
    {"download", AttributeChecker::None},
    {"draggable", AttributeChecker::None},
    {"enterkeyhint", AttributeChecker::None},
    {"fetchpriority", AttributeChecker::None},
    {"form", AttributeChecker::None},
    {"formaction", AttributeChecker::Uri},
    {"formenctype", AttributeChecker::None},
    {"formmethod", AttributeChecker::None},
    {"formnovalidate", AttributeChecker::Bool},
    {"formtarget", AttributeChecker::None},
    {"hidden", AttributeChecker::Bool},
    {"high", AttributeChecker::None},
    {"imagesizes", AttributeChecker::None},
    {"imagesrcset", AttributeChecker::None},
    {"inert", AttributeChecker::Bool},
    {"inputmode", AttributeChecker::None},
    {"integrity", AttributeChecker::None},
    {"is", AttributeChecker::None},
    {"itemid", AttributeChecker::None},
    {"itemprop", AttributeChecker::None},
    {"itemref", AttributeChecker::None},
    {"itemscope", AttributeChecker::Bool},
    {"itemtype", AttributeChecker::None},
    {"kind", AttributeChecker::None},
    {"list", AttributeChecker::None},
    {"loading", AttributeChecker::None},
    {"loop", AttributeChecker::Bool},
    {"low", AttributeChecker::None},
    {"manifest", AttributeChecker::Uri},
    {"max", AttributeChecker::None},
    {"min", AttributeChecker::None},
    {"minlength", AttributeChecker::Number},
    {"muted", AttributeChecker::Bool},
    {"nomodule", AttributeChecker::Bool},
    {"nonce", AttributeChecker::None},
    {"novalidate", AttributeChecker::Bool},
    {"open", AttributeChecker::Bool},
    {"optimum", AttributeChecker::None},
    {"pattern", AttributeChecker::None},
    {"ping", AttributeChecker::None},
    {"placeholder", AttributeChecker::None},
    {"playsinline", AttributeChecker::Bool},
    {"popover", AttributeChecker::None},
    {"popovertarget", AttributeChecker::None},
    {"popovertargetaction", AttributeChecker::None},
    {"poster", AttributeChecker::Uri},
    {"preload", AttributeChecker::None},
    {"referrerpolicy", AttributeChecker::None},
    {"required", AttributeChecker::Bool},
    {"reversed", AttributeChecker::Bool},
    {"role", AttributeChecker::None},
    {"sandbox", AttributeChecker::None},
    {"shadowrootclonable", AttributeChecker::Bool},
    {"shadowrootdelegatesfocus", AttributeChecker::Bool},
    {"shadowrootmode", AttributeChecker::None},
    {"shadowrootserializable", AttributeChecker::Bool},
    {"sizes", AttributeChecker::None},
    {"slot", AttributeChecker::None},
    {"spellcheck", AttributeChecker::None},
    {"srcdoc", AttributeChecker::None},
    {"srclang", AttributeChecker::Lang},
    {"srcset", AttributeChecker::None},
    {"step", AttributeChecker::None},
    {"translate", AttributeChecker::None},
    {"writingsuggestions", AttributeChecker::None},
};

constexpr std::size_t kNewCount = std::size(kNewAttributes);
// The header's constant also fixes kAnyModeAttributeCount and with it the size of the bit sets, so
// a row added here without raising that constant stops the build instead of giving an id past the
// end of a set.
static_assert(kNewCount == kHtml5AttributeCount);

// Expands each row to a full dictionary entry, with its id taken from the position and Html5 as
// its only version. Keeping the row order matters twice: it is the id order html5AttributeTable
// promises and the name order findHtml5Attribute searches in.
constexpr std::array<AttributeDef, kNewCount> buildEntries() {
  std::array<AttributeDef, kNewCount> entries{};
  for (std::size_t i = 0; i < kNewCount; ++i)
    entries[i] = AttributeDef{html5Id(uint32_t(i)), kNewAttributes[i].name, VersionBit::Html5,
                              kNewAttributes[i].checker, 0};
  return entries;
}
constexpr std::array<AttributeDef, kNewCount> kEntries = buildEntries();

// Compares neighbours with a strict less-than, so a duplicate name fails as well as a misplaced
// one. The order is by bytes, and a name sorts before its own extensions: "form" comes before
// "formaction".
constexpr bool namesAreSorted() {
  for (std::size_t i = 1; i < kNewCount; ++i)
    if (!(std::string_view(kNewAttributes[i - 1].name) < kNewAttributes[i].name)) return false;
  return true;
}
static_assert(namesAreSorted(), "the new names are looked up by binary search");

// Names from the general table and names from the mode's rows may both stand here, since the bits
// are set by looking each name up among all entries. The text search goes through the list from
// the front, so its order is free.
constexpr std::string_view kGlobalNames[] = {"accesskey",    "autocapitalize",
                                             "autocorrect",  "autofocus",
                                             "class",        "contenteditable",
                                             "dir",          "draggable",
                                             "enterkeyhint", "hidden",
                                             "id",           "inert",
                                             "inputmode",    "is",
                                             "itemid",       "itemprop",
                                             "itemref",      "itemscope",
                                             "itemtype",     "lang",
                                             "nonce",        "popover",
                                             "role",         "slot",
                                             "spellcheck",   "style",
                                             "tabindex",     "title",
                                             "translate",    "writingsuggestions",
                                             "xmlns",        "xml:lang",
                                             "xml:space"};

// The name list is split at each space, so a doubled space would produce an empty name. Rows may
// come in any order; an element without a row simply has no attributes beyond the global ones.
struct ElementAttributes {
  TagId id;
  const char* names;  // separated by single spaces
};

// The HTML5 attributes of each element besides the global ones.
constexpr ElementAttributes kElementAttributes[] = {
    {TagId::A, "download href hreflang ping referrerpolicy rel target type"},
    {TagId::Area, "alt coords download href ping referrerpolicy rel shape target"},
    {TagId::Audio, "autoplay controls crossorigin loop muted preload src"},
    {TagId::Base, "href target"},
    {TagId::Blockquote, "cite"},
    {TagId::Q, "cite"},
    {TagId::Button,
     "command commandfor disabled form formaction formenctype formmethod formnovalidate "
     "formtarget name popovertarget popovertargetaction type value"},
    {TagId::Canvas, "height width"},
    {TagId::Col, "span"},
    {TagId::Colgroup, "span"},
    {TagId::Data, "value"},
    {TagId::Del, "cite datetime"},
    {TagId::Ins, "cite datetime"},
    {TagId::Details, "name open"},
    {TagId::Dialog, "closedby open"},
    {TagId::Embed, "height src type width"},
    {TagId::Fieldset, "disabled form name"},
    {TagId::Form, "accept-charset action autocomplete enctype method name novalidate rel target"},
    {TagId::Iframe,
     "allow allowfullscreen height loading name referrerpolicy sandbox src srcdoc width"},
    {TagId::Img,
     "alt crossorigin decoding fetchpriority height ismap loading referrerpolicy sizes src "
     "srcset usemap width"},
    {TagId::Input,
     "accept alpha alt autocomplete checked colorspace dirname disabled form formaction "
     "formenctype formmethod formnovalidate formtarget height list max maxlength min minlength "
     "multiple name pattern placeholder popovertarget popovertargetaction readonly required "
     "size src step type value width"},
    {TagId::Label, "for"},
    {TagId::Li, "value"},
    {TagId::Link,
     "as blocking color crossorigin disabled fetchpriority href hreflang imagesizes "
     "imagesrcset integrity media referrerpolicy rel sizes type"},
    {TagId::Map, "name"},
    {TagId::Meta, "charset content http-equiv media name"},
    {TagId::Meter, "high low max min optimum value"},
    {TagId::Object, "data form height name type width"},
    {TagId::Ol, "reversed start type"},
    {TagId::Optgroup, "disabled label"},
    {TagId::Option, "disabled label selected value"},
    {TagId::Output, "for form name"},
    {TagId::Progress, "max value"},
    {TagId::Script,
     "async blocking crossorigin defer fetchpriority integrity nomodule referrerpolicy src "
     "type"},
    {TagId::Select, "autocomplete disabled form multiple name required size"},
    {TagId::Slot, "name"},
    {TagId::Source, "height media sizes src srcset type width"},
    {TagId::Style, "blocking media"},
    {TagId::Td, "colspan headers rowspan"},
    {TagId::Template,
     "shadowrootclonable shadowrootdelegatesfocus shadowrootmode shadowrootserializable"},
    {TagId::Textarea,
     "autocomplete cols dirname disabled form maxlength minlength name placeholder readonly "
     "required rows wrap"},
    {TagId::Th, "abbr colspan headers rowspan scope"},
    {TagId::Time, "datetime"},
    {TagId::Track, "default kind label src srclang"},
    {TagId::Video,
     "autoplay controls crossorigin height loop muted playsinline poster preload src width"},
};

// Compares whole words, so "form" is not found in a list that has only "formaction". For "href
// target" and the name "target", the first word ends at 4 and differs, five characters are
// dropped, and the rest is compared as the last word.
constexpr bool listHolds(std::string_view names, std::string_view name) {
  while (!names.empty()) {
    const std::size_t space = names.find(' ');
    // On the last word `space` is npos and substr takes all that is left, so this comparison has
    // to come before the npos test below; otherwise the last name of a list would be missed.
    if (names.substr(0, space) == name) return true;
    if (space == std::string_view::npos) break;
    names.remove_prefix(space + 1);
  }
  return false;
}

// The bare prefix does not count: "data-" fails, "data-x" passes.
constexpr bool hasPrefixAndMore(std::string_view name, std::string_view prefix) {
  return name.size() > prefix.size() && name.starts_with(prefix);
}

// Goes by the shape of the name alone, with no list of events behind it: "onclick" and "onfoo"
// pass, while "on", "onClick" and "on-click" fail.
constexpr bool isEventHandlerName(std::string_view name) {
  if (!hasPrefixAndMore(name, "on")) return false;
  for (const char c : name.substr(2))
    if (c < 'a' || c > 'z') return false;
  return true;
}

// A data-, aria- or event-handler name.
constexpr bool isGlobalByPattern(std::string_view name) {
  return hasPrefixAndMore(name, "data-") || hasPrefixAndMore(name, "aria-") ||
         isEventHandlerName(name);
}

// One bit per attribute id.
struct IdSet {
  // Rounds up to whole words, so that 65 ids would take two. Neither method checks its argument:
  // an id has to be below kAnyModeAttributeCount. Id 70, for example, is bit 6 of word 1.
  uint64_t words[(kAnyModeAttributeCount + 63) / 64] = {};
  // The one has to be 64 bits wide before the shift, as the shift count runs up to 63.
  constexpr void add(std::size_t id) { words[id / 64] |= uint64_t(1) << (id % 64); }
  constexpr bool holds(std::size_t id) const { return (words[id / 64] >> (id % 64)) & 1; }
};

// The answers of the name rules for every dictionary entry, by id: whether
// the entry's name is global, and which elements list it. An attribute spelt
// as its entry is judged from these, without comparing names.
struct EntryKinds {
  IdSet global;
  // Indexed by the element's TagId. Elements without a row in kElementAttributes keep an empty
  // set.
  IdSet listedOn[std::size_t(TagId::Count)];
};

// Every entry's name with its id, in byte order, so that the names of the
// rules find their entries by binary search (which keeps the compile-time
// work small).
struct NamedEntry {
  std::string_view name;
  uint16_t id;
};

// Merges both tables into one sorted array. A name found in both appears twice, side by side, with
// different ids; which of the two comes first is left open by the sort, and does not matter
// because addEntriesNamed takes the whole run.
constexpr auto kEntriesByName = [] {
  std::array<NamedEntry, std::size(kAttributeRows) + kNewCount> named{};
  std::size_t n = 0;
  for (const AttributeDef& def : kAttributeRows) named[n++] = {def.name, uint16_t(def.id)};
  for (const AttributeDef& def : kEntries) named[n++] = {def.name, uint16_t(def.id)};
  std::ranges::sort(named, {}, &NamedEntry::name);
  return named;
}();

// Adds the ids of the entries spelt `name`: one of the table's and one of
// the mode's at most.
constexpr void addEntriesNamed(IdSet& set, std::string_view name) {
  // Starts at the first entry not less than the name and walks over the equal ones. A name that no
  // entry carries leaves the set unchanged, and is then recognised only by the text rules.
  for (auto it = std::ranges::lower_bound(kEntriesByName, name, {}, &NamedEntry::name);
       it != kEntriesByName.end() && it->name == name; ++it)
    set.add(it->id);
}

// Applies the same rules as the text functions, but once for each entry: the patterns are tested
// on all entry names, then the fixed global names and the element lists are looked up. A change to
// the rules in isHtml5GlobalAttribute or isHtml5ElementAttribute has to be made here too, or an
// attribute's answer would depend on how its name is spelt.
constexpr EntryKinds buildEntryKinds() {
  EntryKinds built;
  for (const NamedEntry& entry : kEntriesByName)
    if (isGlobalByPattern(entry.name)) built.global.add(entry.id);
  for (std::string_view known : kGlobalNames) addEntriesNamed(built.global, known);
  for (const ElementAttributes& entry : kElementAttributes) {
    for (std::string_view names = entry.names; !names.empty();) {
      // Splits the list in the same way as listHolds, with the last word handled before the loop
      // is left.
      const std::size_t space = names.find(' ');
      addEntriesNamed(built.listedOn[std::size_t(entry.id)], names.substr(0, space));
      if (space == std::string_view::npos) break;
      names.remove_prefix(space + 1);
    }
  }
  return built;
}

constexpr EntryKinds kEntryKinds = buildEntryKinds();

// The attribute's entry when its name is the entry's own spelling, else null.
const AttributeDef* entrySpeltAs(const NodeAttribute* attribute) {
  // A null result only gives up the shortcut: the callers then judge the attribute by the text of
  // its own name. That is needed when the name differs from its entry's, because the bits describe
  // the entry's spelling.
  const AttributeDef* def = attribute->attrDef;
  return def && attribute->name == def->name ? def : nullptr;
}

bool isListedOn(const Node* element, const NodeAttribute* attribute) {
  if (const AttributeDef* def = entrySpeltAs(attribute)) {
    if (!element || !element->tagDef) return false;
    const std::size_t tag = std::size_t(element->tagDef->id);
    // The range test comes first because listedOn has exactly TagId::Count sets; an id beyond them
    // is answered with false instead of reading past the array.
    return tag < std::size_t(TagId::Count) && kEntryKinds.listedOn[tag].holds(std::size_t(def->id));
  }
  return isHtml5ElementAttribute(element, attribute->name ? attribute->name : "");
}

}  // namespace

std::span<const AttributeDef> html5AttributeTable() {
  return kEntries;
}

// The match is exact, including case. "Hidden" sorts before the first row, so the search stops at
// "allow", the comparison fails and the result is null. A name past the last row stops at the end,
// which is tested before the entry is read. A returned pointer refers to the constant table and is
// not to be freed.
const AttributeDef* findHtml5Attribute(const char* name) {
  if (!name) return nullptr;
  const auto found =
      std::ranges::lower_bound(kEntries, std::string_view(name), {},
                               [](const AttributeDef& def) { return std::string_view(def.name); });
  return found != kEntries.end() && std::strcmp(found->name, name) == 0 ? &*found : nullptr;
}

bool isHtml5GlobalAttribute(std::string_view name) {
  for (std::string_view known : kGlobalNames)
    if (name == known) return true;
  return isGlobalByPattern(name);
}

bool isHtml5GlobalAttribute(const NodeAttribute* attribute) {
  // The bit was computed from the entry's name, which is this attribute's name too, so it gives
  // the answer the text search would give.
  if (const AttributeDef* def = entrySpeltAs(attribute))
    return kEntryKinds.global.holds(std::size_t(def->id));
  return isHtml5GlobalAttribute(attribute->name ? attribute->name : "");
}

// Needs only the name, so it also serves attributes that have no dictionary entry. An element
// without a tag entry has no list and gives false.
bool isHtml5ElementAttribute(const Node* element, std::string_view name) {
  if (!element || !element->tagDef) return false;
  for (const ElementAttributes& entry : kElementAttributes)
    if (entry.id == element->tagDef->id && listHolds(entry.names, name)) return true;
  return false;
}

// The order of the tests sets the precedence: an attribute that HTML5 still allows on the element
// is Known even if older versions list it there too. The element must not be null, as its tag
// entry is read below; an element without a tag entry counts as TagId::Unknown.
Html5AttributeKind classifyHtml5Attribute(const Node* element, const NodeAttribute* attribute) {
  if (isHtml5GlobalAttribute(attribute) || isListedOn(element, attribute))
    return Html5AttributeKind::Known;
  const std::string_view name = attribute->name ? attribute->name : "";
  const AttributeDef* def = attribute->attrDef;
  const TagId id = element->tagDef ? element->tagDef->id : TagId::Unknown;
  // Any version bit in the element's own list is enough for Obsolete. The test is made per
  // element, so one attribute can be obsolete on one element and proprietary on another.
  if (def && versionsInList(attributeListFor(uint32_t(id)), def->id) != 0)
    return Html5AttributeKind::Obsolete;
  // The mode has an entry for manifest, but neither the global names nor an element list above
  // includes it, so its case on html is settled here by name.
  if (id == TagId::Html && name == "manifest") return Html5AttributeKind::Obsolete;
  return Html5AttributeKind::Proprietary;
}

}  // namespace quarv
