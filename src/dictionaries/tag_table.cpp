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
    {.id = TagId::A, .name = "a", .versions = 0x1fff, .model = Inline, .parse = parseInline, .check = nullptr},
    {.id = TagId::Abbr, .name = "abbr", .versions = 0x1ffc, .model = Inline, .parse = parseInline, .check = nullptr},
    {.id = TagId::Acronym, .name = "acronym", .versions = 0x1ffc, .model = Inline, .parse = parseInline, .check = nullptr},
    {.id = TagId::Address, .name = "address", .versions = 0x1fff, .model = Block, .parse = parseInline, .check = nullptr},
    {.id = TagId::Align, .name = "align", .versions = 0x4000, .model = Block, .parse = parseBlock, .check = nullptr},
    {.id = TagId::Applet, .name = "applet", .versions = 0x6da, .model = Inline | ObjectElement | ParamContainer | ImageLike, .parse = parseBlock, .check = nullptr},
    {.id = TagId::Area, .name = "area", .versions = 0xffe, .model = Empty | Block, .parse = parseEmpty, .check = checkArea},
    {.id = TagId::B, .name = "b", .versions = 0xfff, .model = Inline, .parse = parseInline, .check = nullptr},
    {.id = TagId::Base, .name = "base", .versions = 0x1fff, .model = Empty | HeadContent, .parse = parseEmpty, .check = nullptr},
    {.id = TagId::Basefont, .name = "basefont", .versions = 0x6da, .model = Empty | Inline, .parse = parseEmpty, .check = nullptr},
    {.id = TagId::Bdo, .name = "bdo", .versions = 0xffc, .model = Inline, .parse = parseInline, .check = nullptr},
    {.id = TagId::Bgsound, .name = "bgsound", .versions = 0x8000, .model = Empty | HeadContent, .parse = parseEmpty, .check = nullptr},
    {.id = TagId::Big, .name = "big", .versions = 0xffe, .model = Inline, .parse = parseInline, .check = nullptr},
    {.id = TagId::Blink, .name = "blink", .versions = 0xe000, .model = Inline, .parse = parseInline, .check = nullptr},
    {.id = TagId::Blockquote, .name = "blockquote", .versions = 0x1fff, .model = Block, .parse = parseBlock, .check = nullptr},
    {.id = TagId::Body, .name = "body", .versions = 0x1fff, .model = HtmlStructure | OptionalEndTag | OptionalStartTag, .parse = parseBody, .check = nullptr},
    {.id = TagId::Br, .name = "br", .versions = 0x1fff, .model = Empty | Inline, .parse = parseEmpty, .check = nullptr},
    {.id = TagId::Button, .name = "button", .versions = 0xffc, .model = Inline, .parse = parseBlock, .check = nullptr},
    {.id = TagId::Caption, .name = "caption", .versions = 0x1ffe, .model = TableContent, .parse = parseInline, .check = checkCaption},
    {.id = TagId::Center, .name = "center", .versions = 0x6da, .model = Block, .parse = parseBlock, .check = nullptr},
    {.id = TagId::Cite, .name = "cite", .versions = 0x1fff, .model = Inline, .parse = parseInline, .check = nullptr},
    {.id = TagId::Code, .name = "code", .versions = 0x1fff, .model = Inline, .parse = parseInline, .check = nullptr},
    {.id = TagId::Col, .name = "col", .versions = 0xffc, .model = Empty | TableContent, .parse = parseEmpty, .check = nullptr},
    {.id = TagId::Colgroup, .name = "colgroup", .versions = 0xffc, .model = TableContent | OptionalEndTag, .parse = parseColGroup, .check = nullptr},
    {.id = TagId::Comment, .name = "comment", .versions = 0x8000, .model = Inline, .parse = parseInline, .check = nullptr},
    {.id = TagId::Dd, .name = "dd", .versions = 0x1fff, .model = DefListItem | OptionalEndTag | NoIndent, .parse = parseBlock, .check = nullptr},
    {.id = TagId::Del, .name = "del", .versions = 0xffc, .model = Block | Inline | Mixed, .parse = parseInline, .check = nullptr},
    {.id = TagId::Dfn, .name = "dfn", .versions = 0x1ffe, .model = Inline, .parse = parseInline, .check = nullptr},
    {.id = TagId::Dir, .name = "dir", .versions = 0x6db, .model = Block | Obsolete, .parse = parseList, .check = nullptr},
    {.id = TagId::Div, .name = "div", .versions = 0x1ffe, .model = Block, .parse = parseBlock, .check = nullptr},
    {.id = TagId::Dl, .name = "dl", .versions = 0x1fff, .model = Block, .parse = parseDefList, .check = nullptr},
    {.id = TagId::Dt, .name = "dt", .versions = 0x1fff, .model = DefListItem | OptionalEndTag | NoIndent, .parse = parseInline, .check = nullptr},
    {.id = TagId::Em, .name = "em", .versions = 0x1fff, .model = Inline, .parse = parseInline, .check = nullptr},
    {.id = TagId::Embed, .name = "embed", .versions = 0x4000, .model = Empty | Inline | ImageLike, .parse = parseEmpty, .check = nullptr},
    {.id = TagId::Fieldset, .name = "fieldset", .versions = 0xffc, .model = Block, .parse = parseBlock, .check = nullptr},
    {.id = TagId::Font, .name = "font", .versions = 0x6da, .model = Inline, .parse = parseInline, .check = nullptr},
    {.id = TagId::Form, .name = "form", .versions = 0x1fff, .model = Block, .parse = parseBlock, .check = checkForm},
    {.id = TagId::Frame, .name = "frame", .versions = 0x490, .model = Empty | Frames, .parse = parseEmpty, .check = nullptr},
    {.id = TagId::Frameset, .name = "frameset", .versions = 0x490, .model = HtmlStructure | Frames, .parse = parseFrameSet, .check = nullptr},
    {.id = TagId::H1, .name = "h1", .versions = 0x1fff, .model = Block | Heading, .parse = parseInline, .check = nullptr},
    {.id = TagId::H2, .name = "h2", .versions = 0x1fff, .model = Block | Heading, .parse = parseInline, .check = nullptr},
    {.id = TagId::H3, .name = "h3", .versions = 0x1fff, .model = Block | Heading, .parse = parseInline, .check = nullptr},
    {.id = TagId::H4, .name = "h4", .versions = 0x1fff, .model = Block | Heading, .parse = parseInline, .check = nullptr},
    {.id = TagId::H5, .name = "h5", .versions = 0x1fff, .model = Block | Heading, .parse = parseInline, .check = nullptr},
    {.id = TagId::H6, .name = "h6", .versions = 0x1fff, .model = Block | Heading, .parse = parseInline, .check = nullptr},
    {.id = TagId::Head, .name = "head", .versions = 0x1fff, .model = HtmlStructure | OptionalEndTag | OptionalStartTag, .parse = parseHead, .check = nullptr},
    {.id = TagId::Hr, .name = "hr", .versions = 0xfff, .model = Empty | Block, .parse = parseEmpty, .check = nullptr},
    {.id = TagId::Html, .name = "html", .versions = 0x1fff, .model = HtmlStructure | OptionalEndTag | OptionalStartTag, .parse = parseHtml, .check = checkHtml},
    {.id = TagId::I, .name = "i", .versions = 0xfff, .model = Inline, .parse = parseInline, .check = nullptr},
    {.id = TagId::Iframe, .name = "iframe", .versions = 0x6d8, .model = Inline, .parse = parseBlock, .check = nullptr},
    {.id = TagId::Ilayer, .name = "ilayer", .versions = 0x4000, .model = Inline, .parse = parseInline, .check = nullptr},
    {.id = TagId::Img, .name = "img", .versions = 0x1fff, .model = Empty | Inline | ImageLike, .parse = parseEmpty, .check = checkImg},
    {.id = TagId::Input, .name = "input", .versions = 0x1fff, .model = Empty | Inline | ImageLike, .parse = parseEmpty, .check = nullptr},
    {.id = TagId::Ins, .name = "ins", .versions = 0xffc, .model = Block | Inline | Mixed, .parse = parseInline, .check = nullptr},
    {.id = TagId::Isindex, .name = "isindex", .versions = 0x6db, .model = Empty | Block, .parse = parseEmpty, .check = nullptr},
    {.id = TagId::Kbd, .name = "kbd", .versions = 0x1fff, .model = Inline, .parse = parseInline, .check = nullptr},
    {.id = TagId::Keygen, .name = "keygen", .versions = 0x4000, .model = Empty | Inline, .parse = parseEmpty, .check = nullptr},
    {.id = TagId::Label, .name = "label", .versions = 0x1ffc, .model = Inline, .parse = parseInline, .check = nullptr},
    {.id = TagId::Layer, .name = "layer", .versions = 0x4000, .model = Block, .parse = parseBlock, .check = nullptr},
    {.id = TagId::Legend, .name = "legend", .versions = 0xffc, .model = Inline, .parse = parseInline, .check = nullptr},
    {.id = TagId::Li, .name = "li", .versions = 0x1fff, .model = ListItem | OptionalEndTag | NoIndent, .parse = parseBlock, .check = nullptr},
    {.id = TagId::Link, .name = "link", .versions = 0x1fff, .model = Empty | HeadContent, .parse = parseEmpty, .check = checkLink},
    {.id = TagId::Listing, .name = "listing", .versions = 0x3, .model = Block | Obsolete, .parse = parsePre, .check = nullptr},
    {.id = TagId::Map, .name = "map", .versions = 0xffe, .model = Inline, .parse = parseBlock, .check = nullptr},
    {.id = TagId::Marquee, .name = "marquee", .versions = 0x8000, .model = Inline | OptionalEndTag, .parse = parseInline, .check = nullptr},
    {.id = TagId::Menu, .name = "menu", .versions = 0x6db, .model = Block | Obsolete, .parse = parseList, .check = nullptr},
    {.id = TagId::Meta, .name = "meta", .versions = 0x1fff, .model = Empty | HeadContent, .parse = parseEmpty, .check = checkMeta},
    {.id = TagId::Multicol, .name = "multicol", .versions = 0x4000, .model = Block, .parse = parseBlock, .check = nullptr},
    {.id = TagId::Nobr, .name = "nobr", .versions = 0xe000, .model = Inline, .parse = parseInline, .check = nullptr},
    {.id = TagId::Noembed, .name = "noembed", .versions = 0x4000, .model = Inline, .parse = parseInline, .check = nullptr},
    {.id = TagId::Noframes, .name = "noframes", .versions = 0x6d8, .model = Block | Frames, .parse = parseNoFrames, .check = nullptr},
    {.id = TagId::Nolayer, .name = "nolayer", .versions = 0x4000, .model = Block | Inline | Mixed, .parse = parseBlock, .check = nullptr},
    {.id = TagId::Nosave, .name = "nosave", .versions = 0x4000, .model = Block, .parse = parseBlock, .check = nullptr},
    {.id = TagId::Noscript, .name = "noscript", .versions = 0xffc, .model = Block | Inline | Mixed, .parse = parseBlock, .check = nullptr},
    {.id = TagId::Object, .name = "object", .versions = 0x1ffc, .model = HeadContent | Inline | ObjectElement | ParamContainer | ImageLike, .parse = parseBlock, .check = nullptr},
    {.id = TagId::Ol, .name = "ol", .versions = 0x1fff, .model = Block, .parse = parseList, .check = nullptr},
    {.id = TagId::Optgroup, .name = "optgroup", .versions = 0xffc, .model = FormField | OptionalEndTag, .parse = parseOptGroup, .check = nullptr},
    {.id = TagId::Option, .name = "option", .versions = 0x1fff, .model = FormField | OptionalEndTag, .parse = parseText, .check = nullptr},
    {.id = TagId::P, .name = "p", .versions = 0x1fff, .model = Block | OptionalEndTag, .parse = parseInline, .check = nullptr},
    {.id = TagId::Param, .name = "param", .versions = 0x1ffe, .model = Empty | Inline, .parse = parseEmpty, .check = nullptr},
    {.id = TagId::Plaintext, .name = "plaintext", .versions = 0x3, .model = Block | Obsolete, .parse = parsePre, .check = nullptr},
    {.id = TagId::Pre, .name = "pre", .versions = 0x1fff, .model = Block, .parse = parsePre, .check = nullptr},
    {.id = TagId::Q, .name = "q", .versions = 0x1ffc, .model = Inline, .parse = parseInline, .check = nullptr},
    {.id = TagId::Rb, .name = "rb", .versions = 0x800, .model = Inline, .parse = parseInline, .check = nullptr},
    {.id = TagId::Rbc, .name = "rbc", .versions = 0x800, .model = Inline, .parse = parseInline, .check = nullptr},
    {.id = TagId::Rp, .name = "rp", .versions = 0x800, .model = Inline, .parse = parseInline, .check = nullptr},
    {.id = TagId::Rt, .name = "rt", .versions = 0x800, .model = Inline, .parse = parseInline, .check = nullptr},
    {.id = TagId::Rtc, .name = "rtc", .versions = 0x800, .model = Inline, .parse = parseInline, .check = nullptr},
    {.id = TagId::Ruby, .name = "ruby", .versions = 0x800, .model = Inline, .parse = parseInline, .check = nullptr},
    {.id = TagId::S, .name = "s", .versions = 0x6d8, .model = Inline, .parse = parseInline, .check = nullptr},
    {.id = TagId::Samp, .name = "samp", .versions = 0x1fff, .model = Inline, .parse = parseInline, .check = nullptr},
    {.id = TagId::Script, .name = "script", .versions = 0xffe, .model = HeadContent | Block | Inline | Mixed, .parse = parseScript, .check = checkScript},
    {.id = TagId::Select, .name = "select", .versions = 0x1fff, .model = Inline | FormField, .parse = parseSelect, .check = nullptr},
    {.id = TagId::Server, .name = "server", .versions = 0x4000, .model = HeadContent | Block | Inline | Mixed, .parse = parseScript, .check = nullptr},
    {.id = TagId::Servlet, .name = "servlet", .versions = 0x2000, .model = Inline | ObjectElement | ParamContainer | ImageLike, .parse = parseBlock, .check = nullptr},
    {.id = TagId::Small, .name = "small", .versions = 0xffe, .model = Inline, .parse = parseInline, .check = nullptr},
    {.id = TagId::Spacer, .name = "spacer", .versions = 0x4000, .model = Empty | Inline, .parse = parseEmpty, .check = nullptr},
    {.id = TagId::Span, .name = "span", .versions = 0x1ffc, .model = Inline, .parse = parseInline, .check = nullptr},
    {.id = TagId::Strike, .name = "strike", .versions = 0x6da, .model = Inline, .parse = parseInline, .check = nullptr},
    {.id = TagId::Strong, .name = "strong", .versions = 0x1fff, .model = Inline, .parse = parseInline, .check = nullptr},
    {.id = TagId::Style, .name = "style", .versions = 0xffe, .model = HeadContent, .parse = parseScript, .check = checkStyle},
    {.id = TagId::Sub, .name = "sub", .versions = 0xffe, .model = Inline, .parse = parseInline, .check = nullptr},
    {.id = TagId::Sup, .name = "sup", .versions = 0xffe, .model = Inline, .parse = parseInline, .check = nullptr},
    {.id = TagId::Table, .name = "table", .versions = 0x1ffe, .model = Block, .parse = parseTable, .check = checkTable},
    {.id = TagId::Tbody, .name = "tbody", .versions = 0xffc, .model = TableContent | RowGroup | OptionalEndTag, .parse = parseRowGroup, .check = nullptr},
    {.id = TagId::Td, .name = "td", .versions = 0x1ffe, .model = Row | OptionalEndTag | NoIndent, .parse = parseBlock, .check = nullptr},
    {.id = TagId::Textarea, .name = "textarea", .versions = 0x1fff, .model = Inline | FormField, .parse = parseText, .check = nullptr},
    {.id = TagId::Tfoot, .name = "tfoot", .versions = 0xffc, .model = TableContent | RowGroup | OptionalEndTag, .parse = parseRowGroup, .check = nullptr},
    {.id = TagId::Th, .name = "th", .versions = 0x1ffe, .model = Row | OptionalEndTag | NoIndent, .parse = parseBlock, .check = nullptr},
    {.id = TagId::Thead, .name = "thead", .versions = 0xffc, .model = TableContent | RowGroup | OptionalEndTag, .parse = parseRowGroup, .check = nullptr},
    {.id = TagId::Title, .name = "title", .versions = 0x1fff, .model = HeadContent, .parse = parseTitle, .check = nullptr},
    {.id = TagId::Tr, .name = "tr", .versions = 0x1ffe, .model = TableContent | OptionalEndTag, .parse = parseRow, .check = nullptr},
    {.id = TagId::Tt, .name = "tt", .versions = 0xfff, .model = Inline, .parse = parseInline, .check = nullptr},
    {.id = TagId::U, .name = "u", .versions = 0x6da, .model = Inline, .parse = parseInline, .check = nullptr},
    {.id = TagId::Ul, .name = "ul", .versions = 0x1fff, .model = Block, .parse = parseList, .check = nullptr},
    {.id = TagId::Var, .name = "var", .versions = 0x1fff, .model = Inline, .parse = parseInline, .check = nullptr},
    {.id = TagId::Wbr, .name = "wbr", .versions = 0xe000, .model = Empty | Inline, .parse = parseEmpty, .check = nullptr},
    {.id = TagId::Xmp, .name = "xmp", .versions = 0x3, .model = Block | Obsolete, .parse = parsePre, .check = nullptr},
    {.id = TagId::Nextid, .name = "nextid", .versions = 0x1, .model = Empty | HeadContent, .parse = parseEmpty, .check = nullptr},
};
// clang-format on

static_assert(std::size(kTags) == kBuiltinTagCount, "one row per built-in id");

constexpr bool idsArePositions() {
  for (std::size_t i = 0; i < std::size(kTags); ++i)
    if (uint32_t(kTags[i].id) != i + 1) return false;
  return true;
}
static_assert(idsArePositions(), "lookupTagById indexes the table by id");

constexpr bool namesAreUnique() {
  for (std::size_t i = 0; i < std::size(kTags); ++i)
    for (std::size_t j = i + 1; j < std::size(kTags); ++j)
      if (std::string_view(kTags[i].name) == kTags[j].name) return false;
  return true;
}
static_assert(namesAreUnique(), "a name must find one entry");

// Open-addressing index from name hash to id, so that names the cache does
// not hold (unknown ones included) cost a probe or two rather than a scan of
// every row. A slot holds an id; 0 marks an empty slot.
constexpr std::size_t kIndexSlots = 256;
static_assert(kIndexSlots > 2 * kBuiltinTagCount && kBuiltinTagCount < 256);

constexpr std::array<uint8_t, kIndexSlots> buildNameIndex() {
  std::array<uint8_t, kIndexSlots> slots{};
  for (const TagDef& def : kTags) {
    std::size_t slot = tagNameHash(def.name) % kIndexSlots;
    while (slots[slot] != 0) slot = (slot + 1) % kIndexSlots;
    slots[slot] = uint8_t(def.id);
  }
  return slots;
}
constexpr std::array<uint8_t, kIndexSlots> kNameIndex = buildNameIndex();

}  // namespace

std::span<const TagDef> builtinTags() {
  return kTags;
}

const TagDef* lookupTagById(TagId id) {
  const uint32_t n = uint32_t(id);
  return n >= 1 && n <= kBuiltinTagCount ? &kTags[n - 1] : nullptr;
}

const TagDef* findBuiltinTag(const char* name, uint32_t hash) {
  for (std::size_t slot = hash % kIndexSlots; kNameIndex[slot] != 0;
       slot = (slot + 1) % kIndexSlots) {
    const TagDef& def = kTags[kNameIndex[slot] - 1];
    if (std::strcmp(def.name, name) == 0) return &def;
  }
  return nullptr;
}

}  // namespace quarv
