/*
 * Walks the lists that give, for an element id, pairs of an attribute and its version mask. The
 * first tests count the pairs, settle which ids have a list and check that no list repeats an
 * attribute; spot values then fix single masks. The fixture puts such a list into a node's entry
 * and asks how an attribute is judged on that element, and a sweep compares this scan with the
 * answer read from the element's row. A list is a bare pointer ended by AttributeId::Unknown, and
 * null stands for no list, so a walk over arbitrary ids needs a null check first.
 */
#include "dictionaries/attribute_lists.h"

#include <gtest/gtest.h>

#include <set>

#include "dictionaries/attribute_dictionary.h"
#include "dictionaries/tag_def.h"
#include "dictionaries/tag_id.h"
#include "dictionaries/tag_table.h"
#include "dictionaries/versions.h"
#include "tree/node.h"

namespace quarv {
namespace {

// Together with the 101 lists counted below, these 18 ids make up all 119 built-in elements, so a
// new element changes either this array and its size or the count of lists.
constexpr TagId kProprietaryTags[] = {
    TagId::Align,   TagId::Bgsound, TagId::Blink,   TagId::Comment,  TagId::Embed,  TagId::Ilayer,
    TagId::Keygen,  TagId::Layer,   TagId::Marquee, TagId::Multicol, TagId::Nobr,   TagId::Noembed,
    TagId::Nolayer, TagId::Nosave,  TagId::Server,  TagId::Servlet,  TagId::Spacer, TagId::Wbr,
};

TEST(AttributeLists, CountsOfListsAndPairs) {
  std::size_t lists = 0;
  std::size_t pairs = 0;
  for (uint32_t id = 1; id <= kBuiltinTagCount; ++id) {
    const AttributeVersion* list = attributeListFor(id);
    if (!list) continue;
    ++lists;
    for (; list->id != AttributeId::Unknown; ++list) ++pairs;
  }
  EXPECT_EQ(lists, kAttributeListCount);
  EXPECT_EQ(lists, 101u);
  EXPECT_EQ(pairs, 1873u);
}

TEST(AttributeLists, ExactlyTheProprietaryElementsLackAList) {
  const std::set<TagId> proprietary(std::begin(kProprietaryTags), std::end(kProprietaryTags));
  ASSERT_EQ(proprietary.size(), 18u);
  for (uint32_t id = 1; id <= kBuiltinTagCount; ++id) {
    const bool hasList = attributeListFor(id) != nullptr;
    // Two booleans that must differ: an id either has a list or is in the set, never both and
    // never neither.
    EXPECT_NE(hasList, proprietary.contains(TagId(id))) << lookupTagById(TagId(id))->name;
    // The elements without a list are the ones no standard version defines.
    EXPECT_EQ(hasList, (lookupTagById(TagId(id))->versions & VersionBit::AllHtmlVersions) != 0)
        << lookupTagById(TagId(id))->name;
  }
  // Ids start at 1, so 0 and kBuiltinTagCount + 1 are the nearest misses on both sides; UINT32_MAX
  // would wrap to 0 in a bounds check that adds one.
  EXPECT_EQ(attributeListFor(0), nullptr);
  EXPECT_EQ(attributeListFor(kBuiltinTagCount + 1), nullptr);
  EXPECT_EQ(attributeListFor(UINT32_MAX), nullptr);
}

TEST(AttributeLists, PairsNameKnownAttributesOnceWithStandardOrXmlVersions) {
  for (uint32_t id = 1; id <= kBuiltinTagCount; ++id) {
    std::set<AttributeId> seen;
    for (const AttributeVersion* pair = attributeListFor(id);
         pair && pair->id != AttributeId::Unknown; ++pair) {
      const char* tag = lookupTagById(TagId(id))->name;
      EXPECT_NE(attributeById(pair->id), nullptr) << tag;
      EXPECT_TRUE(seen.insert(pair->id).second) << tag << " " << attributeById(pair->id)->name;
      // At least one bit must lie inside AllHtmlVersions and, as checked next, none outside it.
      // The XML-only bit 0x10000 therefore stays out of the lists: xml:lang has 0x600 on center
      // here, though its mask in the attribute table is 0x10000.
      EXPECT_NE(pair->versions & VersionBit::AllHtmlVersions, 0u)
          << tag << " " << attributeById(pair->id)->name;
      EXPECT_EQ(pair->versions & ~VersionMask(VersionBit::AllHtmlVersions), 0u) << tag;
    }
  }
}

struct SpotValue {
  TagId tag;
  AttributeId attribute;
  VersionMask versions;  // 0: the element does not take the attribute
};

// The same attribute can have different masks by element: Name is 0x7ff on a and 0x7fe on map,
// which differ in bit 0 alone, and Rbspan is 0x800 on rt but 0 on rb.
constexpr SpotValue kSpotValues[] = {
    {TagId::A, AttributeId::Lang, 0x7fc},    // rules out XHTML 1.1 and Basic
    {TagId::A, AttributeId::Target, 0x6d8},  // rules out the strict variants
    {TagId::A, AttributeId::Name, 0x7ff},
    {TagId::A, AttributeId::Href, 0x1fff},
    {TagId::A, AttributeId::Urn, 0x1},
    {TagId::A, AttributeId::Onkeyup, 0x7fc},  // the events group of a
    {TagId::A, AttributeId::Onfocus, 0x7fc},
    {TagId::A, AttributeId::Xmlns, 0x1800},
    {TagId::Map, AttributeId::Name, 0x7fe},
    {TagId::Html, AttributeId::Xmlns, 0x1f00},
    {TagId::Html, AttributeId::Version, 0x18db},
    {TagId::P, AttributeId::Xmlns, 0x1800},
    {TagId::P, AttributeId::Href, 0},
    {TagId::P, AttributeId::Align, 0x6da},
    {TagId::Bdo, AttributeId::Onclick, 0x700},
    {TagId::Br, AttributeId::Clear, 0x6da},
    {TagId::Br, AttributeId::Lang, 0},
    {TagId::Img, AttributeId::Ismap, 0xfff},
    {TagId::Img, AttributeId::Height, 0x1ffe},
    {TagId::Input, AttributeId::Ismap, 0xe0},
    {TagId::Input, AttributeId::Usemap, 0x7fc},
    {TagId::Form, AttributeId::Accept, 0xfe0},
    {TagId::Form, AttributeId::Name, 0x6e0},
    {TagId::Hr, AttributeId::Lang, 0x7e0},
    {TagId::Script, AttributeId::Event, 0xfc},
    {TagId::Script, AttributeId::XmlSpace, 0xf00},
    {TagId::Table, AttributeId::Datapagesize, 0xfc},
    {TagId::Td, AttributeId::Nowrap, 0x6da},
    {TagId::Rt, AttributeId::Rbspan, 0x800},
    {TagId::Rb, AttributeId::Rbspan, 0},
    {TagId::Frame, AttributeId::Noresize, 0x490},
    {TagId::Center, AttributeId::XmlLang, 0x600},
    {TagId::Pre, AttributeId::XmlSpace, 0x1f00},
    {TagId::Param, AttributeId::Valuetype, 0x1ffc},
    {TagId::Listing, AttributeId::Sdapref, 0x1},
    {TagId::Plaintext, AttributeId::Sdaform, 0x1},
    {TagId::Nextid, AttributeId::N, 0x1},
    {TagId::Nextid, AttributeId::Id, 0},
};

TEST(AttributeLists, SpotValues) {
  for (const SpotValue& spot : kSpotValues) {
    EXPECT_EQ(versionsInList(attributeListFor(uint32_t(spot.tag)), spot.attribute), spot.versions)
        << lookupTagById(spot.tag)->name << " " << attributeById(spot.attribute)->name;
  }
  EXPECT_EQ(versionsInList(nullptr, AttributeId::Href), 0u);
}

TEST(AttributeLists, SizesOfSomeLists) {
  struct Size {
    TagId tag;
    std::size_t pairs;
  };
  // a: 7 + 3 + 14 + 4 + 3 + 4 pairs, as the events count ten; rt: 3 + 10 + 5.
  const Size kSizes[] = {{TagId::A, 35},     {TagId::Listing, 2}, {TagId::Nextid, 1},
                         {TagId::Frame, 12}, {TagId::Rt, 18},     {TagId::Basefont, 4}};
  for (const Size& size : kSizes) {
    std::size_t pairs = 0;
    // There is no null check here, so a tag added to kSizes must have a list.
    for (const AttributeVersion* p = attributeListFor(uint32_t(size.tag));
         p->id != AttributeId::Unknown; ++p) {
      ++pairs;
    }
    EXPECT_EQ(pairs, size.pairs) << lookupTagById(size.tag)->name;
  }
}

// attributeVersionsOn judges an attribute by the list of its element; the
// element entries here are copies of the built-in ones with the list set.
class AttributeVersionsOnTest : public ::testing::Test {
 protected:
  // The node and its entry are members, so a second call overwrites what the first returned. For
  // an id without a list, such as Blink, the entry keeps a null list.
  Node* element(TagId id) {
    tag = *lookupTagById(id);
    tag.attributeVersions = attributeListFor(uint32_t(id));
    node.tagDef = &tag;
    node.kind = NodeKind::StartTag;
    return &node;
  }
  NodeAttribute* attribute(const char* name) {
    attr.attrDef = lookupAttribute(nullptr, name);
    return &attr;
  }

  TagDef tag;
  Node node;
  NodeAttribute attr;
};

// A listed attribute gets the mask from the list. Otherwise its own mask decides: if that has a
// bit of AllHtmlVersions the result is 0, else the own mask is returned. On p, version has
// 0x11fff, which includes standard bits, and gives 0, while xml:space has just 0x10000 and gives
// 0x10000. An element without a list, such as blink, skips this and returns the own mask.
TEST_F(AttributeVersionsOnTest, ByTheElementsList) {
  struct Case {
    TagId tag;
    const char* attribute;
    VersionMask expected;
  };
  const Case kCases[] = {
      {TagId::A, "lang", 0x7fc},
      {TagId::A, "target", 0x6d8},
      {TagId::P, "href", 0},               // a standard attribute the element does not take
      {TagId::P, "bgproperties", 0xe000},  // purely proprietary: its own versions
      {TagId::P, "datasrc", 0x8000},
      {TagId::P, "xml:space", 0x10000},  // XML only, not listed for p
      {TagId::P, "version", 0},          // has standard bits besides XmlOnly
      {TagId::Pre, "xml:space", 0x1f00},
      {TagId::Blink, "href", 0x1fff},  // no list: the attribute's own versions
      {TagId::Blink, "lowsrc", 0xe000},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(attributeVersionsOn(attribute(c.attribute), element(c.tag)), c.expected)
        << lookupTagById(c.tag)->name << " " << c.attribute;
  }
}

// Without a definition for the attribute the result is 0 even on an element that has a list.
// Without an element, or with a node that was given no entry, the attribute's own mask is
// returned.
TEST_F(AttributeVersionsOnTest, WithoutDictionaryEntries) {
  EXPECT_EQ(attributeVersionsOn(attribute("no-such"), element(TagId::A)), 0u);
  EXPECT_EQ(attributeVersionsOn(nullptr, element(TagId::A)), 0u);
  EXPECT_EQ(attributeVersionsOn(attribute("href"), nullptr), 0x1fffu);
  Node bare;
  EXPECT_EQ(attributeVersionsOn(attribute("lang"), &bare), 0x7fcu);
}

// Built-in entries carry no list and are read from their element's row; an
// entry given the same list is read by scanning it. Both must agree for every
// element and attribute, the ids past the table's end included.
TEST(AttributeVersionRows, AgreeWithTheListsTheyIndex) {
  for (uint32_t id = 0; id <= kBuiltinTagCount + 1; ++id) {
    Node builtin;
    builtin.kind = NodeKind::StartTag;
    TagDef listed;
    listed.id = TagId(id);
    if (const TagDef* def = lookupTagById(TagId(id))) listed = *def;
    builtin.tagDef = &listed;
    listed.attributeVersions = nullptr;
    const AttributeVersion* list = attributeListFor(id);
    EXPECT_EQ(versionRowFor(id) != nullptr, list != nullptr) << id;
    for (uint32_t a = 0; a < kAttributeCount + 2; ++a) {
      const AttributeId attributeId = AttributeId(a);
      // Cleared again because the previous round left the list set, which would turn this into a
      // second scan.
      listed.attributeVersions = nullptr;
      const VersionMask byRow = attributeVersionsById(&builtin, attributeId);
      EXPECT_EQ(byRow, versionsInList(list, attributeId)) << id << " " << a;
      NodeAttribute attribute;
      attribute.attrDef = attributeById(attributeId);
      const VersionMask onByRow = attributeVersionsOn(&attribute, &builtin);
      // The node points at listed, so setting the list here switches the same call from the row to
      // the scan.
      listed.attributeVersions = list;
      EXPECT_EQ(onByRow, attributeVersionsOn(&attribute, &builtin)) << id << " " << a;
    }
  }
}

// Asking by id has no fallback to an attribute's own mask: what the list lacks gives 0, and so do
// a missing list and a null node.
TEST_F(AttributeVersionsOnTest, ById) {
  EXPECT_EQ(attributeVersionsById(element(TagId::A), AttributeId::Name), 0x7ffu);
  EXPECT_EQ(attributeVersionsById(element(TagId::Map), AttributeId::Name), 0x7feu);
  EXPECT_EQ(attributeVersionsById(element(TagId::P), AttributeId::Name), 0u);
  EXPECT_EQ(attributeVersionsById(element(TagId::Blink), AttributeId::Name), 0u);
  EXPECT_EQ(attributeVersionsById(nullptr, AttributeId::Name), 0u);
}

}  // namespace
}  // namespace quarv
