/*
 * Checks the built-in tag table through its three ways in: the full list from builtinTags, the
 * lookup by id and the lookup by name and hash. Some tests compare chosen rows field by field,
 * while others walk the whole table and compare a property of it with a list written out by hand.
 * Those lists are compared as sets, so a missing element fails as surely as an extra one. A new or
 * changed tag therefore has to be entered both in the table and in the expectations here. The last
 * test fixes the arithmetic of the name hash that the name lookup relies on.
 */
#include "dictionaries/tag_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <string_view>

#include "dictionaries/tag_hash.h"

namespace quarv {
namespace {

// Collects the names of the rows that share at least one bit with the mask, so a mask of several
// bits would give the union of their groups. The sorted set makes the result independent of the
// table's order.
std::set<std::string> namesWithModel(ContentModel bits) {
  std::set<std::string> names;
  for (const TagDef& def : builtinTags())
    if (def.model & bits) names.insert(def.name);
  return names;
}

TEST(TagTable, SampleRowsHaveTheirFields) {
  // One table row as it should read. The id is given twice, as an enumerator and as a plain
  // number, so inserting or reordering enumerators fails here even when the table moves along with
  // them.
  struct Expected {
    TagId id;
    uint32_t number;
    const char* name;
    // Written as hex numbers in the rows below, not through the VersionBit names, so a changed
    // constant shows up as a difference. For example 0xe000 is 0x2000, 0x4000 and 0x8000 together.
    VersionMask versions;
    ContentModel model;
    ParseRoutine parse;
    CheckRoutine check;
  };
  // A sample of the table, in id order. Ids left out here are still covered by the tests that walk
  // every row, though without their exact version masks and parse routines.
  const Expected rows[] = {
      {TagId::A, 1, "a", 0x1fff, ContentModelBit::Inline, ParseRoutine::Inline, CheckRoutine::None},
      {TagId::Address, 4, "address", 0x1fff, ContentModelBit::Block, ParseRoutine::Inline,
       CheckRoutine::None},
      {TagId::Align, 5, "align", 0x4000, ContentModelBit::Block, ParseRoutine::Block,
       CheckRoutine::None},
      {TagId::Applet, 6, "applet", 0x6da,
       ContentModelBit::Inline | ContentModelBit::ObjectElement | ContentModelBit::ParamContainer |
           ContentModelBit::ImageLike,
       ParseRoutine::Block, CheckRoutine::None},
      {TagId::Area, 7, "area", 0xffe, ContentModelBit::Empty | ContentModelBit::Block,
       ParseRoutine::Empty, CheckRoutine::Area},
      {TagId::Bgsound, 12, "bgsound", 0x8000, ContentModelBit::Empty | ContentModelBit::HeadContent,
       ParseRoutine::Empty, CheckRoutine::None},
      {TagId::Blink, 14, "blink", 0xe000, ContentModelBit::Inline, ParseRoutine::Inline,
       CheckRoutine::None},
      {TagId::Body, 16, "body", 0x1fff,
       ContentModelBit::HtmlStructure | ContentModelBit::OptionalEndTag |
           ContentModelBit::OptionalStartTag,
       ParseRoutine::Body, CheckRoutine::None},
      {TagId::Button, 18, "button", 0xffc, ContentModelBit::Inline, ParseRoutine::Block,
       CheckRoutine::None},
      {TagId::Caption, 19, "caption", 0x1ffe, ContentModelBit::TableContent, ParseRoutine::Inline,
       CheckRoutine::Caption},
      {TagId::Colgroup, 24, "colgroup", 0xffc,
       ContentModelBit::TableContent | ContentModelBit::OptionalEndTag, ParseRoutine::ColGroup,
       CheckRoutine::None},
      {TagId::Comment, 25, "comment", 0x8000, ContentModelBit::Inline, ParseRoutine::Inline,
       CheckRoutine::None},
      {TagId::Dd, 26, "dd", 0x1fff,
       ContentModelBit::DefListItem | ContentModelBit::OptionalEndTag | ContentModelBit::NoIndent,
       ParseRoutine::Block, CheckRoutine::None},
      {TagId::Del, 27, "del", 0xffc,
       ContentModelBit::Block | ContentModelBit::Inline | ContentModelBit::Mixed,
       ParseRoutine::Inline, CheckRoutine::None},
      {TagId::Dir, 29, "dir", 0x6db, ContentModelBit::Block | ContentModelBit::Obsolete,
       ParseRoutine::List, CheckRoutine::None},
      {TagId::Dl, 31, "dl", 0x1fff, ContentModelBit::Block, ParseRoutine::DefList,
       CheckRoutine::None},
      {TagId::Dt, 32, "dt", 0x1fff,
       ContentModelBit::DefListItem | ContentModelBit::OptionalEndTag | ContentModelBit::NoIndent,
       ParseRoutine::Inline, CheckRoutine::None},
      {TagId::Form, 37, "form", 0x1fff, ContentModelBit::Block, ParseRoutine::Block,
       CheckRoutine::Form},
      {TagId::Frame, 38, "frame", 0x490, ContentModelBit::Empty | ContentModelBit::Frames,
       ParseRoutine::Empty, CheckRoutine::None},
      {TagId::Frameset, 39, "frameset", 0x490,
       ContentModelBit::HtmlStructure | ContentModelBit::Frames, ParseRoutine::FrameSet,
       CheckRoutine::None},
      {TagId::H3, 42, "h3", 0x1fff, ContentModelBit::Block | ContentModelBit::Heading,
       ParseRoutine::Inline, CheckRoutine::None},
      {TagId::Head, 46, "head", 0x1fff,
       ContentModelBit::HtmlStructure | ContentModelBit::OptionalEndTag |
           ContentModelBit::OptionalStartTag,
       ParseRoutine::Head, CheckRoutine::None},
      {TagId::Html, 48, "html", 0x1fff,
       ContentModelBit::HtmlStructure | ContentModelBit::OptionalEndTag |
           ContentModelBit::OptionalStartTag,
       ParseRoutine::Html, CheckRoutine::Html},
      {TagId::Iframe, 50, "iframe", 0x6d8, ContentModelBit::Inline, ParseRoutine::Block,
       CheckRoutine::None},
      {TagId::Img, 52, "img", 0x1fff,
       ContentModelBit::Empty | ContentModelBit::Inline | ContentModelBit::ImageLike,
       ParseRoutine::Empty, CheckRoutine::Img},
      {TagId::Li, 61, "li", 0x1fff,
       ContentModelBit::ListItem | ContentModelBit::OptionalEndTag | ContentModelBit::NoIndent,
       ParseRoutine::Block, CheckRoutine::None},
      {TagId::Link, 62, "link", 0x1fff, ContentModelBit::Empty | ContentModelBit::HeadContent,
       ParseRoutine::Empty, CheckRoutine::Link},
      {TagId::Listing, 63, "listing", 0x3, ContentModelBit::Block | ContentModelBit::Obsolete,
       ParseRoutine::Pre, CheckRoutine::None},
      {TagId::Marquee, 65, "marquee", 0x8000,
       ContentModelBit::Inline | ContentModelBit::OptionalEndTag, ParseRoutine::Inline,
       CheckRoutine::None},
      {TagId::Meta, 67, "meta", 0x1fff, ContentModelBit::Empty | ContentModelBit::HeadContent,
       ParseRoutine::Empty, CheckRoutine::Meta},
      {TagId::Nobr, 69, "nobr", 0xe000, ContentModelBit::Inline, ParseRoutine::Inline,
       CheckRoutine::None},
      {TagId::Noframes, 71, "noframes", 0x6d8, ContentModelBit::Block | ContentModelBit::Frames,
       ParseRoutine::NoFrames, CheckRoutine::None},
      {TagId::Noscript, 74, "noscript", 0xffc,
       ContentModelBit::Block | ContentModelBit::Inline | ContentModelBit::Mixed,
       ParseRoutine::Block, CheckRoutine::None},
      {TagId::Object, 75, "object", 0x1ffc,
       ContentModelBit::HeadContent | ContentModelBit::Inline | ContentModelBit::ObjectElement |
           ContentModelBit::ParamContainer | ContentModelBit::ImageLike,
       ParseRoutine::Block, CheckRoutine::None},
      {TagId::Optgroup, 77, "optgroup", 0xffc,
       ContentModelBit::FormField | ContentModelBit::OptionalEndTag, ParseRoutine::OptGroup,
       CheckRoutine::None},
      {TagId::Option, 78, "option", 0x1fff,
       ContentModelBit::FormField | ContentModelBit::OptionalEndTag, ParseRoutine::Text,
       CheckRoutine::None},
      {TagId::P, 79, "p", 0x1fff, ContentModelBit::Block | ContentModelBit::OptionalEndTag,
       ParseRoutine::Inline, CheckRoutine::None},
      {TagId::Pre, 82, "pre", 0x1fff, ContentModelBit::Block, ParseRoutine::Pre,
       CheckRoutine::None},
      {TagId::Ruby, 89, "ruby", 0x800, ContentModelBit::Inline, ParseRoutine::Inline,
       CheckRoutine::None},
      {TagId::Script, 92, "script", 0xffe,
       ContentModelBit::HeadContent | ContentModelBit::Block | ContentModelBit::Inline |
           ContentModelBit::Mixed,
       ParseRoutine::Script, CheckRoutine::Script},
      {TagId::Select, 93, "select", 0x1fff, ContentModelBit::Inline | ContentModelBit::FormField,
       ParseRoutine::Select, CheckRoutine::None},
      {TagId::Server, 94, "server", 0x4000,
       ContentModelBit::HeadContent | ContentModelBit::Block | ContentModelBit::Inline |
           ContentModelBit::Mixed,
       ParseRoutine::Script, CheckRoutine::None},
      {TagId::Servlet, 95, "servlet", 0x2000,
       ContentModelBit::Inline | ContentModelBit::ObjectElement | ContentModelBit::ParamContainer |
           ContentModelBit::ImageLike,
       ParseRoutine::Block, CheckRoutine::None},
      {TagId::Style, 101, "style", 0xffe, ContentModelBit::HeadContent, ParseRoutine::Script,
       CheckRoutine::Style},
      {TagId::Table, 104, "table", 0x1ffe, ContentModelBit::Block, ParseRoutine::Table,
       CheckRoutine::Table},
      {TagId::Tbody, 105, "tbody", 0xffc,
       ContentModelBit::TableContent | ContentModelBit::RowGroup | ContentModelBit::OptionalEndTag,
       ParseRoutine::RowGroup, CheckRoutine::None},
      {TagId::Td, 106, "td", 0x1ffe,
       ContentModelBit::Row | ContentModelBit::OptionalEndTag | ContentModelBit::NoIndent,
       ParseRoutine::Block, CheckRoutine::None},
      {TagId::Textarea, 107, "textarea", 0x1fff,
       ContentModelBit::Inline | ContentModelBit::FormField, ParseRoutine::Text,
       CheckRoutine::None},
      {TagId::Title, 111, "title", 0x1fff, ContentModelBit::HeadContent, ParseRoutine::Title,
       CheckRoutine::None},
      {TagId::Tr, 112, "tr", 0x1ffe,
       ContentModelBit::TableContent | ContentModelBit::OptionalEndTag, ParseRoutine::Row,
       CheckRoutine::None},
      {TagId::Wbr, 117, "wbr", 0xe000, ContentModelBit::Empty | ContentModelBit::Inline,
       ParseRoutine::Empty, CheckRoutine::None},
      {TagId::Xmp, 118, "xmp", 0x3, ContentModelBit::Block | ContentModelBit::Obsolete,
       ParseRoutine::Pre, CheckRoutine::None},
      {TagId::Nextid, 119, "nextid", 0x1, ContentModelBit::Empty | ContentModelBit::HeadContent,
       ParseRoutine::Empty, CheckRoutine::None},
  };
  for (const Expected& row : rows) {
    // Adds the row's name to the message of a failure inside the loop body, since the expectations
    // themselves don't say which row they were looking at.
    SCOPED_TRACE(row.name);
    EXPECT_EQ(uint32_t(row.id), row.number);
    const TagDef* def = lookupTagById(row.id);
    // The lines below read through the pointer, so a missing row has to end the test here instead
    // of merely being recorded.
    ASSERT_NE(def, nullptr);
    EXPECT_EQ(def->id, row.id);
    // Compares the characters. EXPECT_EQ on two char pointers would compare addresses, which may
    // differ for equal names.
    EXPECT_STREQ(def->name, row.name);
    EXPECT_EQ(def->versions, row.versions);
    EXPECT_EQ(def->model, row.model);
    EXPECT_EQ(def->parse, row.parse);
    EXPECT_EQ(def->check, row.check);
    // Rows of the built-in table are expected to carry neither attribute versions nor a link to
    // another definition.
    EXPECT_EQ(def->attributeVersions, nullptr);
    EXPECT_EQ(def->next, nullptr);
  }
}

// Ids start at 1 and array positions at 0, so id n must sit at index n - 1: "a" with id 1 at
// tags[0], "nextid" with id 119 at tags[118]. A gap, a repeat or a swapped pair breaks this for at
// least one id.
TEST(TagTable, HoldsEveryIdOnceInIdOrder) {
  const auto tags = builtinTags();
  // Has to stop the test on a mismatch, because the loop below indexes the table up to position
  // 118 without another check. Adding a tag means changing this number and the loop bound
  // together.
  ASSERT_EQ(tags.size(), 119u);
  for (uint32_t id = 1; id <= 119; ++id) {
    const TagDef* def = lookupTagById(TagId(id));
    ASSERT_NE(def, nullptr) << id;
    EXPECT_EQ(uint32_t(def->id), id);
    // Compares addresses: the lookup must hand out the row inside the table itself, not an equal
    // copy.
    EXPECT_EQ(def, &tags[id - 1]);
    // None is not a valid parse routine for a built-in element, whereas CheckRoutine::None is
    // common among the sample rows.
    EXPECT_NE(def->parse, ParseRoutine::None) << def->name;
  }
  // Values outside 1 to 119 give null and not a neighbouring row. Unknown and Count are the
  // enumerators that stand for no element, and 1000 is a number that no enumerator here has.
  EXPECT_EQ(lookupTagById(TagId::Unknown), nullptr);
  EXPECT_EQ(lookupTagById(TagId::Count), nullptr);
  EXPECT_EQ(lookupTagById(TagId(1000)), nullptr);
}

// Together with the previous test this ties the ids to the spelling: a tag inserted in its
// alphabetical place shifts the ids after it, and the numbers in the sample rows with them.
TEST(TagTable, IdsFollowTheNamesAlphabeticallyWithNextidLast) {
  const auto tags = builtinTags();
  // Compares each row with the one before it and stops short of the last row. With 119 rows, i
  // runs from 1 to 117, so "nextid" at index 118 is never compared; it follows "xmp" and would
  // fail. The strict comparison also rules out two equal neighbours, and string_view makes it
  // compare text instead of addresses.
  for (std::size_t i = 1; i + 1 < tags.size(); ++i)
    EXPECT_LT(std::string_view(tags[i - 1].name), std::string_view(tags[i].name)) << tags[i].name;
  EXPECT_EQ(tags.back().id, TagId::Nextid);
}

// The caller computes the hash and passes it along with the name, so this checks that the index
// and tagNameHash agree for every row. The address comparison shows that the lookup ends at that
// very row and not at another one in the same bucket.
TEST(TagTable, FindsEveryNameThroughTheHashIndex) {
  for (const TagDef& def : builtinTags())
    EXPECT_EQ(findBuiltinTag(def.name, tagNameHash(def.name)), &def) << def.name;
  // Names that must miss: the empty string, an upper-case form of a real tag, which shows that the
  // lookup doesn't fold case, a real name with a letter added, a heading number past h6, and names
  // that belong to no built-in row.
  for (const char* name : {"", "P", "tables", "h7", "o:p", "xyz"})
    EXPECT_EQ(findBuiltinTag(name, tagNameHash(name)), nullptr) << name;
}

// Checks membership in both directions: giving an element a group bit it shouldn't have fails just
// like forgetting one. Block and Inline are not among the groups, and the next test samples them.
TEST(TagTable, ContentModelGroupsHaveExactlyTheirMembers) {
  using Names = std::set<std::string>;
  // The label only serves the failure message, as a bare bit would not tell which group went
  // wrong.
  struct Group {
    const char* label;
    ContentModel bit;
    Names members;
  };
  // An element may stand in several groups, as "object" does in HeadContent, ObjectElement,
  // ParamContainer and ImageLike. The order of names within a group doesn't matter, because the
  // set sorts them. UserDefined is expected to be empty: no built-in row may carry that bit.
  const Group groups[] = {
      {"Empty",
       ContentModelBit::Empty,
       {"area", "base", "basefont", "br", "col", "frame", "hr", "img", "input", "isindex", "link",
        "meta", "param", "nextid", "bgsound", "embed", "keygen", "spacer", "wbr"}},
      {"HtmlStructure", ContentModelBit::HtmlStructure, {"html", "head", "body", "frameset"}},
      {"HeadContent",
       ContentModelBit::HeadContent,
       {"base", "link", "meta", "object", "script", "style", "title", "nextid", "bgsound",
        "server"}},
      {"ListItem", ContentModelBit::ListItem, {"li"}},
      {"DefListItem", ContentModelBit::DefListItem, {"dt", "dd"}},
      {"TableContent",
       ContentModelBit::TableContent,
       {"caption", "col", "colgroup", "thead", "tbody", "tfoot", "tr"}},
      {"RowGroup", ContentModelBit::RowGroup, {"thead", "tbody", "tfoot"}},
      {"Row", ContentModelBit::Row, {"td", "th"}},
      {"FormField", ContentModelBit::FormField, {"select", "textarea", "option", "optgroup"}},
      {"ObjectElement", ContentModelBit::ObjectElement, {"applet", "object", "servlet"}},
      {"ParamContainer", ContentModelBit::ParamContainer, {"applet", "object", "servlet"}},
      {"Frames", ContentModelBit::Frames, {"frame", "frameset", "noframes"}},
      {"Heading", ContentModelBit::Heading, {"h1", "h2", "h3", "h4", "h5", "h6"}},
      {"OptionalEndTag",
       ContentModelBit::OptionalEndTag,
       {"html", "head", "body", "p", "li", "dt", "dd", "colgroup", "thead", "tbody", "tfoot", "tr",
        "td", "th", "option", "optgroup", "marquee"}},
      {"ImageLike",
       ContentModelBit::ImageLike,
       {"img", "input", "embed", "applet", "object", "servlet"}},
      {"Mixed", ContentModelBit::Mixed, {"ins", "del", "script", "noscript", "nolayer", "server"}},
      {"NoIndent", ContentModelBit::NoIndent, {"li", "dt", "dd", "td", "th"}},
      {"Obsolete", ContentModelBit::Obsolete, {"dir", "menu", "listing", "plaintext", "xmp"}},
      {"UserDefined", ContentModelBit::UserDefined, {}},
      {"OptionalStartTag", ContentModelBit::OptionalStartTag, {"html", "head", "body"}},
  };
  // Walks the whole table once for each group and compares complete sets, so a failure prints both
  // lists of names.
  for (const Group& group : groups)
    EXPECT_EQ(namesWithModel(group.bit), group.members) << group.label;
}

// Only the presence of these names is checked, not the full membership, so an element newly given
// the Block or Inline bit passes unnoticed here.
TEST(TagTable, BlockAndInlineIncludeTheMembersWithOtherBits) {
  const auto block = namesWithModel(ContentModelBit::Block);
  // Counting in a set gives 0 or 1, so 1 means present. "script" shows that a row can be in this
  // group while also carrying the head, inline and mixed bits.
  for (const char* name : {"area", "hr", "isindex", "script", "noscript", "p", "table"})
    EXPECT_EQ(block.count(name), 1u) << name;
  // "img" and "select" are here with a second role, as an empty element and as a form field, and
  // must still count as inline.
  const auto inlines = namesWithModel(ContentModelBit::Inline);
  for (const char* name : {"br", "img", "input", "param", "select", "textarea", "span"})
    EXPECT_EQ(inlines.count(name), 1u) << name;
}

// Splits the table by version mask. A row counts as proprietary when it has no bit in common with
// AllHtmlVersions, so one standard version is enough to keep an element out of the set.
TEST(TagTable, OnlyTheEighteenProprietaryElementsLackAStandardVersion) {
  const std::set<std::string> proprietary = {"align",   "bgsound", "blink",   "comment", "embed",
                                             "ilayer",  "keygen",  "layer",   "marquee", "multicol",
                                             "nobr",    "noembed", "nolayer", "nosave",  "server",
                                             "servlet", "spacer",  "wbr"};
  std::set<std::string> found;
  for (const TagDef& def : builtinTags()) {
    // For example "blink" with 0xe000 lands in the set, while "a" with 0x1fff does not.
    if ((def.versions & VersionBit::AllHtmlVersions) == 0) found.insert(def.name);
    // Every bit of a mask must belong to one of the two families. A bit outside both would
    // otherwise slip past the test above it unseen.
    EXPECT_EQ(def.versions & ~(VersionBit::AllHtmlVersions | VersionBit::Proprietary), 0u)
        << def.name;
  }
  EXPECT_EQ(found, proprietary);
}

// Guards against a check routine landing on the wrong row. It compares only which elements have
// one; which routine each has is checked in the sample rows.
TEST(TagTable, CheckRoutinesSitOnTheirElementsOnly) {
  std::set<std::string> checked;
  for (const TagDef& def : builtinTags())
    if (def.check != CheckRoutine::None) checked.insert(def.name);
  const std::set<std::string> expected = {"area", "caption", "form",   "html",  "img",
                                          "link", "meta",    "script", "style", "table"};
  // All ten elements also appear among the sample rows, so a tag that gains a check routine needs
  // an entry here and, to have its kind checked, a sample row.
  EXPECT_EQ(checked, expected);
}

// The hash starts at zero and, for each byte, multiplies by 31 and adds the byte, in 32-bit
// unsigned arithmetic that wraps around.
TEST(TagTable, NameHashTakesBytesAsSignedValues) {
  EXPECT_EQ(tagNameHash(""), 0u);
  // 97 * 31 + 98 = 3105. The first byte gets the higher weight, so "ba" would give a different
  // value.
  EXPECT_EQ(tagNameHash("ab"), 97u * 31 + 98);
  // 0xe9 is -23 as a signed byte; the bucket takes the sum as unsigned.
  EXPECT_EQ(tagNameHash("\xe9"), uint32_t(0) - 23);
  // 3007 - 23 = 2984. Taking the byte as unsigned would add 233 instead and give 3240, so the
  // result must not depend on whether plain char is signed on the platform.
  EXPECT_EQ(tagNameHash("a\xe9"), 97u * 31 - 23);
}

}  // namespace
}  // namespace quarv
