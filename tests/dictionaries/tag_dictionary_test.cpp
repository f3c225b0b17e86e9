#include "dictionaries/tag_dictionary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "config/option_store.h"
#include "document/document.h"
#include "lexer/node.h"
#include "quarv/quarv.h"

namespace quarv {
namespace {

class TagDictionaryTest : public ::testing::Test {
 protected:
  void SetUp() override { doc = createDocument(); }
  void TearDown() override { releaseDocument(doc); }

  std::size_t cacheCells() const { return doc->tagDictionary.cache.cellCount(); }
  std::size_t declaredCount() const {
    const auto& list = doc->tagDictionary.declaredTags;
    return std::size_t(std::distance(list.begin(), list.end()));
  }
  std::vector<std::string> declaredNames(uint32_t kinds) const {
    std::vector<std::string> names;
    DeclaredTagCursor cursor;
    while (const char* name = nextDeclaredTag(doc, kinds, &cursor)) names.push_back(name);
    return names;
  }

  Document* doc = nullptr;
};

TEST_F(TagDictionaryTest, RepeatedLookupIsServedFromTheCache) {
  const std::size_t before = cacheCells();
  const TagDef* first = lookupTag(doc, "p");
  ASSERT_EQ(first, lookupTagById(TagId::P));
  EXPECT_EQ(cacheCells(), before + 1);
  EXPECT_EQ(doc->tagDictionary.cache.find(tagNameHash("p"), "p"), first);

  EXPECT_EQ(lookupTag(doc, "p"), first);
  EXPECT_EQ(cacheCells(), before + 1);
}

TEST_F(TagDictionaryTest, MissesGiveNullAndAreNotCached) {
  const std::size_t before = cacheCells();
  for (const char* name : {"P", "Table", "foo", "", "p ", "h7"}) {
    EXPECT_EQ(lookupTag(doc, name), nullptr) << '"' << name << '"';
    EXPECT_EQ(lookupTag(doc, name), nullptr) << '"' << name << '"';
  }
  EXPECT_EQ(lookupTag(doc, nullptr), nullptr);
  EXPECT_EQ(lookupTag(nullptr, "p"), nullptr);
  EXPECT_EQ(cacheCells(), before);
}

TEST_F(TagDictionaryTest, EachKindGivesItsModelAndParseRoutine) {
  struct Case {
    uint32_t kind;
    const char* name;
    ContentModel model;
    ParseRoutine parse;
  };
  const Case cases[] = {
      {DeclaredTagKind::Empty, "x-empty",
       ContentModelBit::Empty | ContentModelBit::NoIndent | ContentModelBit::UserDefined,
       parseBlock},
      {DeclaredTagKind::Inline, "o:p",
       ContentModelBit::Inline | ContentModelBit::NoIndent | ContentModelBit::UserDefined,
       parseInline},
      {DeclaredTagKind::Block, "x-block",
       ContentModelBit::Block | ContentModelBit::NoIndent | ContentModelBit::UserDefined,
       parseBlock},
      {DeclaredTagKind::Pre, "x-pre",
       ContentModelBit::Block | ContentModelBit::NoIndent | ContentModelBit::UserDefined, parsePre},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string name = c.name;
    declareTag(doc, c.kind, name.c_str());
    name = "changed";  // the entry keeps its own copy of the name
    const TagDef* def = lookupTag(doc, c.name);
    ASSERT_NE(def, nullptr);
    EXPECT_EQ(def->id, TagId::Unknown);
    EXPECT_STREQ(def->name, c.name);
    EXPECT_EQ(def->versions, uint32_t(VersionBit::Proprietary));
    EXPECT_EQ(def->model, c.model);
    EXPECT_EQ(def->parse, c.parse);
    EXPECT_EQ(def->check, nullptr);
    EXPECT_EQ(def->attributeVersions, nullptr);
  }
  EXPECT_EQ(declaredCount(), std::size(cases));
}

TEST_F(TagDictionaryTest, BuiltInElementsCannotBeRedeclared) {
  for (const TagId id : {TagId::Table, TagId::P, TagId::Br, TagId::Pre}) {
    const TagDef* def = lookupTagById(id);
    const TagDef copy = *def;
    for (uint32_t kind : {DeclaredTagKind::Empty, DeclaredTagKind::Inline, DeclaredTagKind::Block,
                          DeclaredTagKind::Pre})
      declareTag(doc, kind, def->name);
    EXPECT_EQ(lookupTag(doc, def->name), def) << def->name;
    EXPECT_EQ(def->model, copy.model) << def->name;
    EXPECT_EQ(def->versions, copy.versions) << def->name;
    EXPECT_EQ(def->parse, copy.parse) << def->name;
    EXPECT_EQ(def->check, copy.check) << def->name;
  }
  EXPECT_EQ(declaredCount(), 0u);
}

TEST_F(TagDictionaryTest, InlineThenBlockGivesOneEntryWithBothKinds) {
  declareTag(doc, DeclaredTagKind::Inline, "foo");
  const TagDef* def = lookupTag(doc, "foo");
  ASSERT_NE(def, nullptr);
  declareTag(doc, DeclaredTagKind::Block, "foo");

  EXPECT_EQ(lookupTag(doc, "foo"), def);  // nodes that point at it stay valid
  EXPECT_EQ(declaredCount(), 1u);
  EXPECT_EQ(def->model, ContentModelBit::Inline | ContentModelBit::Block |
                            ContentModelBit::NoIndent | ContentModelBit::UserDefined);
  EXPECT_EQ(def->parse, parseBlock);
  EXPECT_EQ(declaredNames(DeclaredTagKind::Inline), std::vector<std::string>{"foo"});
  EXPECT_EQ(declaredNames(DeclaredTagKind::Block), std::vector<std::string>{"foo"});
  EXPECT_TRUE(declaredNames(DeclaredTagKind::Pre).empty());
}

TEST_F(TagDictionaryTest, RemovalTakesOnlyTheGivenKinds) {
  // "both" is declared inline and then block, so either kind takes it.
  const char* const names[] = {"x-empty", "x-inline", "x-block", "x-pre", "both"};
  struct Case {
    const char* label;
    uint32_t kinds;
    std::vector<std::string> remaining;  // newest first
  };
  const Case cases[] = {
      {"empty", DeclaredTagKind::Empty, {"both", "x-pre", "x-block", "x-inline"}},
      {"inline", DeclaredTagKind::Inline, {"x-pre", "x-block", "x-empty"}},
      {"block", DeclaredTagKind::Block, {"x-pre", "x-inline", "x-empty"}},
      {"pre", DeclaredTagKind::Pre, {"both", "x-block", "x-inline", "x-empty"}},
      {"empty and pre",
       DeclaredTagKind::Empty | DeclaredTagKind::Pre,
       {"both", "x-block", "x-inline"}},
      {"all four",
       DeclaredTagKind::Empty | DeclaredTagKind::Inline | DeclaredTagKind::Block |
           DeclaredTagKind::Pre,
       {}},
      {"zero", 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    removeDeclaredTags(doc, 0);
    declareTag(doc, DeclaredTagKind::Empty, "x-empty");
    declareTag(doc, DeclaredTagKind::Inline, "x-inline");
    declareTag(doc, DeclaredTagKind::Block, "x-block");
    declareTag(doc, DeclaredTagKind::Pre, "x-pre");
    declareTag(doc, DeclaredTagKind::Inline, "both");
    declareTag(doc, DeclaredTagKind::Block, "both");
    for (const char* name : names) ASSERT_NE(lookupTag(doc, name), nullptr) << name;

    removeDeclaredTags(doc, c.kinds);
    EXPECT_EQ(declaredNames(0), c.remaining);
    for (const char* name : names) {
      const bool kept =
          std::find(c.remaining.begin(), c.remaining.end(), name) != c.remaining.end();
      EXPECT_EQ(lookupTag(doc, name) != nullptr, kept) << name;
    }
  }
}

TEST_F(TagDictionaryTest, RemovalDropsTheCacheCellOfTheEntry) {
  declareTag(doc, DeclaredTagKind::Block, "foo");
  ASSERT_NE(lookupTag(doc, "foo"), nullptr);
  const std::size_t cached = cacheCells();
  ASSERT_NE(doc->tagDictionary.cache.find(tagNameHash("foo"), "foo"), nullptr);

  removeDeclaredTags(doc, DeclaredTagKind::Block);
  EXPECT_EQ(cacheCells(), cached - 1);
  EXPECT_EQ(doc->tagDictionary.cache.find(tagNameHash("foo"), "foo"), nullptr);
  EXPECT_EQ(lookupTag(doc, "foo"), nullptr);

  declareTag(doc, DeclaredTagKind::Inline, "foo");
  const TagDef* again = lookupTag(doc, "foo");
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->model, ContentModelBit::Inline | ContentModelBit::NoIndent |
                              ContentModelBit::UserDefined);  // nothing left of the block one
}

TEST_F(TagDictionaryTest, NullNamesAndUnknownKindsDeclareNothing) {
  declareTag(doc, DeclaredTagKind::Inline, nullptr);
  for (uint32_t kind : {0u, 3u, 16u}) declareTag(doc, kind, "x");
  declareTag(nullptr, DeclaredTagKind::Inline, "x");
  removeDeclaredTags(nullptr, 0);
  EXPECT_EQ(declaredCount(), 0u);
  EXPECT_EQ(lookupTag(doc, "x"), nullptr);
}

TEST_F(TagDictionaryTest, NextDeclaredTagWalksNewestFirstByKind) {
  declareTag(doc, DeclaredTagKind::Inline, "n-a");
  declareTag(doc, DeclaredTagKind::Block, "n-b");
  declareTag(doc, DeclaredTagKind::Inline, "n-c");
  declareTag(doc, DeclaredTagKind::Pre, "n-d");
  using Names = std::vector<std::string>;
  EXPECT_EQ(declaredNames(DeclaredTagKind::Inline), (Names{"n-c", "n-a"}));
  EXPECT_EQ(declaredNames(DeclaredTagKind::Block), (Names{"n-b"}));
  EXPECT_EQ(declaredNames(DeclaredTagKind::Pre), (Names{"n-d"}));
  EXPECT_EQ(declaredNames(DeclaredTagKind::Empty), Names{});
  EXPECT_EQ(declaredNames(0), (Names{"n-d", "n-c", "n-b", "n-a"}));

  removeDeclaredTags(doc, DeclaredTagKind::Block);
  EXPECT_EQ(declaredNames(0), (Names{"n-d", "n-c", "n-a"}));

  DeclaredTagCursor cursor;
  EXPECT_STREQ(nextDeclaredTag(doc, DeclaredTagKind::Pre, &cursor), "n-d");
  EXPECT_EQ(nextDeclaredTag(doc, DeclaredTagKind::Pre, &cursor), nullptr);
  EXPECT_EQ(nextDeclaredTag(doc, DeclaredTagKind::Pre, &cursor), nullptr);
  EXPECT_EQ(nextDeclaredTag(doc, DeclaredTagKind::Pre, nullptr), nullptr);
}

TEST_F(TagDictionaryTest, AssignTagDefFindsTheEntryOfTheName) {
  char known[] = "table";
  char unknown[] = "blockquot";
  Node node;
  node.kind = NodeKind::StartTag;

  node.elementName = known;
  EXPECT_TRUE(assignTagDef(doc, &node));
  EXPECT_EQ(node.tagDef, lookupTagById(TagId::Table));

  Node other;
  other.elementName = unknown;
  EXPECT_FALSE(assignTagDef(doc, &other));
  EXPECT_EQ(other.tagDef, nullptr);
  other.elementName = nullptr;
  EXPECT_FALSE(assignTagDef(doc, &other));
  EXPECT_EQ(other.tagDef, nullptr);
  EXPECT_FALSE(assignTagDef(doc, nullptr));
  EXPECT_FALSE(assignTagDef(nullptr, &node));
}

TEST_F(TagDictionaryTest, EveryElementOfXmlInputGetsTheGenericEntry) {
  ASSERT_TRUE(setOptionBool(doc, OptionId::InputXml, true));
  const TagDef* xml = doc->tagDictionary.xmlTagDef.get();
  ASSERT_NE(xml, nullptr);
  EXPECT_EQ(xml->id, TagId::Unknown);
  EXPECT_EQ(xml->name, nullptr);
  EXPECT_EQ(xml->versions, uint32_t(VersionBit::XmlOnly));
  EXPECT_EQ(xml->model, uint32_t(ContentModelBit::Block));
  EXPECT_EQ(xml->parse, nullptr);
  EXPECT_EQ(xml->check, nullptr);
  EXPECT_EQ(xml->attributeVersions, nullptr);

  char p[] = "p", mixed[] = "Chapter", prefixed[] = "x:item";
  for (char* name : {p, mixed, prefixed, static_cast<char*>(nullptr)}) {
    Node node;
    node.kind = NodeKind::StartTag;
    node.elementName = name;
    EXPECT_TRUE(assignTagDef(doc, &node));
    EXPECT_EQ(node.tagDef, xml);
  }
}

TEST_F(TagDictionaryTest, ParseRoutineForFollowsTheNamedEntry) {
  declareTag(doc, DeclaredTagKind::Pre, "verbatim");
  struct Case {
    const char* name;
    ParseRoutine parse;
  };
  const Case cases[] = {{"pre", parsePre},
                        {"table", parseTable},
                        {"colgroup", parseColGroup},
                        {"verbatim", parsePre},
                        {"nothing", nullptr}};
  for (const Case& c : cases) {
    std::string name = c.name;
    Node node;
    node.elementName = name.data();
    EXPECT_EQ(parseRoutineFor(doc, &node), c.parse) << c.name;
  }
  EXPECT_EQ(parseRoutineFor(doc, nullptr), nullptr);
}

TEST_F(TagDictionaryTest, FreeingForgetsDeclarationsAndInitStartsAfresh) {
  declareTag(doc, DeclaredTagKind::Inline, "foo");
  ASSERT_NE(lookupTag(doc, "foo"), nullptr);
  freeTagDictionary(doc);
  EXPECT_EQ(declaredCount(), 0u);
  EXPECT_EQ(cacheCells(), 0u);
  EXPECT_EQ(doc->tagDictionary.xmlTagDef, nullptr);

  initTagDictionary(doc);
  EXPECT_NE(doc->tagDictionary.xmlTagDef, nullptr);
  EXPECT_EQ(lookupTag(doc, "foo"), nullptr);
  EXPECT_EQ(lookupTag(doc, "p"), lookupTagById(TagId::P));
}

TEST_F(TagDictionaryTest, ANewOptionValueReplacesOnlyItsOwnKind) {
  ASSERT_TRUE(setOptionByName(doc, "new-blocklevel-tags", "b1, b2"));
  ASSERT_TRUE(setOptionByName(doc, "new-inline-tags", "i1"));
  ASSERT_TRUE(setOptionByName(doc, "new-empty-tags", "e1"));
  ASSERT_TRUE(setOptionByName(doc, "new-pre-tags", "r1"));
  ASSERT_TRUE(setOptionByName(doc, "new-blocklevel-tags", "b3"));

  for (const char* gone : {"b1", "b2"}) EXPECT_EQ(lookupTag(doc, gone), nullptr) << gone;
  for (const char* kept : {"b3", "i1", "e1", "r1"})
    EXPECT_NE(lookupTag(doc, kept), nullptr) << kept;
  EXPECT_EQ(declaredNames(DeclaredTagKind::Block), std::vector<std::string>{"b3"});
}

}  // namespace
}  // namespace quarv
