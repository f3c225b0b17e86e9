/*
 * Builds the tag table of HTML5 mode and looks elements up in it by id or by name. The table
 * starts as a copy of the built-in entries, with the Html5 bit and a few changes applied to the
 * conforming ones, and the mode's own elements follow. A hash index over the names is filled last,
 * from the finished entries. All of it is made on the first lookup and then only read, so the
 * returned pointers stay valid. Apart from the table, plain name tests recognise custom and void
 * elements.
 */
#include "dictionaries/html5_tag_table.h"

#include <array>
#include <cstring>
#include <iterator>

#include "dictionaries/tag_hash.h"
#include "dictionaries/tag_table.h"

namespace quarv {
namespace {

// The table is data; the model bits read best by their short names.
using namespace ContentModelBit;

// The elements only HTML5 mode knows, in id order. Block elements have the
// model and routine of div, phrasing elements those of span, so every repair
// of the parser applies to them unchanged.
// clang-format off
constexpr TagDef kNewTags[] = {
    {.id = TagId::Article, .name = "article", .versions = VersionBit::Html5, .model = Block, .parse = ParseRoutine::Block},
    {.id = TagId::Aside, .name = "aside", .versions = VersionBit::Html5, .model = Block, .parse = ParseRoutine::Block},
    {.id = TagId::Audio, .name = "audio", .versions = VersionBit::Html5, .model = Inline | ObjectElement, .parse = ParseRoutine::Block},
    {.id = TagId::Bdi, .name = "bdi", .versions = VersionBit::Html5, .model = Inline, .parse = ParseRoutine::Inline},
    {.id = TagId::Canvas, .name = "canvas", .versions = VersionBit::Html5, .model = Inline | ObjectElement, .parse = ParseRoutine::Block},
    {.id = TagId::Data, .name = "data", .versions = VersionBit::Html5, .model = Inline, .parse = ParseRoutine::Inline},
    {.id = TagId::Datalist, .name = "datalist", .versions = VersionBit::Html5, .model = Inline | FormField, .parse = ParseRoutine::Select},
    {.id = TagId::Details, .name = "details", .versions = VersionBit::Html5, .model = Block, .parse = ParseRoutine::Block},
    {.id = TagId::Dialog, .name = "dialog", .versions = VersionBit::Html5, .model = Block, .parse = ParseRoutine::Block},
    {.id = TagId::Figcaption, .name = "figcaption", .versions = VersionBit::Html5, .model = Block | NoIndent, .parse = ParseRoutine::Block},
    {.id = TagId::Figure, .name = "figure", .versions = VersionBit::Html5, .model = Block, .parse = ParseRoutine::Block},
    {.id = TagId::Footer, .name = "footer", .versions = VersionBit::Html5, .model = Block, .parse = ParseRoutine::Block},
    {.id = TagId::Header, .name = "header", .versions = VersionBit::Html5, .model = Block, .parse = ParseRoutine::Block},
    {.id = TagId::Hgroup, .name = "hgroup", .versions = VersionBit::Html5, .model = Block, .parse = ParseRoutine::Block},
    {.id = TagId::Main, .name = "main", .versions = VersionBit::Html5, .model = Block, .parse = ParseRoutine::Block},
    {.id = TagId::Mark, .name = "mark", .versions = VersionBit::Html5, .model = Inline, .parse = ParseRoutine::Inline},
    {.id = TagId::Math, .name = "math", .versions = VersionBit::Html5, .model = Inline, .parse = ParseRoutine::Foreign},
    {.id = TagId::Meter, .name = "meter", .versions = VersionBit::Html5, .model = Inline, .parse = ParseRoutine::Inline},
    {.id = TagId::Nav, .name = "nav", .versions = VersionBit::Html5, .model = Block, .parse = ParseRoutine::Block},
    {.id = TagId::Output, .name = "output", .versions = VersionBit::Html5, .model = Inline, .parse = ParseRoutine::Inline},
    {.id = TagId::Picture, .name = "picture", .versions = VersionBit::Html5, .model = Inline, .parse = ParseRoutine::Inline},
    {.id = TagId::Progress, .name = "progress", .versions = VersionBit::Html5, .model = Inline, .parse = ParseRoutine::Inline},
    {.id = TagId::Search, .name = "search", .versions = VersionBit::Html5, .model = Block, .parse = ParseRoutine::Block},
    {.id = TagId::Section, .name = "section", .versions = VersionBit::Html5, .model = Block, .parse = ParseRoutine::Block},
    {.id = TagId::Selectedcontent, .name = "selectedcontent", .versions = VersionBit::Html5, .model = Inline, .parse = ParseRoutine::Inline},
    {.id = TagId::Slot, .name = "slot", .versions = VersionBit::Html5, .model = Block | Inline | Mixed, .parse = ParseRoutine::Inline},
    {.id = TagId::Source, .name = "source", .versions = VersionBit::Html5, .model = Empty | Inline, .parse = ParseRoutine::Empty},
    {.id = TagId::Summary, .name = "summary", .versions = VersionBit::Html5, .model = Block | NoIndent, .parse = ParseRoutine::Block},
    {.id = TagId::Svg, .name = "svg", .versions = VersionBit::Html5, .model = Inline, .parse = ParseRoutine::Foreign},
    {.id = TagId::Template, .name = "template", .versions = VersionBit::Html5, .model = HeadContent | Block | Inline | Mixed, .parse = ParseRoutine::Script},
    {.id = TagId::Time, .name = "time", .versions = VersionBit::Html5, .model = Inline, .parse = ParseRoutine::Inline},
    {.id = TagId::Track, .name = "track", .versions = VersionBit::Html5, .model = Empty | Inline, .parse = ParseRoutine::Empty},
    {.id = TagId::Video, .name = "video", .versions = VersionBit::Html5, .model = Inline | ObjectElement, .parse = ParseRoutine::Block},
};
// clang-format on

static_assert(std::size(kNewTags) == kHtml5TagCount - kBuiltinTagCount);

// Lookup by id takes entry id - 1, so each new row has to sit exactly where its id says. With i =
// 0 the first row, article, must have the id kBuiltinTagCount + 1. A row added out of order stops
// the build.
constexpr bool newIdsArePositions() {
  for (std::size_t i = 0; i < std::size(kNewTags); ++i)
    if (uint32_t(kNewTags[i].id) != kBuiltinTagCount + i + 1) return false;
  return true;
}
static_assert(newIdsArePositions(), "the new ids continue the built-in ones");

// Built-in elements that HTML5 obsoletes or never had: they keep their
// entries as they are, so the mode tells them by the missing Html5 bit.
constexpr TagId kNotConforming[] = {
    // obsolete
    TagId::Acronym, TagId::Applet, TagId::Basefont, TagId::Big, TagId::Center, TagId::Font,
    TagId::Frame, TagId::Frameset, TagId::Isindex, TagId::Nextid, TagId::Noframes, TagId::Param,
    TagId::Rb, TagId::Rbc, TagId::Rtc, TagId::Strike, TagId::Tt, TagId::Dir, TagId::Listing,
    TagId::Plaintext, TagId::Xmp,
    // proprietary
    TagId::Align, TagId::Bgsound, TagId::Blink, TagId::Comment, TagId::Ilayer, TagId::Keygen,
    TagId::Layer, TagId::Marquee, TagId::Multicol, TagId::Nobr, TagId::Noembed, TagId::Nolayer,
    TagId::Nosave, TagId::Server, TagId::Servlet, TagId::Spacer};
// Catches a built-in element added without deciding whether it conforms: it would otherwise gain
// the Html5 bit silently. The list has 37 ids, so the check holds for 119 built-in elements.
static_assert(kBuiltinTagCount - std::size(kNotConforming) == 82, "82 conforming elements");

bool isNotConforming(TagId id) {
  for (TagId other : kNotConforming)
    if (other == id) return true;
  return false;
}

// The entries of built-in elements whose model, routine or versions the
// mode changes; every other conforming element only gains the Html5 bit.
void applyChanges(TagDef& def) {
  // Runs on the mode's copy of an entry, after the Html5 bit has been added. Cases that assign a
  // field replace what the built-in entry had there, and cases that use |= keep it.
  switch (def.id) {
    case TagId::Address:  // flow content: lists and paragraphs stay inside
    case TagId::Dt:
    case TagId::Caption:
      def.parse = ParseRoutine::Block;
      break;
    case TagId::Embed:  // standard void elements, no longer proprietary
    case TagId::Wbr:
      // A plain assignment, so that the version bits of the built-in entry are dropped and Html5
      // alone remains.
      def.versions = VersionBit::Html5;
      break;
    case TagId::Menu:  // a list of li again
      // Replaces the whole model, so no other bit of the built-in entry survives.
      def.model = Block;
      break;
    case TagId::Rt:  // end tags may be omitted
    case TagId::Rp:
      def.model |= OptionalEndTag;
      break;
    default:
      break;
  }
}

constexpr std::size_t kIndexSlots = 512;
// The first condition leaves more than half of the slots empty, which keeps probe runs short and
// ensures that a search for an absent name reaches an empty slot and ends. The second lets an id
// fit the uint8_t slots of the index.
static_assert(kIndexSlots > 2 * kHtml5TagCount && kHtml5TagCount < 256);

// The entry with id n is at entries[n - 1]. The index holds ids instead of positions, which leaves
// 0 free to mark an empty slot.
struct Html5Table {
  std::array<TagDef, kHtml5TagCount> entries{};
  std::array<uint8_t, kIndexSlots> index{};
};

Html5Table buildTable() {
  Html5Table table;
  std::size_t position = 0;
  // Relies on builtinTags() giving the entries in id order from 1 on, since they are stored by
  // position and later found by id. The new rows continue from where this loop stops.
  for (const TagDef& builtin : builtinTags()) {
    // Works on a copy, so the built-in table keeps its entries unchanged.
    TagDef def = builtin;
    if (!isNotConforming(def.id)) {
      def.versions |= VersionBit::Html5;
      applyChanges(def);
    }
    table.entries[position++] = def;
  }
  for (const TagDef& def : kNewTags) table.entries[position++] = def;
  for (const TagDef& def : table.entries) {
    // Open addressing with linear probing: a name whose slot is taken goes to the next free one,
    // and slot 511 is followed by slot 0. findHtml5Tag has to probe in the same way, so a change
    // to the step or the hash must be made in both.
    std::size_t slot = tagNameHash(def.name) % kIndexSlots;
    while (table.index[slot] != 0) slot = (slot + 1) % kIndexSlots;
    table.index[slot] = uint8_t(def.id);
  }
  return table;
}

// A local static, built by the first caller; the language makes that initialisation safe when
// several threads arrive together.
const Html5Table& table() {
  static const Html5Table built = buildTable();
  return built;
}

// A single shared object, because isForeignElement recognises it by address and not by content. A
// copy of it would no longer mark an element as foreign.
constexpr TagDef kForeignTagDef{.versions = VersionBit::Html5};

// These names would pass the character rules for custom elements, so they have to be refused by
// name.
constexpr std::string_view kReservedHyphenatedNames[] = {
    "annotation-xml", "color-profile",    "font-face",      "font-face-src",
    "font-face-uri",  "font-face-format", "font-face-name", "missing-glyph"};

constexpr std::string_view kVoidElementNames[] = {"area",   "base",  "br",    "col",  "embed",
                                                  "hr",     "img",   "input", "link", "meta",
                                                  "source", "track", "wbr"};

}  // namespace

const TagDef* lookupHtml5TagById(TagId id) {
  const uint32_t n = uint32_t(id);
  // Ids are checked before the subtraction: 0 has no entry and would wrap around to a huge index.
  return n >= 1 && n <= kHtml5TagCount ? &table().entries[n - 1] : nullptr;
}

// The caller supplies the hash, and it must be tagNameHash of the same name, or the probe may
// start in the wrong run and miss an existing entry. The name must not be null and is compared
// with its case.
const TagDef* findHtml5Tag(const char* name, uint32_t hash) {
  const Html5Table& built = table();
  for (std::size_t slot = hash % kIndexSlots; built.index[slot] != 0;
       slot = (slot + 1) % kIndexSlots) {
    // Entries with different hashes can share a run of slots, so the name is compared at each step
    // until it matches or an empty slot ends the run.
    const TagDef& def = built.entries[built.index[slot] - 1];
    if (std::strcmp(def.name, name) == 0) return &def;
  }
  return nullptr;
}

const TagDef* foreignTagDef() {
  return &kForeignTagDef;
}

// Accepts "my-tag" and "a-", and refuses "tag" (no hyphen), "My-tag" and "my-Tag" (upper case) and
// "font-face" (reserved). The empty test comes first because name[0] is read right after it.
bool isValidCustomElementName(std::string_view name) {
  if (name.empty() || name[0] < 'a' || name[0] > 'z') return false;
  bool hyphen = false;
  for (const char c : name) {
    // char may be signed, in which case a byte such as 0xC3 would be negative and fail the >= 0x80
    // test. Bytes from 0x80 up are accepted one by one, without decoding the character they belong
    // to.
    const auto byte = static_cast<unsigned char>(c);
    if (c == '-') {
      hyphen = true;
      continue;
    }
    const bool allowed =
        (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' || c == '_' || byte >= 0x80;
    if (!allowed) return false;
  }
  if (!hyphen) return false;
  for (std::string_view reserved : kReservedHyphenatedNames)
    if (name == reserved) return false;
  return true;
}

// Compares exact lower-case names, so "BR" gives false. It works on the name alone and needs no
// tag entry.
bool isHtmlVoidElementName(std::string_view name) {
  for (std::string_view known : kVoidElementNames)
    if (name == known) return true;
  return false;
}

}  // namespace quarv
