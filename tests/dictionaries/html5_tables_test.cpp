/*
 * Checks the tag and attribute tables of the HTML5 mode, first as plain tables and then through
 * the dictionaries of a document, whose answers have to follow setHtml5Mode. The table tests
 * compare hand-written rows with what the lookups by name and by id return. The fixture tests
 * switch one document between the modes and look the same names up again, so an answer carried
 * over from the other mode would show. The attribute tests also compare two ways to one answer,
 * through the entry an attribute carries and through the text of its name.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/option_store.h"
#include "dictionaries/attribute_dictionary.h"
#include "dictionaries/html5_attributes.h"
#include "dictionaries/html5_tag_table.h"
#include "dictionaries/tag_dictionary.h"
#include "dictionaries/tag_hash.h"
#include "dictionaries/tag_table.h"
#include "document/document.h"
#include "lexer/lexer.h"
#include "quarv/quarv.h"
#include "tree/node.h"

namespace quarv {
namespace {

TEST(Html5TagTable, EntriesOfNewAndChangedElements) {
  struct Row {
    const char* name;
    TagId id;
    VersionMask versions;
    ContentModel model;
    ParseRoutine parse;
  };
  // Each row holds the complete expected value of a field, not a subset of its bits. A version or
  // content bit gained or lost by an entry therefore fails its row, and a deliberate change of the
  // table has to be repeated here.
  const Row kRows[] = {
      {"article", TagId::Article, VersionBit::Html5, ContentModelBit::Block, ParseRoutine::Block},
      {"audio", TagId::Audio, VersionBit::Html5,
       ContentModelBit::Inline | ContentModelBit::ObjectElement, ParseRoutine::Block},
      {"datalist", TagId::Datalist, VersionBit::Html5,
       ContentModelBit::Inline | ContentModelBit::FormField, ParseRoutine::Select},
      {"figcaption", TagId::Figcaption, VersionBit::Html5,
       ContentModelBit::Block | ContentModelBit::NoIndent, ParseRoutine::Block},
      {"math", TagId::Math, VersionBit::Html5, ContentModelBit::Inline, ParseRoutine::Foreign},
      {"slot", TagId::Slot, VersionBit::Html5,
       ContentModelBit::Block | ContentModelBit::Inline | ContentModelBit::Mixed,
       ParseRoutine::Inline},
      {"source", TagId::Source, VersionBit::Html5, ContentModelBit::Empty | ContentModelBit::Inline,
       ParseRoutine::Empty},
      {"svg", TagId::Svg, VersionBit::Html5, ContentModelBit::Inline, ParseRoutine::Foreign},
      {"template", TagId::Template, VersionBit::Html5,
       ContentModelBit::HeadContent | ContentModelBit::Block | ContentModelBit::Inline |
           ContentModelBit::Mixed,
       ParseRoutine::Script},
      {"video", TagId::Video, VersionBit::Html5,
       ContentModelBit::Inline | ContentModelBit::ObjectElement, ParseRoutine::Block},
      // changed built-in entries keep their ids
      {"address", TagId::Address, 0x1fff | VersionBit::Html5, ContentModelBit::Block,
       ParseRoutine::Block},
      {"dt", TagId::Dt, 0x1fff | VersionBit::Html5,
       ContentModelBit::DefListItem | ContentModelBit::OptionalEndTag | ContentModelBit::NoIndent,
       ParseRoutine::Block},
      {"caption", TagId::Caption, 0x1ffe | VersionBit::Html5, ContentModelBit::TableContent,
       ParseRoutine::Block},
      {"embed", TagId::Embed, VersionBit::Html5,
       ContentModelBit::Empty | ContentModelBit::Inline | ContentModelBit::ImageLike,
       ParseRoutine::Empty},
      {"wbr", TagId::Wbr, VersionBit::Html5, ContentModelBit::Empty | ContentModelBit::Inline,
       ParseRoutine::Empty},
      {"menu", TagId::Menu, 0x6db | VersionBit::Html5, ContentModelBit::Block, ParseRoutine::List},
      {"rt", TagId::Rt, 0x800 | VersionBit::Html5,
       ContentModelBit::Inline | ContentModelBit::OptionalEndTag, ParseRoutine::Inline},
      {"u", TagId::U, 0x6da | VersionBit::Html5, ContentModelBit::Inline, ParseRoutine::Inline},
      // obsolete and proprietary entries are the built-in ones
      {"center", TagId::Center, 0x6da, ContentModelBit::Block, ParseRoutine::Block},
      {"marquee", TagId::Marquee, 0x8000, ContentModelBit::Inline | ContentModelBit::OptionalEndTag,
       ParseRoutine::Inline},
      {"xmp", TagId::Xmp, 0x3, ContentModelBit::Block | ContentModelBit::Obsolete,
       ParseRoutine::Pre},
  };
  for (const Row& row : kRows) {
    const TagDef* def = findHtml5Tag(row.name, tagNameHash(row.name));
    ASSERT_NE(def, nullptr) << row.name;
    EXPECT_EQ(def->id, row.id) << row.name;
    // Both lookups must return the same object, not just equal contents, since other code may
    // compare entries by address.
    EXPECT_EQ(def, lookupHtml5TagById(row.id)) << row.name;
    EXPECT_EQ(def->versions, row.versions) << row.name;
    EXPECT_EQ(def->model, row.model) << row.name;
    EXPECT_EQ(def->parse, row.parse) << row.name;
  }
  EXPECT_EQ(findHtml5Tag("foo", tagNameHash("foo")), nullptr);
  // Count is the end marker of the ids and has no entry, so the lookup by id has to turn it down
  // instead of reading past its last entry.
  EXPECT_EQ(lookupHtml5TagById(TagId::Count), nullptr);
  // The mode-off table does not know the new elements.
  EXPECT_EQ(findBuiltinTag("section", tagNameHash("section")), nullptr);
  // Section is a valid id, yet it has no entry in this table. Code that goes from an id to an
  // entry outside the mode must be ready for null.
  EXPECT_EQ(lookupTagById(TagId::Section), nullptr);
}

// Two flags give three kinds: conforming, obsolete, and neither of them, which is the case of the
// proprietary blink and nobr. No row here is both at once.
TEST(Html5TagTable, ConformingObsoleteAndProprietaryKinds) {
  struct Row {
    const char* name;
    bool conforming;
    bool obsolete;
  };
  // Conforming does not follow from being an old element: s and embed conform, while center and
  // font, just as old, are obsolete.
  const Row kRows[] = {{"div", true, false},    {"s", true, false},      {"section", true, false},
                       {"center", false, true}, {"font", false, true},   {"frameset", false, true},
                       {"nextid", false, true}, {"blink", false, false}, {"nobr", false, false},
                       {"embed", true, false}};
  for (const Row& row : kRows) {
    const TagDef* def = findHtml5Tag(row.name, tagNameHash(row.name));
    ASSERT_NE(def, nullptr) << row.name;
    EXPECT_EQ(isHtml5Conforming(def), row.conforming) << row.name;
    EXPECT_EQ(isHtml5Obsolete(def), row.obsolete) << row.name;
  }
}

TEST(Html5TagTable, CustomElementNames) {
  struct Row {
    const char* name;
    bool valid;
  };
  // A valid name starts with a lower-case ASCII letter, contains a hyphen and has no upper-case
  // letter or space. The hyphen may come last, as in "a-", and bytes beyond ASCII are accepted,
  // here the two UTF-8 bytes of one letter. The names annotation-xml, font-face and missing-glyph
  // fit that shape but are reserved, so they are refused by name.
  const Row kRows[] = {{"my-el", true},      {"x-a", true},
                       {"a-", true},         {"my-el.v2_b", true},
                       {"x-\xc3\xa9", true}, {"myel", false},
                       {"-my", false},       {"1-a", false},
                       {"My-el", false},     {"my-El", false},
                       {"my el-", false},    {"annotation-xml", false},
                       {"font-face", false}, {"missing-glyph", false},
                       {"", false}};
  for (const Row& row : kRows) EXPECT_EQ(isValidCustomElementName(row.name), row.valid) << row.name;
}

// Gives each test a new document with a lexer. Mode, declared tags and cached lookups all belong
// to that document, so nothing passes from one test to the next.
class Html5DictionaryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    doc = createDocument();
    setLexer(doc, createLexer(doc));
  }
  void TearDown() override { releaseDocument(doc); }
  void setMode(bool on) { setHtml5Mode(doc, on); }

  Document* doc = nullptr;
};

// The order off, on, off is the point of the test. Each name is looked up in one mode before the
// switch, so an entry remembered from that mode would turn up as a wrong answer in the next.
TEST_F(Html5DictionaryTest, LookupFollowsTheModeAndNeverMixesThem) {
  setMode(false);
  EXPECT_EQ(lookupTag(&doc->tagDictionary, "section"), nullptr);
  const TagDef* offDiv = lookupTag(&doc->tagDictionary, "div");
  setMode(true);
  const TagDef* onDiv = lookupTag(&doc->tagDictionary, "div");
  ASSERT_NE(onDiv, nullptr);
  // Both tables have a div with the same id, but as two separate entries. Comparing ids would not
  // show from which table the answer came.
  EXPECT_NE(onDiv, offDiv);
  EXPECT_EQ(onDiv->id, TagId::Div);
  EXPECT_TRUE(onDiv->versions & VersionBit::Html5);
  ASSERT_NE(lookupTag(&doc->tagDictionary, "section"), nullptr);
  // The lookup by id follows the mode as well: dt is parsed as a block inside it and as inline
  // content outside it.
  EXPECT_EQ(tagForId(&doc->tagDictionary, TagId::Dt)->parse, ParseRoutine::Block);
  setMode(false);
  EXPECT_EQ(lookupTag(&doc->tagDictionary, "div"), offDiv);
  EXPECT_EQ(lookupTag(&doc->tagDictionary, "section"), nullptr);
  EXPECT_EQ(tagForId(&doc->tagDictionary, TagId::Dt)->parse, ParseRoutine::Inline);
}

// The declarations are made before the mode is switched on and must outlive it. While it is on,
// "section" gives the mode's own entry; once it is off, the declared one is back without being
// declared again.
TEST_F(Html5DictionaryTest, DeclaredNamesGiveWayToTheModesOwnEntries) {
  doc->tagDictionary.declareTag(DeclaredTagKind::Block, "section");
  doc->tagDictionary.declareTag(DeclaredTagKind::Inline, "my-el");
  setMode(true);
  EXPECT_EQ(lookupTag(&doc->tagDictionary, "section")->id, TagId::Section);
  // A declared name is found before the custom-element rule.
  EXPECT_TRUE(lookupTag(&doc->tagDictionary, "my-el")->model & ContentModelBit::UserDefined);
  setMode(false);
  const TagDef* declared = lookupTag(&doc->tagDictionary, "section");
  ASSERT_NE(declared, nullptr);
  // Declared tags have the id Unknown, which tells this entry from the one with TagId::Section
  // found above.
  EXPECT_EQ(declared->id, TagId::Unknown);
  EXPECT_TRUE(declared->model & ContentModelBit::UserDefined);
}

TEST_F(Html5DictionaryTest, CustomElementsGetOneEntryPerNameInTheModeOnly) {
  setMode(true);
  // This name has not been declared; it gets an entry because it has the form of a custom element
  // name.
  const TagDef* first = lookupTag(&doc->tagDictionary, "x-card");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->id, TagId::Unknown);
  // UserDefined is missing from the model, which sets these entries apart from declared ones,
  // although both have the id Unknown.
  EXPECT_EQ(first->model, ContentModel(ContentModelBit::Block | ContentModelBit::Inline |
                                       ContentModelBit::Mixed));
  EXPECT_EQ(first->parse, ParseRoutine::Inline);
  EXPECT_EQ(first->versions, VersionMask(VersionBit::Html5));
  // The entry is made at the first lookup and handed out again afterwards, so two x-card elements
  // share one address, while x-other gets an entry of its own.
  EXPECT_EQ(lookupTag(&doc->tagDictionary, "x-card"), first);
  EXPECT_NE(lookupTag(&doc->tagDictionary, "x-other"), first);
  // Without a hyphen the name is no custom element name, so it stays unknown even in the mode.
  EXPECT_EQ(lookupTag(&doc->tagDictionary, "xcard"), nullptr);
  setMode(false);
  EXPECT_EQ(lookupTag(&doc->tagDictionary, "x-card"), nullptr);
}

TEST_F(Html5DictionaryTest, NewAttributesAreKnownInTheModeOnly) {
  setMode(false);
  EXPECT_EQ(lookupAttribute(&doc->attributeDictionary, "placeholder"), nullptr);
  setMode(true);
  const AttributeDef* placeholder = lookupAttribute(&doc->attributeDictionary, "placeholder");
  ASSERT_NE(placeholder, nullptr);
  // Ids of the mode's own attributes start at kAttributeCount and end below
  // kAnyModeAttributeCount. An array indexed by attribute id needs the larger size as soon as such
  // an attribute can reach it.
  EXPECT_GE(std::size_t(placeholder->id), kAttributeCount);
  EXPECT_LT(std::size_t(placeholder->id), kAnyModeAttributeCount);
  EXPECT_EQ(lookupAttribute(&doc->attributeDictionary, "required")->checker,
            AttributeChecker::Bool);
  EXPECT_EQ(lookupAttribute(&doc->attributeDictionary, "poster")->checker, AttributeChecker::Uri);
  EXPECT_EQ(lookupAttribute(&doc->attributeDictionary, "srcset")->checker,
            AttributeChecker::None);  // several URLs
  EXPECT_EQ(lookupAttribute(&doc->attributeDictionary, "class")->id, AttributeId::Class);
  setMode(false);
  EXPECT_EQ(lookupAttribute(&doc->attributeDictionary, "placeholder"), nullptr);
}

// An attribute that carries its entry, spelt as the entry, is given that
// entry without a look-up; it must be the one the look-up gives, in either
// mode, and also after a switch of mode (an entry of the mode is not given
// outside it). Attributes without an entry, or with a name of their own, are
// looked up.
TEST_F(Html5DictionaryTest, AnAttributesOwnEntryIsTheOneItsNameFinds) {
  // Entries of both tables are tried in both modes, so each mode also meets entries that belong
  // only to the other one.
  std::vector<const AttributeDef*> entries;
  for (const AttributeDef& def : attributeTable()) entries.push_back(&def);
  for (const AttributeDef& def : html5AttributeTable()) entries.push_back(&def);
  AttributeDictionary* dictionary = &doc->attributeDictionary;
  for (bool html5 : {false, true}) {
    setMode(html5);
    for (const AttributeDef* def : entries) {
      // The same text at another address. Below, a name that is the entry's own pointer stands for
      // an attribute spelt as its entry, and this copy for one with a name of its own.
      std::string copy = def->name;
      NodeAttribute attribute;
      attribute.name = def->name;
      attribute.attrDef = def;
      // The plain lookup by name is the reference for the three checks below: own name with entry,
      // own name without entry, and copied name with entry.
      const AttributeDef* found = lookupAttribute(dictionary, copy.c_str());
      EXPECT_EQ(lookupAttributeOf(dictionary, &attribute), found) << def->name << " " << html5;
      attribute.attrDef = nullptr;
      EXPECT_EQ(lookupAttributeOf(dictionary, &attribute), found) << def->name;
      attribute.name = copy.data();
      attribute.attrDef = def;
      EXPECT_EQ(lookupAttributeOf(dictionary, &attribute), found) << def->name;
    }
    NodeAttribute unnamed;
    EXPECT_EQ(lookupAttributeOf(dictionary, &unnamed), nullptr);
  }
  EXPECT_EQ(lookupAttributeOf(nullptr, nullptr), nullptr);
}

TEST_F(Html5DictionaryTest, AttributeKindsOnConformingElements) {
  setMode(true);
  struct Row {
    TagId element;
    const char* attribute;
    Html5AttributeKind kind;
  };
  using K = Html5AttributeKind;
  // The kind depends on the pair of element and attribute, not on the attribute alone: scope is
  // known on th but obsolete on td, and align is obsolete on div but proprietary on section. A
  // prefix alone is not enough either, as "data-" needs something after the hyphen, and "onClick2"
  // is not known merely because it begins with "on".
  const Row kRows[] = {
      {TagId::Div, "role", K::Known},          {TagId::Div, "aria-label", K::Known},
      {TagId::Div, "data-url_root", K::Known}, {TagId::Div, "onpointerdown", K::Known},
      {TagId::Div, "data-", K::Proprietary},   {TagId::Div, "onClick2", K::Proprietary},
      {TagId::Div, "align", K::Obsolete},      {TagId::Div, "foo", K::Proprietary},
      {TagId::Input, "placeholder", K::Known}, {TagId::Meta, "charset", K::Known},
      {TagId::Table, "summary", K::Obsolete},  {TagId::Table, "border", K::Obsolete},
      {TagId::A, "name", K::Obsolete},         {TagId::A, "download", K::Known},
      {TagId::Html, "manifest", K::Obsolete},  {TagId::Script, "language", K::Obsolete},
      {TagId::Video, "poster", K::Known},      {TagId::Section, "align", K::Proprietary},
      {TagId::Td, "scope", K::Obsolete},       {TagId::Th, "scope", K::Known},
  };
  for (const Row& row : kRows) {
    Node element;
    element.kind = NodeKind::StartTag;
    element.tagDef = lookupHtml5TagById(row.element);
    NodeAttribute attribute;
    // A copy, so that its address differs from the entry's name and the first check has to judge
    // by the text.
    std::string name = row.attribute;
    attribute.name = name.data();
    attribute.attrDef = lookupAttribute(&doc->attributeDictionary, row.attribute);
    EXPECT_EQ(classifyHtml5Attribute(&element, &attribute), row.kind)
        << element.tagDef->name << " " << row.attribute;
    // Spelt as its entry, as scanned attributes are, the id answers.
    if (attribute.attrDef) attribute.name = attribute.attrDef->name;
    EXPECT_EQ(classifyHtml5Attribute(&element, &attribute), row.kind)
        << element.tagDef->name << " " << row.attribute << " by id";
  }
}

// An attribute spelt as its entry is judged by the entry's id; the answer
// must be the one its name gives, for every entry on every element.
TEST(Html5AttributeKinds, EntryIdsAnswerAsTheirNames) {
  // Neither table is filtered here, and no document or mode is involved: the functions under test
  // take only the element and the attribute.
  std::vector<const AttributeDef*> entries;
  for (const AttributeDef& def : attributeTable()) entries.push_back(&def);
  for (const AttributeDef& def : html5AttributeTable()) entries.push_back(&def);
  // The null stands for an element without an entry, which the classification has to accept too.
  std::vector<const TagDef*> tags{nullptr};
  for (uint32_t id = 1; id < uint32_t(TagId::Count); ++id) {
    tags.push_back(lookupHtml5TagById(TagId(id)));
    // The built-in entry is added beside the HTML5 one because the two are separate objects for
    // the same id. Ids that exist only in the mode have no built-in entry and are skipped.
    if (const TagDef* builtin = lookupTagById(TagId(id))) tags.push_back(builtin);
  }
  for (const TagDef* tag : tags) {
    Node element;
    element.kind = NodeKind::StartTag;
    element.tagDef = tag;
    for (const AttributeDef* def : entries) {
      std::string copy = def->name;
      NodeAttribute byName;
      byName.name = copy.data();
      byName.attrDef = def;
      // The two attributes differ only in the address of the name. The answers are compared with
      // each other and not with a fixed kind, so new table rows are covered without a change here.
      NodeAttribute byId = byName;
      byId.name = def->name;
      EXPECT_EQ(classifyHtml5Attribute(&element, &byId), classifyHtml5Attribute(&element, &byName))
          << (tag ? tag->name : "no entry") << " " << def->name;
      EXPECT_EQ(isHtml5GlobalAttribute(&byId), isHtml5GlobalAttribute(std::string_view(copy)))
          << def->name;
    }
  }
}

}  // namespace
}  // namespace quarv
