/*
 * Holds the built-in element entries as constant data and finds them by id or by name. An id is a
 * row's position plus one, so the id lookup is plain indexing. A name is found through a small
 * hash index, built at compile time from the same rows, whose slots hold ids that lead back into
 * the table. Both lookups return pointers into the one table, so an element has the same entry
 * address whichever way it is found. The static assertions guard what the lookups take for
 * granted: row order, unique names and an index with room to spare.
 */
#include "dictionaries/tag_table.h"

#include <array>
#include <cstring>
#include <iterator>
#include <string_view>

#include "dictionaries/tag_hash.h"

namespace quarv {
namespace {

// The table is data; the model bits read best by their short names.
using namespace ContentModelBit;

// One row per element, in id order. Versions are written in hex, which keeps
// the recurring groups (0x1fff, 0xffe, 0x6da ...) recognisable. The attribute
// lists are attached later, so attributeVersions stays null throughout.
// clang-format off
constexpr TagDef kTags[] = {
    {.id = TagId::A, .name = "a", .versions = 0x1fff, .model = Inline, .parse = ParseRoutine::Inline, .check = CheckRoutine::None},
    {.id = TagId::Abbr, .name = "abbr", .versions = 0x1ffc, .model = Inline, .parse = ParseRoutine::Inline, .check = CheckRoutine::None},
    {.id = TagId::Acronym, .name = "acronym", .versions = 0x1ffc, .model = Inline, .parse = ParseRoutine::Inline, .check = CheckRoutine::None},
    {.id = TagId::Address, .name = "address", .versions = 0x1fff, .model = Block, .parse = ParseRoutine::Inline, .check = CheckRoutine::None},
    {.id = TagId::Align, .name = "align", .versions = 0x4000, .model = Block, .parse = ParseRoutine::Block, .check = CheckRoutine::None},
    {.id = TagId::Applet, .name = "applet", .versions = 0x6da, .model = Inline | ObjectElement | ParamContainer | ImageLike, .parse = ParseRoutine::Block, .check = CheckRoutine::None},
    {.id = TagId::Area, .name = "area", .versions = 0xffe, .model = Empty | Block, .parse = ParseRoutine::Empty, .check = CheckRoutine::Area},
    {.id = TagId::B, .name = "b", .versions = 0xfff, .model = Inline, .parse = ParseRoutine::Inline, .check = CheckRoutine::None},
    {.id = TagId::Base, .name = "base", .versions = 0x1fff, .model = Empty | HeadContent, .parse = ParseRoutine::Empty, .check = CheckRoutine::None},
    {.id = TagId::Basefont, .name = "basefont", .versions = 0x6da, .model = Empty | Inline, .parse = ParseRoutine::Empty, .check = CheckRoutine::None},
    {.id = TagId::Bdo, .name = "bdo", .versions = 0xffc, .model = Inline, .parse = ParseRoutine::Inline, .check = CheckRoutine::None},
    {.id = TagId::Bgsound, .name = "bgsound", .versions = 0x8000, .model = Empty | HeadContent, .parse = ParseRoutine::Empty, .check = CheckRoutine::None},
    {.id = TagId::Big, .name = "big", .versions = 0xffe, .model = Inline, .parse = ParseRoutine::Inline, .check = CheckRoutine::None},
    {.id = TagId::Blink, .name = "blink", .versions = 0xe000, .model = Inline, .parse = ParseRoutine::Inline, .check = CheckRoutine::None},
    {.id = TagId::Blockquote, .name = "blockquote", .versions = 0x1fff, .model = Block, .parse = ParseRoutine::Block, .check = CheckRoutine::None},
    {.id = TagId::Body, .name = "body", .versions = 0x1fff, .model = HtmlStructure | OptionalEndTag | OptionalStartTag, .parse = ParseRoutine::Body, .check = CheckRoutine::None},
    {.id = TagId::Br, .name = "br", .versions = 0x1fff, .model = Empty | Inline, .parse = ParseRoutine::Empty, .check = CheckRoutine::None},
    {.id = TagId::Button, .name = "button", .versions = 0xffc, .model = Inline, .parse = ParseRoutine::Block, .check = CheckRoutine::None},
    {.id = TagId::Caption, .name = "caption", .versions = 0x1ffe, .model = TableContent, .parse = ParseRoutine::Inline, .check = CheckRoutine::Caption},
    {.id = TagId::Center, .name = "center", .versions = 0x6da, .model = Block, .parse = ParseRoutine::Block, .check = CheckRoutine::None},
    {.id = TagId::Cite, .name = "cite", .versions = 0x1fff, .model = Inline, .parse = ParseRoutine::Inline, .check = CheckRoutine::None},
    {.id = TagId::Code, .name = "code", .versions = 0x1fff, .model = Inline, .parse = ParseRoutine::Inline, .check = CheckRoutine::None},
    {.id = TagId::Col, .name = "col", .versions = 0xffc, .model = Empty | TableContent, .parse = ParseRoutine::Empty, .check = CheckRoutine::None},
    {.id = TagId::Colgroup, .name = "colgroup", .versions = 0xffc, .model = TableContent | OptionalEndTag, .parse = ParseRoutine::ColGroup, .check = CheckRoutine::None},
    {.id = TagId::Comment, .name = "comment", .versions = 0x8000, .model = Inline, .parse = ParseRoutine::Inline, .check = CheckRoutine::None},
    {.id = TagId::Dd, .name = "dd", .versions = 0x1fff, .model = DefListItem | OptionalEndTag | NoIndent, .parse = ParseRoutine::Block, .check = CheckRoutine::None},
    {.id = TagId::Del, .name = "del", .versions = 0xffc, .model = Block | Inline | Mixed, .parse = ParseRoutine::Inline, .check = CheckRoutine::None},
    {.id = TagId::Dfn, .name = "dfn", .versions = 0x1ffe, .model = Inline, .parse = ParseRoutine::Inline, .check = CheckRoutine::None},
    {.id = TagId::Dir, .name = "dir", .versions = 0x6db, .model = Block | Obsolete, .parse = ParseRoutine::List, .check = CheckRoutine::None},
    {.id = TagId::Div, .name = "div", .versions = 0x1ffe, .model = Block, .parse = ParseRoutine::Block, .check = CheckRoutine::None},
    {.id = TagId::Dl, .name = "dl", .versions = 0x1fff, .model = Block, .parse = ParseRoutine::DefList, .check = CheckRoutine::None},
    {.id = TagId::Dt, .name = "dt", .versions = 0x1fff, .model = DefListItem | OptionalEndTag | NoIndent, .parse = ParseRoutine::Inline, .check = CheckRoutine::None},
    {.id = TagId::Em, .name = "em", .versions = 0x1fff, .model = Inline, .parse = ParseRoutine::Inline, .check = CheckRoutine::None},
    {.id = TagId::Embed, .name = "embed", .versions = 0x4000, .model = Empty | Inline | ImageLike, .parse = ParseRoutine::Empty, .check = CheckRoutine::None},
    {.id = TagId::Fieldset, .name = "fieldset", .versions = 0xffc, .model = Block, .parse = ParseRoutine::Block, .check = CheckRoutine::None},
    {.id = TagId::Font, .name = "font", .versions = 0x6da, .model = Inline, .parse = ParseRoutine::Inline, .check = CheckRoutine::None},
    {.id = TagId::Form, .name = "form", .versions = 0x1fff, .model = Block, .parse = ParseRoutine::Block, .check = CheckRoutine::Form},
    {.id = TagId::Frame, .name = "frame", .versions = 0x490, .model = Empty | Frames, .parse = ParseRoutine::Empty, .check = CheckRoutine::None},
    {.id = TagId::Frameset, .name = "frameset", .versions = 0x490, .model = HtmlStructure | Frames, .parse = ParseRoutine::FrameSet, .check = CheckRoutine::None},
    {.id = TagId::H1, .name = "h1", .versions = 0x1fff, .model = Block | Heading, .parse = ParseRoutine::Inline, .check = CheckRoutine::None},
    {.id = TagId::H2, .name = "h2", .versions = 0x1fff, .model = Block | Heading, .parse = ParseRoutine::Inline, .check = CheckRoutine::None},
    {.id = TagId::H3, .name = "h3", .versions = 0x1fff, .model = Block | Heading, .parse = ParseRoutine::Inline, .check = CheckRoutine::None},
    {.id = TagId::H4, .name = "h4", .versions = 0x1fff, .model = Block | Heading, .parse = ParseRoutine::Inline, .check = CheckRoutine::None},
    {.id = TagId::H5, .name = "h5", .versions = 0x1fff, .model = Block | Heading, .parse = ParseRoutine::Inline, .check = CheckRoutine::None},
    {.id = TagId::H6, .name = "h6", .versions = 0x1fff, .model = Block | Heading, .parse = ParseRoutine::Inline, .check = CheckRoutine::None},
    {.id = TagId::Head, .name = "head", .versions = 0x1fff, .model = HtmlStructure | OptionalEndTag | OptionalStartTag, .parse = ParseRoutine::Head, .check = CheckRoutine::None},
    {.id = TagId::Hr, .name = "hr", .versions = 0xfff, .model = Empty | Block, .parse = ParseRoutine::Empty, .check = CheckRoutine::None},
    {.id = TagId::Html, .name = "html", .versions = 0x1fff, .model = HtmlStructure | OptionalEndTag | OptionalStartTag, .parse = ParseRoutine::Html, .check = CheckRoutine::Html},
    {.id = TagId::I, .name = "i", .versions = 0xfff, .model = Inline, .parse = ParseRoutine::Inline, .check = CheckRoutine::None},
    {.id = TagId::Iframe, .name = "iframe", .versions = 0x6d8, .model = Inline, .parse = ParseRoutine::Block, .check = CheckRoutine::None},
    {.id = TagId::Ilayer, .name = "ilayer", .versions = 0x4000, .model = Inline, .parse = ParseRoutine::Inline, .check = CheckRoutine::None},
    {.id = TagId::Img, .name = "img", .versions = 0x1fff, .model = Empty | Inline | ImageLike, .parse = ParseRoutine::Empty, .check = CheckRoutine::Img},
    {.id = TagId::Input, .name = "input", .versions = 0x1fff, .model = Empty | Inline | ImageLike, .parse = ParseRoutine::Empty, .check = CheckRoutine::None},
    {.id = TagId::Ins, .name = "ins", .versions = 0xffc, .model = Block | Inline | Mixed, .parse = ParseRoutine::Inline, .check = CheckRoutine::None},
    {.id = TagId::Isindex, .name = "isindex", .versions = 0x6db, .model = Empty | Block, .parse = ParseRoutine::Empty, .check = CheckRoutine::None},
    {.id = TagId::Kbd, .name = "kbd", .versions = 0x1fff, .model = Inline, .parse = ParseRoutine::Inline, .check = CheckRoutine::None},
    {.id = TagId::Keygen, .name = "keygen", .versions = 0x4000, .model = Empty | Inline, .parse = ParseRoutine::Empty, .check = CheckRoutine::None},
    {.id = TagId::Label, .name = "label", .versions = 0x1ffc, .model = Inline, .parse = ParseRoutine::Inline, .check = CheckRoutine::None},
    {.id = TagId::Layer, .name = "layer", .versions = 0x4000, .model = Block, .parse = ParseRoutine::Block, .check = CheckRoutine::None},
    {.id = TagId::Legend, .name = "legend", .versions = 0xffc, .model = Inline, .parse = ParseRoutine::Inline, .check = CheckRoutine::None},
    {.id = TagId::Li, .name = "li", .versions = 0x1fff, .model = ListItem | OptionalEndTag | NoIndent, .parse = ParseRoutine::Block, .check = CheckRoutine::None},
    {.id = TagId::Link, .name = "link", .versions = 0x1fff, .model = Empty | HeadContent, .parse = ParseRoutine::Empty, .check = CheckRoutine::Link},
    {.id = TagId::Listing, .name = "listing", .versions = 0x3, .model = Block | Obsolete, .parse = ParseRoutine::Pre, .check = CheckRoutine::None},
    {.id = TagId::Map, .name = "map", .versions = 0xffe, .model = Inline, .parse = ParseRoutine::Block, .check = CheckRoutine::None},
    {.id = TagId::Marquee, .name = "marquee", .versions = 0x8000, .model = Inline | OptionalEndTag, .parse = ParseRoutine::Inline, .check = CheckRoutine::None},
    {.id = TagId::Menu, .name = "menu", .versions = 0x6db, .model = Block | Obsolete, .parse = ParseRoutine::List, .check = CheckRoutine::None},
    {.id = TagId::Meta, .name = "meta", .versions = 0x1fff, .model = Empty | HeadContent, .parse = ParseRoutine::Empty, .check = CheckRoutine::Meta},
    {.id = TagId::Multicol, .name = "multicol", .versions = 0x4000, .model = Block, .parse = ParseRoutine::Block, .check = CheckRoutine::None},
    {.id = TagId::Nobr, .name = "nobr", .versions = 0xe000, .model = Inline, .parse = ParseRoutine::Inline, .check = CheckRoutine::None},
    {.id = TagId::Noembed, .name = "noembed", .versions = 0x4000, .model = Inline, .parse = ParseRoutine::Inline, .check = CheckRoutine::None},
    {.id = TagId::Noframes, .name = "noframes", .versions = 0x6d8, .model = Block | Frames, .parse = ParseRoutine::NoFrames, .check = CheckRoutine::None},
    {.id = TagId::Nolayer, .name = "nolayer", .versions = 0x4000, .model = Block | Inline | Mixed, .parse = ParseRoutine::Block, .check = CheckRoutine::None},
    {.id = TagId::Nosave, .name = "nosave", .versions = 0x4000, .model = Block, .parse = ParseRoutine::Block, .check = CheckRoutine::None},
    {.id = TagId::Noscript, .name = "noscript", .versions = 0xffc, .model = Block | Inline | Mixed, .parse = ParseRoutine::Block, .check = CheckRoutine::None},
    {.id = TagId::Object, .name = "object", .versions = 0x1ffc, .model = HeadContent | Inline | ObjectElement | ParamContainer | ImageLike, .parse = ParseRoutine::Block, .check = CheckRoutine::None},
    {.id = TagId::Ol, .name = "ol", .versions = 0x1fff, .model = Block, .parse = ParseRoutine::List, .check = CheckRoutine::None},
    {.id = TagId::Optgroup, .name = "optgroup", .versions = 0xffc, .model = FormField | OptionalEndTag, .parse = ParseRoutine::OptGroup, .check = CheckRoutine::None},
    {.id = TagId::Option, .name = "option", .versions = 0x1fff, .model = FormField | OptionalEndTag, .parse = ParseRoutine::Text, .check = CheckRoutine::None},
    {.id = TagId::P, .name = "p", .versions = 0x1fff, .model = Block | OptionalEndTag, .parse = ParseRoutine::Inline, .check = CheckRoutine::None},
    {.id = TagId::Param, .name = "param", .versions = 0x1ffe, .model = Empty | Inline, .parse = ParseRoutine::Empty, .check = CheckRoutine::None},
    {.id = TagId::Plaintext, .name = "plaintext", .versions = 0x3, .model = Block | Obsolete, .parse = ParseRoutine::Pre, .check = CheckRoutine::None},
    {.id = TagId::Pre, .name = "pre", .versions = 0x1fff, .model = Block, .parse = ParseRoutine::Pre, .check = CheckRoutine::None},
    {.id = TagId::Q, .name = "q", .versions = 0x1ffc, .model = Inline, .parse = ParseRoutine::Inline, .check = CheckRoutine::None},
    {.id = TagId::Rb, .name = "rb", .versions = 0x800, .model = Inline, .parse = ParseRoutine::Inline, .check = CheckRoutine::None},
    {.id = TagId::Rbc, .name = "rbc", .versions = 0x800, .model = Inline, .parse = ParseRoutine::Inline, .check = CheckRoutine::None},
    {.id = TagId::Rp, .name = "rp", .versions = 0x800, .model = Inline, .parse = ParseRoutine::Inline, .check = CheckRoutine::None},
    {.id = TagId::Rt, .name = "rt", .versions = 0x800, .model = Inline, .parse = ParseRoutine::Inline, .check = CheckRoutine::None},
    {.id = TagId::Rtc, .name = "rtc", .versions = 0x800, .model = Inline, .parse = ParseRoutine::Inline, .check = CheckRoutine::None},
    {.id = TagId::Ruby, .name = "ruby", .versions = 0x800, .model = Inline, .parse = ParseRoutine::Inline, .check = CheckRoutine::None},
    {.id = TagId::S, .name = "s", .versions = 0x6d8, .model = Inline, .parse = ParseRoutine::Inline, .check = CheckRoutine::None},
    {.id = TagId::Samp, .name = "samp", .versions = 0x1fff, .model = Inline, .parse = ParseRoutine::Inline, .check = CheckRoutine::None},
    {.id = TagId::Script, .name = "script", .versions = 0xffe, .model = HeadContent | Block | Inline | Mixed, .parse = ParseRoutine::Script, .check = CheckRoutine::Script},
    {.id = TagId::Select, .name = "select", .versions = 0x1fff, .model = Inline | FormField, .parse = ParseRoutine::Select, .check = CheckRoutine::None},
    {.id = TagId::Server, .name = "server", .versions = 0x4000, .model = HeadContent | Block | Inline | Mixed, .parse = ParseRoutine::Script, .check = CheckRoutine::None},
    {.id = TagId::Servlet, .name = "servlet", .versions = 0x2000, .model = Inline | ObjectElement | ParamContainer | ImageLike, .parse = ParseRoutine::Block, .check = CheckRoutine::None},
    {.id = TagId::Small, .name = "small", .versions = 0xffe, .model = Inline, .parse = ParseRoutine::Inline, .check = CheckRoutine::None},
    {.id = TagId::Spacer, .name = "spacer", .versions = 0x4000, .model = Empty | Inline, .parse = ParseRoutine::Empty, .check = CheckRoutine::None},
    {.id = TagId::Span, .name = "span", .versions = 0x1ffc, .model = Inline, .parse = ParseRoutine::Inline, .check = CheckRoutine::None},
    {.id = TagId::Strike, .name = "strike", .versions = 0x6da, .model = Inline, .parse = ParseRoutine::Inline, .check = CheckRoutine::None},
    {.id = TagId::Strong, .name = "strong", .versions = 0x1fff, .model = Inline, .parse = ParseRoutine::Inline, .check = CheckRoutine::None},
    {.id = TagId::Style, .name = "style", .versions = 0xffe, .model = HeadContent, .parse = ParseRoutine::Script, .check = CheckRoutine::Style},
    {.id = TagId::Sub, .name = "sub", .versions = 0xffe, .model = Inline, .parse = ParseRoutine::Inline, .check = CheckRoutine::None},
    {.id = TagId::Sup, .name = "sup", .versions = 0xffe, .model = Inline, .parse = ParseRoutine::Inline, .check = CheckRoutine::None},
    {.id = TagId::Table, .name = "table", .versions = 0x1ffe, .model = Block, .parse = ParseRoutine::Table, .check = CheckRoutine::Table},
    {.id = TagId::Tbody, .name = "tbody", .versions = 0xffc, .model = TableContent | RowGroup | OptionalEndTag, .parse = ParseRoutine::RowGroup, .check = CheckRoutine::None},
    {.id = TagId::Td, .name = "td", .versions = 0x1ffe, .model = Row | OptionalEndTag | NoIndent, .parse = ParseRoutine::Block, .check = CheckRoutine::None},
    {.id = TagId::Textarea, .name = "textarea", .versions = 0x1fff, .model = Inline | FormField, .parse = ParseRoutine::Text, .check = CheckRoutine::None},
    {.id = TagId::Tfoot, .name = "tfoot", .versions = 0xffc, .model = TableContent | RowGroup | OptionalEndTag, .parse = ParseRoutine::RowGroup, .check = CheckRoutine::None},
    {.id = TagId::Th, .name = "th", .versions = 0x1ffe, .model = Row | OptionalEndTag | NoIndent, .parse = ParseRoutine::Block, .check = CheckRoutine::None},
    {.id = TagId::Thead, .name = "thead", .versions = 0xffc, .model = TableContent | RowGroup | OptionalEndTag, .parse = ParseRoutine::RowGroup, .check = CheckRoutine::None},
    {.id = TagId::Title, .name = "title", .versions = 0x1fff, .model = HeadContent, .parse = ParseRoutine::Title, .check = CheckRoutine::None},
    {.id = TagId::Tr, .name = "tr", .versions = 0x1ffe, .model = TableContent | OptionalEndTag, .parse = ParseRoutine::Row, .check = CheckRoutine::None},
    {.id = TagId::Tt, .name = "tt", .versions = 0xfff, .model = Inline, .parse = ParseRoutine::Inline, .check = CheckRoutine::None},
    {.id = TagId::U, .name = "u", .versions = 0x6da, .model = Inline, .parse = ParseRoutine::Inline, .check = CheckRoutine::None},
    {.id = TagId::Ul, .name = "ul", .versions = 0x1fff, .model = Block, .parse = ParseRoutine::List, .check = CheckRoutine::None},
    {.id = TagId::Var, .name = "var", .versions = 0x1fff, .model = Inline, .parse = ParseRoutine::Inline, .check = CheckRoutine::None},
    {.id = TagId::Wbr, .name = "wbr", .versions = 0xe000, .model = Empty | Inline, .parse = ParseRoutine::Empty, .check = CheckRoutine::None},
    {.id = TagId::Xmp, .name = "xmp", .versions = 0x3, .model = Block | Obsolete, .parse = ParseRoutine::Pre, .check = CheckRoutine::None},
    {.id = TagId::Nextid, .name = "nextid", .versions = 0x1, .model = Empty | HeadContent, .parse = ParseRoutine::Empty, .check = CheckRoutine::None},
};
// clang-format on

static_assert(std::size(kTags) == kBuiltinTagCount, "one row per built-in id");

// Compares each row's id with its position plus one: the first row, a, must have id 1 and the last
// of the 119 rows, nextid, must have id 119. The order of the ids therefore decides the order of
// the rows, not the alphabet, which is why nextid can stand after xmp. A row inserted in the
// middle needs its id at the same place in TagId, or the check fails.
constexpr bool idsArePositions() {
  for (std::size_t i = 0; i < std::size(kTags); ++i)
    if (uint32_t(kTags[i].id) != i + 1) return false;
  return true;
}
// Without this, a row in the wrong place would compile and lookupTagById would quietly return
// another element's entry. The name lookup depends on it too, since the index stores ids and
// findBuiltinTag turns them back into rows by subtracting one. The row count assertion above does
// not cover this: two swapped rows leave the count unchanged.
static_assert(idsArePositions(), "lookupTagById indexes the table by id");

// Compares every pair of rows once, as j starts just after i. That is 119 * 118 / 2 = 7021
// comparisons, all spent by the compiler and none at run time. Wrapping one side in a string_view
// makes == compare the characters; two bare const char pointers would be compared by address,
// which says nothing about the spelling.
constexpr bool namesAreUnique() {
  for (std::size_t i = 0; i < std::size(kTags); ++i)
    for (std::size_t j = i + 1; j < std::size(kTags); ++j)
      if (std::string_view(kTags[i].name) == kTags[j].name) return false;
  return true;
}
// Two rows with one name would have the same hash and so the same starting slot. The search would
// stop at the row placed first, and the second could be reached by its id but never by its name.
static_assert(namesAreUnique(), "a name must find one entry");

// Open-addressing index from name hash to id, so that names the cache does
// not hold (unknown ones included) cost a probe or two rather than a scan of
// every row. A slot holds an id; 0 marks an empty slot.
constexpr std::size_t kIndexSlots = 256;
// Keeps the index less than half full: 119 rows need more than 238 slots, and 256 are there. Up to
// 127 rows fit, since 2 * 127 = 254; the 128th row fails the check and calls for a larger
// kIndexSlots. The empty slots are needed for more than speed, because both the building loop and
// the search stop only at an empty slot. The second condition matters once the index is enlarged:
// a slot is one byte, and an id of 256 stored in it would become 0, the mark of an empty slot.
static_assert(kIndexSlots > 2 * kBuiltinTagCount && kBuiltinTagCount < 256);

// Places each id at the slot its name hashes to, or at the next free slot after it, going round
// from 255 to 0. This leaves no empty slot between a name's starting slot and the slot where its
// id ends up, and findBuiltinTag relies on that to stop early. The hash and the step must
// therefore stay the same in both functions.
constexpr std::array<uint8_t, kIndexSlots> buildNameIndex() {
  // The braces set every slot to 0, so the index starts out empty; the loop below tests for
  // exactly that value.
  std::array<uint8_t, kIndexSlots> slots{};
  // Rows are placed in table order, so when two names compete for a slot the one with the lower id
  // gets it and the later one moves on. The order affects only how many probes a name costs, not
  // whether it is found.
  for (const TagDef& def : kTags) {
    // The starting slot is the low byte of the hash. For example, p hashes to 112 and q to 113,
    // and both are placed before td. The hash of td is 116 * 31 + 100 = 3696, and 3696 % 256 =
    // 112, so td finds slots 112 and 113 taken and settles further on. The search for a free slot
    // ends because there are more slots than rows.
    std::size_t slot = tagNameHash(def.name) % kIndexSlots;
    while (slots[slot] != 0) slot = (slot + 1) % kIndexSlots;
    // The cast to one byte loses nothing, as ids run from 1 to kBuiltinTagCount, which is asserted
    // to be below 256. No id is 0, so a filled slot cannot be mistaken for an empty one.
    slots[slot] = uint8_t(def.id);
  }
  return slots;
}
// Being constexpr, the index is computed during compilation and is constant data from the start.
// Lookups need no set-up call, work even while other static objects are being initialized, and can
// run from several threads at once because nothing writes to it. A changed or added row is picked
// up by the next build without any edit here.
constexpr std::array<uint8_t, kIndexSlots> kNameIndex = buildNameIndex();

}  // namespace

// Gives a read-only view of all rows in id order, without copying them. The table has static
// storage, so the view and pointers taken from it stay valid for the whole run of the program.
// Element i of the view is the row with id i + 1.
std::span<const TagDef> builtinTags() {
  return kTags;
}

// Reads the row straight from the id, with no search. Id 1 gives the first row, a, and id 119 the
// last, nextid; 0 and anything above kBuiltinTagCount give null, so callers have to be ready for
// that. Entries that carry TagId::Unknown, such as declared tags, cannot be recovered from their
// id and have to be looked up by name.
const TagDef* lookupTagById(TagId id) {
  const uint32_t n = uint32_t(id);
  // The range is tested before the subtraction is used as an index. For n = 0 the unsigned n - 1
  // would wrap to 4294967295, far outside the table.
  return n >= 1 && n <= kBuiltinTagCount ? &kTags[n - 1] : nullptr;
}

// Looks a name up among the built-in rows. The hash must be tagNameHash of the same name: the
// index was built with that function, and any other value may start the search at the wrong slot
// and miss a name that exists. It is passed in so that lookupTag, which already needs it for the
// cache, computes it once. The name has to be non-null and NUL-terminated, since it goes to
// strcmp.
const TagDef* findBuiltinTag(const char* name, uint32_t hash) {
  // Follows the same path that buildNameIndex took when it placed the ids: start at the low byte
  // of the hash, step by one, wrap at the end. A search for td starts at slot 112, passes the ids
  // it meets there and in slot 113, and goes on until it reaches its own. An empty slot proves the
  // name absent, because building would have used that slot for it. Nothing is ever removed from
  // the index, so no gap can appear later and cut a path short.
  for (std::size_t slot = hash % kIndexSlots; kNameIndex[slot] != 0;
       slot = (slot + 1) % kIndexSlots) {
    // The loop condition has ruled out 0, so subtracting one from the id always gives a valid row.
    const TagDef& def = kTags[kNameIndex[slot] - 1];
    // Meeting an id on the path shows only that its name shares this stretch of slots, so the
    // spelling decides. The comparison is case-sensitive: TD hashes to 2672 and also starts at
    // slot 112, yet it does not match td and ends as not found. Callers fold HTML names to lower
    // case beforehand.
    if (std::strcmp(def.name, name) == 0) return &def;
  }
  // Null is an ordinary result, not an error: lookupTag and findTag go on to the declared tags
  // when they get it.
  return nullptr;
}

}  // namespace quarv
