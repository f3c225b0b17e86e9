#include "dictionaries/tag_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <string_view>

#include "dictionaries/tag_hash.h"

namespace quarv {
namespace {

std::set<std::string> namesWithModel(ContentModel bits) {
  std::set<std::string> names;
  for (const TagDef& def : builtinTags())
    if (def.model & bits) names.insert(def.name);
  return names;
}

TEST(TagTable, SampleRowsHaveTheirFields) {
  struct Expected {
    TagId id;
    uint32_t number;
    const char* name;
    VersionMask versions;
    ContentModel model;
    ParseRoutine parse;
    CheckRoutine check;
  };
  const Expected rows[] = {
      {TagId::A, 1, "a", 0x1fff, Inline, ParseRoutine::Inline, CheckRoutine::None},
      {TagId::Address, 4, "address", 0x1fff, Block, ParseRoutine::Inline, CheckRoutine::None},
      {TagId::Align, 5, "align", 0x4000, Block, ParseRoutine::Block, CheckRoutine::None},
      {TagId::Applet, 6, "applet", 0x6da, Inline | ObjectElement | ParamContainer | ImageLike,
       ParseRoutine::Block, CheckRoutine::None},
      {TagId::Area, 7, "area", 0xffe, Empty | Block, ParseRoutine::Empty, CheckRoutine::Area},
      {TagId::Bgsound, 12, "bgsound", 0x8000, Empty | HeadContent, ParseRoutine::Empty, CheckRoutine::None},
      {TagId::Blink, 14, "blink", 0xe000, Inline, ParseRoutine::Inline, CheckRoutine::None},
      {TagId::Body, 16, "body", 0x1fff, HtmlStructure | OptionalEndTag | OptionalStartTag,
       ParseRoutine::Body, CheckRoutine::None},
      {TagId::Button, 18, "button", 0xffc, Inline, ParseRoutine::Block, CheckRoutine::None},
      {TagId::Caption, 19, "caption", 0x1ffe, TableContent, ParseRoutine::Inline, CheckRoutine::Caption},
      {TagId::Colgroup, 24, "colgroup", 0xffc, TableContent | OptionalEndTag, ParseRoutine::ColGroup,
       CheckRoutine::None},
      {TagId::Comment, 25, "comment", 0x8000, Inline, ParseRoutine::Inline, CheckRoutine::None},
      {TagId::Dd, 26, "dd", 0x1fff, DefListItem | OptionalEndTag | NoIndent, ParseRoutine::Block, CheckRoutine::None},
      {TagId::Del, 27, "del", 0xffc, Block | Inline | Mixed, ParseRoutine::Inline, CheckRoutine::None},
      {TagId::Dir, 29, "dir", 0x6db, Block | Obsolete, ParseRoutine::List, CheckRoutine::None},
      {TagId::Dl, 31, "dl", 0x1fff, Block, ParseRoutine::DefList, CheckRoutine::None},
      {TagId::Dt, 32, "dt", 0x1fff, DefListItem | OptionalEndTag | NoIndent, ParseRoutine::Inline, CheckRoutine::None},
      {TagId::Form, 37, "form", 0x1fff, Block, ParseRoutine::Block, CheckRoutine::Form},
      {TagId::Frame, 38, "frame", 0x490, Empty | Frames, ParseRoutine::Empty, CheckRoutine::None},
      {TagId::Frameset, 39, "frameset", 0x490, HtmlStructure | Frames, ParseRoutine::FrameSet, CheckRoutine::None},
      {TagId::H3, 42, "h3", 0x1fff, Block | Heading, ParseRoutine::Inline, CheckRoutine::None},
      {TagId::Head, 46, "head", 0x1fff, HtmlStructure | OptionalEndTag | OptionalStartTag,
       ParseRoutine::Head, CheckRoutine::None},
      {TagId::Html, 48, "html", 0x1fff, HtmlStructure | OptionalEndTag | OptionalStartTag,
       ParseRoutine::Html, CheckRoutine::Html},
      {TagId::Iframe, 50, "iframe", 0x6d8, Inline, ParseRoutine::Block, CheckRoutine::None},
      {TagId::Img, 52, "img", 0x1fff, Empty | Inline | ImageLike, ParseRoutine::Empty, CheckRoutine::Img},
      {TagId::Li, 61, "li", 0x1fff, ListItem | OptionalEndTag | NoIndent, ParseRoutine::Block, CheckRoutine::None},
      {TagId::Link, 62, "link", 0x1fff, Empty | HeadContent, ParseRoutine::Empty, CheckRoutine::Link},
      {TagId::Listing, 63, "listing", 0x3, Block | Obsolete, ParseRoutine::Pre, CheckRoutine::None},
      {TagId::Marquee, 65, "marquee", 0x8000, Inline | OptionalEndTag, ParseRoutine::Inline, CheckRoutine::None},
      {TagId::Meta, 67, "meta", 0x1fff, Empty | HeadContent, ParseRoutine::Empty, CheckRoutine::Meta},
      {TagId::Nobr, 69, "nobr", 0xe000, Inline, ParseRoutine::Inline, CheckRoutine::None},
      {TagId::Noframes, 71, "noframes", 0x6d8, Block | Frames, ParseRoutine::NoFrames, CheckRoutine::None},
      {TagId::Noscript, 74, "noscript", 0xffc, Block | Inline | Mixed, ParseRoutine::Block, CheckRoutine::None},
      {TagId::Object, 75, "object", 0x1ffc,
       HeadContent | Inline | ObjectElement | ParamContainer | ImageLike, ParseRoutine::Block, CheckRoutine::None},
      {TagId::Optgroup, 77, "optgroup", 0xffc, FormField | OptionalEndTag, ParseRoutine::OptGroup, CheckRoutine::None},
      {TagId::Option, 78, "option", 0x1fff, FormField | OptionalEndTag, ParseRoutine::Text, CheckRoutine::None},
      {TagId::P, 79, "p", 0x1fff, Block | OptionalEndTag, ParseRoutine::Inline, CheckRoutine::None},
      {TagId::Pre, 82, "pre", 0x1fff, Block, ParseRoutine::Pre, CheckRoutine::None},
      {TagId::Ruby, 89, "ruby", 0x800, Inline, ParseRoutine::Inline, CheckRoutine::None},
      {TagId::Script, 92, "script", 0xffe, HeadContent | Block | Inline | Mixed, ParseRoutine::Script,
       CheckRoutine::Script},
      {TagId::Select, 93, "select", 0x1fff, Inline | FormField, ParseRoutine::Select, CheckRoutine::None},
      {TagId::Server, 94, "server", 0x4000, HeadContent | Block | Inline | Mixed, ParseRoutine::Script,
       CheckRoutine::None},
      {TagId::Servlet, 95, "servlet", 0x2000, Inline | ObjectElement | ParamContainer | ImageLike,
       ParseRoutine::Block, CheckRoutine::None},
      {TagId::Style, 101, "style", 0xffe, HeadContent, ParseRoutine::Script, CheckRoutine::Style},
      {TagId::Table, 104, "table", 0x1ffe, Block, ParseRoutine::Table, CheckRoutine::Table},
      {TagId::Tbody, 105, "tbody", 0xffc, TableContent | RowGroup | OptionalEndTag, ParseRoutine::RowGroup,
       CheckRoutine::None},
      {TagId::Td, 106, "td", 0x1ffe, Row | OptionalEndTag | NoIndent, ParseRoutine::Block, CheckRoutine::None},
      {TagId::Textarea, 107, "textarea", 0x1fff, Inline | FormField, ParseRoutine::Text, CheckRoutine::None},
      {TagId::Title, 111, "title", 0x1fff, HeadContent, ParseRoutine::Title, CheckRoutine::None},
      {TagId::Tr, 112, "tr", 0x1ffe, TableContent | OptionalEndTag, ParseRoutine::Row, CheckRoutine::None},
      {TagId::Wbr, 117, "wbr", 0xe000, Empty | Inline, ParseRoutine::Empty, CheckRoutine::None},
      {TagId::Xmp, 118, "xmp", 0x3, Block | Obsolete, ParseRoutine::Pre, CheckRoutine::None},
      {TagId::Nextid, 119, "nextid", 0x1, Empty | HeadContent, ParseRoutine::Empty, CheckRoutine::None},
  };
  for (const Expected& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(uint32_t(row.id), row.number);
    const TagDef* def = lookupTagById(row.id);
    ASSERT_NE(def, nullptr);
    EXPECT_EQ(def->id, row.id);
    EXPECT_STREQ(def->name, row.name);
    EXPECT_EQ(def->versions, row.versions);
    EXPECT_EQ(def->model, row.model);
    EXPECT_EQ(def->parse, row.parse);
    EXPECT_EQ(def->check, row.check);
    EXPECT_EQ(def->attributeVersions, nullptr);
    EXPECT_EQ(def->next, nullptr);
  }
}

TEST(TagTable, HoldsEveryIdOnceInIdOrder) {
  const auto tags = builtinTags();
  ASSERT_EQ(tags.size(), 119u);
  for (uint32_t id = 1; id <= 119; ++id) {
    const TagDef* def = lookupTagById(TagId(id));
    ASSERT_NE(def, nullptr) << id;
    EXPECT_EQ(uint32_t(def->id), id);
    EXPECT_EQ(def, &tags[id - 1]);
    EXPECT_NE(def->parse, ParseRoutine::None) << def->name;
  }
  EXPECT_EQ(lookupTagById(TagId::Unknown), nullptr);
  EXPECT_EQ(lookupTagById(TagId::Count), nullptr);
  EXPECT_EQ(lookupTagById(TagId(1000)), nullptr);
}

TEST(TagTable, IdsFollowTheNamesAlphabeticallyWithNextidLast) {
  const auto tags = builtinTags();
  for (std::size_t i = 1; i + 1 < tags.size(); ++i)
    EXPECT_LT(std::string_view(tags[i - 1].name), std::string_view(tags[i].name)) << tags[i].name;
  EXPECT_EQ(tags.back().id, TagId::Nextid);
}

TEST(TagTable, FindsEveryNameThroughTheHashIndex) {
  for (const TagDef& def : builtinTags())
    EXPECT_EQ(findBuiltinTag(def.name, tagNameHash(def.name)), &def) << def.name;
  for (const char* name : {"", "P", "tables", "h7", "o:p", "xyz"})
    EXPECT_EQ(findBuiltinTag(name, tagNameHash(name)), nullptr) << name;
}

TEST(TagTable, ContentModelGroupsHaveExactlyTheirMembers) {
  using Names = std::set<std::string>;
  struct Group {
    const char* label;
    ContentModel bit;
    Names members;
  };
  const Group groups[] = {
      {"Empty",
       Empty,
       {"area", "base", "basefont", "br", "col", "frame", "hr", "img", "input", "isindex", "link",
        "meta", "param", "nextid", "bgsound", "embed", "keygen", "spacer", "wbr"}},
      {"HtmlStructure", HtmlStructure, {"html", "head", "body", "frameset"}},
      {"HeadContent",
       HeadContent,
       {"base", "link", "meta", "object", "script", "style", "title", "nextid", "bgsound",
        "server"}},
      {"ListItem", ListItem, {"li"}},
      {"DefListItem", DefListItem, {"dt", "dd"}},
      {"TableContent",
       TableContent,
       {"caption", "col", "colgroup", "thead", "tbody", "tfoot", "tr"}},
      {"RowGroup", RowGroup, {"thead", "tbody", "tfoot"}},
      {"Row", Row, {"td", "th"}},
      {"FormField", FormField, {"select", "textarea", "option", "optgroup"}},
      {"ObjectElement", ObjectElement, {"applet", "object", "servlet"}},
      {"ParamContainer", ParamContainer, {"applet", "object", "servlet"}},
      {"Frames", Frames, {"frame", "frameset", "noframes"}},
      {"Heading", Heading, {"h1", "h2", "h3", "h4", "h5", "h6"}},
      {"OptionalEndTag",
       OptionalEndTag,
       {"html", "head", "body", "p", "li", "dt", "dd", "colgroup", "thead", "tbody", "tfoot", "tr",
        "td", "th", "option", "optgroup", "marquee"}},
      {"ImageLike", ImageLike, {"img", "input", "embed", "applet", "object", "servlet"}},
      {"Mixed", Mixed, {"ins", "del", "script", "noscript", "nolayer", "server"}},
      {"NoIndent", NoIndent, {"li", "dt", "dd", "td", "th"}},
      {"Obsolete", Obsolete, {"dir", "menu", "listing", "plaintext", "xmp"}},
      {"UserDefined", UserDefined, {}},
      {"OptionalStartTag", OptionalStartTag, {"html", "head", "body"}},
  };
  for (const Group& group : groups)
    EXPECT_EQ(namesWithModel(group.bit), group.members) << group.label;
}

TEST(TagTable, BlockAndInlineIncludeTheMembersWithOtherBits) {
  const auto block = namesWithModel(Block);
  for (const char* name : {"area", "hr", "isindex", "script", "noscript", "p", "table"})
    EXPECT_EQ(block.count(name), 1u) << name;
  const auto inlines = namesWithModel(Inline);
  for (const char* name : {"br", "img", "input", "param", "select", "textarea", "span"})
    EXPECT_EQ(inlines.count(name), 1u) << name;
}

TEST(TagTable, OnlyTheEighteenProprietaryElementsLackAStandardVersion) {
  const std::set<std::string> proprietary = {"align",   "bgsound", "blink",   "comment", "embed",
                                             "ilayer",  "keygen",  "layer",   "marquee", "multicol",
                                             "nobr",    "noembed", "nolayer", "nosave",  "server",
                                             "servlet", "spacer",  "wbr"};
  std::set<std::string> found;
  for (const TagDef& def : builtinTags()) {
    if ((def.versions & AllHtmlVersions) == 0) found.insert(def.name);
    EXPECT_EQ(def.versions & ~(AllHtmlVersions | Proprietary), 0u) << def.name;
  }
  EXPECT_EQ(found, proprietary);
}

TEST(TagTable, CheckRoutinesSitOnTheirElementsOnly) {
  std::set<std::string> checked;
  for (const TagDef& def : builtinTags())
    if (def.check != CheckRoutine::None) checked.insert(def.name);
  const std::set<std::string> expected = {"area", "caption", "form",   "html",  "img",
                                          "link", "meta",    "script", "style", "table"};
  EXPECT_EQ(checked, expected);
}

TEST(TagTable, NameHashTakesBytesAsSignedValues) {
  EXPECT_EQ(tagNameHash(""), 0u);
  EXPECT_EQ(tagNameHash("ab"), 97u * 31 + 98);
  // 0xe9 is -23 as a signed byte; the bucket takes the sum as unsigned.
  EXPECT_EQ(tagNameHash("\xe9"), uint32_t(0) - 23);
  EXPECT_EQ(tagNameHash("a\xe9"), 97u * 31 - 23);
}

}  // namespace
}  // namespace quarv
