/*
 * Checks how a document's tag dictionary answers a name from its cache, from the built-in entries
 * or from tags declared by the user, and how declared tags are added, merged, walked and removed.
 * Entries are mostly compared by address, because nodes point at them and the same name has to
 * keep giving the same object. A declared tag lives both in the list of declarations and, once
 * looked up, in the cache, so removal has to clear both. The last tests cover what is built on the
 * lookup: the entry and parse routine of a node, XML input, freeing and setting up again, and the
 * options that declare tags.
 */
#include "dictionaries/tag_dictionary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "config/option_store.h"
#include "document/document.h"
#include "quarv/quarv.h"
#include "tree/node.h"

namespace quarv {
namespace {

// Each test has a document of its own, so declarations and cached entries start afresh. The
// helpers read the dictionary's state directly, to show effects that a lookup alone would hide.
class TagDictionaryTest : public ::testing::Test {
 protected:
  void SetUp() override { doc = createDocument(); }
  void TearDown() override { releaseDocument(doc); }

  std::size_t cacheCells() const { return doc->tagDictionary.cache.cellCount(); }
  std::size_t declaredCount() const {
    const auto& list = doc->tagDictionary.declaredTags;
    return std::size_t(std::distance(list.begin(), list.end()));
  }
  // Walks with a new cursor on each call, so the result starts at the newest declaration. A kinds
  // value of 0 lists the tags of every kind.
  std::vector<std::string> declaredNames(uint32_t kinds) const {
    std::vector<std::string> names;
    DeclaredTagCursor cursor;
    while (const char* name = nextDeclaredTag(&doc->tagDictionary, kinds, &cursor))
      names.push_back(name);
    return names;
  }

  Document* doc = nullptr;
};

TEST_F(TagDictionaryTest, RepeatedLookupIsServedFromTheCache) {
  // Taken as a baseline, so the test counts only the cells it adds and does not rely on a new
  // document having an empty cache.
  const std::size_t before = cacheCells();
  const TagDef* first = lookupTag(&doc->tagDictionary, "p");
  ASSERT_EQ(first, lookupTagById(TagId::P));
  EXPECT_EQ(cacheCells(), before + 1);
  EXPECT_EQ(doc->tagDictionary.cache.find(tagNameHash("p"), "p"), first);

  // The same address and an unchanged cell count together show that the second lookup neither made
  // a new entry nor cached the name twice.
  EXPECT_EQ(lookupTag(&doc->tagDictionary, "p"), first);
  EXPECT_EQ(cacheCells(), before + 1);
}

TEST_F(TagDictionaryTest, NamesGivenByLengthFindOnlyTheEntrySpeltSo) {
  // Names as the lexer has them: views into longer text, not NUL-terminated.
  // Entries whose names begin the same are cached first, so that a cell
  // matching only a prefix or an extension would be found.
  doc->tagDictionary.declareTag(DeclaredTagKind::Inline, "x-tag");
  for (const char* warm : {"p", "pre", "param", "x-tag", "b", "big"})
    ASSERT_NE(lookupTag(&doc->tagDictionary, warm), nullptr) << warm;
  const std::string text = "prefix param big x-tags pb";
  struct Case {
    std::size_t at;
    std::size_t length;
    const char* found;  // null: no entry
  };
  // Offsets into the text above: {0, 4} is "pref", {7, 4} is "para", {13, 2} is "bi", {17, 6} is
  // "x-tags" and {24, 2} is "pb". Each of these shares its beginning with a cached name but is no
  // entry itself, so the length has to take part in the comparison.
  const Case cases[] = {{0, 1, "p"},      {0, 3, "pre"},    {0, 4, nullptr}, {7, 5, "param"},
                        {7, 4, nullptr},  {13, 1, "b"},     {13, 3, "big"},  {13, 2, nullptr},
                        {17, 5, "x-tag"}, {17, 6, nullptr}, {24, 2, nullptr}};
  for (const Case& c : cases) {
    const std::string_view name = std::string_view(text).substr(c.at, c.length);
    SCOPED_TRACE(std::string(name));
    for (int round = 0; round < 2; ++round) {  // uncached, then cached
      const TagDef* def = lookupTag(&doc->tagDictionary, name);
      if (!c.found) {
        EXPECT_EQ(def, nullptr);
        continue;
      }
      ASSERT_NE(def, nullptr);
      EXPECT_STREQ(def->name, c.found);
      // A view and a NUL-terminated string with the same characters must lead to the same entry.
      EXPECT_EQ(def, lookupTag(&doc->tagDictionary, c.found));
    }
  }
}

TEST_F(TagDictionaryTest, NamesAlikeAtTheEndsAreToldApartAcrossLookups) {
  // Same length, first and last letter: only the middle tells them apart.
  for (const char* name : {"x-ab", "x-cb", "xmpb"})
    doc->tagDictionary.declareTag(DeclaredTagKind::Inline, name);
  // Holds a name twice in a row and names in alternation, so an answer kept from the last lookup
  // is both used again and replaced. "x-zb" was not declared and follows "x-ab", from which it
  // differs in one middle letter; a check of length and end letters alone would return the wrong
  // entry.
  const char* const sequence[] = {"x-ab", "x-cb", "x-cb", "x-ab", "x-zb", "xmpb", "x-ab"};
  for (int round = 0; round < 2; ++round) {
    for (const char* name : sequence) {
      const TagDef* def = lookupTag(&doc->tagDictionary, std::string_view(name));
      if (std::string_view(name) == "x-zb") {
        EXPECT_EQ(def, nullptr);
        continue;
      }
      ASSERT_NE(def, nullptr) << name;
      EXPECT_STREQ(def->name, name);
    }
  }
  // A declaration removed is not found through the last lookup of its name.
  doc->tagDictionary.removeDeclaredTags(DeclaredTagKind::Inline);
  // "x-ab" was the last name looked up before the removal and is the first one asked for now,
  // which is where a remembered answer would come back.
  for (const char* name : {"x-ab", "x-cb", "xmpb"})
    EXPECT_EQ(lookupTag(&doc->tagDictionary, std::string_view(name)), nullptr) << name;
}

TEST_F(TagDictionaryTest, MissesGiveNullAndAreNotCached) {
  const std::size_t before = cacheCells();
  // Names are matched exactly: an upper-case letter or a trailing space makes a name unknown, so
  // callers have to bring it into lower case first.
  for (const char* name : {"P", "Table", "foo", "", "p ", "h7"}) {
    EXPECT_EQ(lookupTag(&doc->tagDictionary, name), nullptr) << '"' << name << '"';
    // Asked a second time because remembering a miss would only show on a repeated lookup.
    EXPECT_EQ(lookupTag(&doc->tagDictionary, name), nullptr) << '"' << name << '"';
  }
  // A null name or a null dictionary gives null like any unknown name.
  EXPECT_EQ(lookupTag(&doc->tagDictionary, nullptr), nullptr);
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
  // Pre and Block give the same content model and differ only in the parse routine, so the model
  // alone cannot tell which of the two was declared. An Empty tag still has Block as its routine;
  // its emptiness is in the model.
  const Case cases[] = {
      {DeclaredTagKind::Empty, "x-empty",
       ContentModelBit::Empty | ContentModelBit::NoIndent | ContentModelBit::UserDefined,
       ParseRoutine::Block},
      {DeclaredTagKind::Inline, "o:p",
       ContentModelBit::Inline | ContentModelBit::NoIndent | ContentModelBit::UserDefined,
       ParseRoutine::Inline},
      {DeclaredTagKind::Block, "x-block",
       ContentModelBit::Block | ContentModelBit::NoIndent | ContentModelBit::UserDefined,
       ParseRoutine::Block},
      {DeclaredTagKind::Pre, "x-pre",
       ContentModelBit::Block | ContentModelBit::NoIndent | ContentModelBit::UserDefined,
       ParseRoutine::Pre},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string name = c.name;
    doc->tagDictionary.declareTag(c.kind, name.c_str());
    name = "changed";  // the entry keeps its own copy of the name
    const TagDef* def = lookupTag(&doc->tagDictionary, c.name);
    ASSERT_NE(def, nullptr);
    EXPECT_EQ(def->id, TagId::Unknown);
    EXPECT_STREQ(def->name, c.name);
    EXPECT_EQ(def->versions, uint32_t(VersionBit::Proprietary));
    EXPECT_EQ(def->model, c.model);
    EXPECT_EQ(def->parse, c.parse);
    EXPECT_EQ(def->check, CheckRoutine::None);
    EXPECT_EQ(def->attributeVersions, nullptr);
  }
  // One list entry for each declaration; the lookups in between add none.
  EXPECT_EQ(declaredCount(), std::size(cases));
}

TEST_F(TagDictionaryTest, BuiltInElementsCannotBeRedeclared) {
  for (const TagId id : {TagId::Table, TagId::P, TagId::Br, TagId::Pre}) {
    const TagDef* def = lookupTagById(id);
    // A copy of the values, since comparing addresses alone would miss a declaration that changed
    // the built-in entry in place. These entries are not owned by the document, so such a change
    // would reach beyond it.
    const TagDef copy = *def;
    for (uint32_t kind : {DeclaredTagKind::Empty, DeclaredTagKind::Inline, DeclaredTagKind::Block,
                          DeclaredTagKind::Pre})
      doc->tagDictionary.declareTag(kind, def->name);
    EXPECT_EQ(lookupTag(&doc->tagDictionary, def->name), def) << def->name;
    EXPECT_EQ(def->model, copy.model) << def->name;
    EXPECT_EQ(def->versions, copy.versions) << def->name;
    EXPECT_EQ(def->parse, copy.parse) << def->name;
    EXPECT_EQ(def->check, copy.check) << def->name;
  }
  EXPECT_EQ(declaredCount(), 0u);
}

TEST_F(TagDictionaryTest, InlineThenBlockGivesOneEntryWithBothKinds) {
  doc->tagDictionary.declareTag(DeclaredTagKind::Inline, "foo");
  const TagDef* def = lookupTag(&doc->tagDictionary, "foo");
  ASSERT_NE(def, nullptr);
  // The second declaration changes the existing entry instead of adding another. The content bits
  // add up, Inline gaining Block, while the parse routine is replaced by that of the later kind.
  doc->tagDictionary.declareTag(DeclaredTagKind::Block, "foo");

  EXPECT_EQ(lookupTag(&doc->tagDictionary, "foo"), def);  // nodes that point at it stay valid
  EXPECT_EQ(declaredCount(), 1u);
  EXPECT_EQ(def->model, ContentModelBit::Inline | ContentModelBit::Block |
                            ContentModelBit::NoIndent | ContentModelBit::UserDefined);
  EXPECT_EQ(def->parse, ParseRoutine::Block);
  // A tag with both kinds is listed under each of them, although it is one entry.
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
  // Removing either Inline or Block takes "both" along, since one matching kind is enough.
  // Removing Block leaves "x-pre" in place even though its model has the Block bit. A value of 0
  // removes everything, just as it lists everything in a walk.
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
    // Clears what the previous case left, so that each case starts from the same five names.
    doc->tagDictionary.removeDeclaredTags(0);
    doc->tagDictionary.declareTag(DeclaredTagKind::Empty, "x-empty");
    doc->tagDictionary.declareTag(DeclaredTagKind::Inline, "x-inline");
    doc->tagDictionary.declareTag(DeclaredTagKind::Block, "x-block");
    doc->tagDictionary.declareTag(DeclaredTagKind::Pre, "x-pre");
    doc->tagDictionary.declareTag(DeclaredTagKind::Inline, "both");
    doc->tagDictionary.declareTag(DeclaredTagKind::Block, "both");
    // Looking each name up puts it into the cache, so the removal below has cached entries to deal
    // with and not only the list.
    for (const char* name : names) ASSERT_NE(lookupTag(&doc->tagDictionary, name), nullptr) << name;

    doc->tagDictionary.removeDeclaredTags(c.kinds);
    EXPECT_EQ(declaredNames(0), c.remaining);
    for (const char* name : names) {
      const bool kept =
          std::find(c.remaining.begin(), c.remaining.end(), name) != c.remaining.end();
      // The lookup has to agree with the list: a name is found exactly when its declaration
      // remains.
      EXPECT_EQ(lookupTag(&doc->tagDictionary, name) != nullptr, kept) << name;
    }
  }
}

TEST_F(TagDictionaryTest, RemovalDropsTheCacheCellOfTheEntry) {
  doc->tagDictionary.declareTag(DeclaredTagKind::Block, "foo");
  ASSERT_NE(lookupTag(&doc->tagDictionary, "foo"), nullptr);
  const std::size_t cached = cacheCells();
  ASSERT_NE(doc->tagDictionary.cache.find(tagNameHash("foo"), "foo"), nullptr);

  doc->tagDictionary.removeDeclaredTags(DeclaredTagKind::Block);
  // Exactly one cell goes. A cell left behind would still point at the removed entry, and clearing
  // the whole cache would lower the count by more if other names were cached.
  EXPECT_EQ(cacheCells(), cached - 1);
  EXPECT_EQ(doc->tagDictionary.cache.find(tagNameHash("foo"), "foo"), nullptr);
  EXPECT_EQ(lookupTag(&doc->tagDictionary, "foo"), nullptr);

  // Declaring the name again with another kind shows that the removed entry is gone: merging with
  // it, as happens for a tag still declared, would bring the Block bit back.
  doc->tagDictionary.declareTag(DeclaredTagKind::Inline, "foo");
  const TagDef* again = lookupTag(&doc->tagDictionary, "foo");
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->model, ContentModelBit::Inline | ContentModelBit::NoIndent |
                              ContentModelBit::UserDefined);  // nothing left of the block one
}

TEST_F(TagDictionaryTest, NullNamesAndUnknownKindsDeclareNothing) {
  doc->tagDictionary.declareTag(DeclaredTagKind::Inline, nullptr);
  // 0 means every kind in a removal or a walk, but a declaration needs one definite kind, so here
  // it declares nothing.
  for (uint32_t kind : {0u, 3u, 16u}) doc->tagDictionary.declareTag(kind, "x");
  // The functions that take an option store have to put up with a null one and do nothing.
  declareTag(static_cast<OptionStore*>(nullptr), DeclaredTagKind::Inline, "x");
  removeDeclaredTags(static_cast<OptionStore*>(nullptr), 0);
  EXPECT_EQ(declaredCount(), 0u);
  EXPECT_EQ(lookupTag(&doc->tagDictionary, "x"), nullptr);
}

TEST_F(TagDictionaryTest, NextDeclaredTagWalksNewestFirstByKind) {
  doc->tagDictionary.declareTag(DeclaredTagKind::Inline, "n-a");
  doc->tagDictionary.declareTag(DeclaredTagKind::Block, "n-b");
  doc->tagDictionary.declareTag(DeclaredTagKind::Inline, "n-c");
  doc->tagDictionary.declareTag(DeclaredTagKind::Pre, "n-d");
  using Names = std::vector<std::string>;
  EXPECT_EQ(declaredNames(DeclaredTagKind::Inline), (Names{"n-c", "n-a"}));
  EXPECT_EQ(declaredNames(DeclaredTagKind::Block), (Names{"n-b"}));
  EXPECT_EQ(declaredNames(DeclaredTagKind::Pre), (Names{"n-d"}));
  EXPECT_EQ(declaredNames(DeclaredTagKind::Empty), Names{});
  EXPECT_EQ(declaredNames(0), (Names{"n-d", "n-c", "n-b", "n-a"}));

  // Taking an entry out of the middle must leave the order of the others as it was.
  doc->tagDictionary.removeDeclaredTags(DeclaredTagKind::Block);
  EXPECT_EQ(declaredNames(0), (Names{"n-d", "n-c", "n-a"}));

  // One cursor over several calls keeps its place. After the last match it goes on giving null and
  // does not start again from the newest tag; a new walk needs a new cursor.
  DeclaredTagCursor cursor;
  EXPECT_STREQ(nextDeclaredTag(&doc->tagDictionary, DeclaredTagKind::Pre, &cursor), "n-d");
  EXPECT_EQ(nextDeclaredTag(&doc->tagDictionary, DeclaredTagKind::Pre, &cursor), nullptr);
  EXPECT_EQ(nextDeclaredTag(&doc->tagDictionary, DeclaredTagKind::Pre, &cursor), nullptr);
  // Without a cursor there is no place to keep the position, so the call gives null even though a
  // matching tag exists.
  EXPECT_EQ(nextDeclaredTag(&doc->tagDictionary, DeclaredTagKind::Pre, nullptr), nullptr);
}

TEST_F(TagDictionaryTest, AssignTagDefFindsTheEntryOfTheName) {
  char known[] = "table";
  char unknown[] = "blockquot";
  Node node;
  node.kind = NodeKind::StartTag;

  node.elementName = known;
  // The fixture itself sets no lexer, so the pointer is tested before inForeign is read.
  EXPECT_TRUE(assignTagDef(&doc->tagDictionary, &node, getOptionBool(doc, OptionId::InputXml),
                           doc->lexer && doc->lexer->inForeign));
  EXPECT_EQ(node.tagDef, lookupTagById(TagId::Table));

  Node other;
  other.elementName = unknown;
  // On a miss the call reports false and the node is left without an entry; the same goes for a
  // node without a name.
  EXPECT_FALSE(assignTagDef(&doc->tagDictionary, &other, getOptionBool(doc, OptionId::InputXml),
                            doc->lexer && doc->lexer->inForeign));
  EXPECT_EQ(other.tagDef, nullptr);
  other.elementName = nullptr;
  EXPECT_FALSE(assignTagDef(&doc->tagDictionary, &other, getOptionBool(doc, OptionId::InputXml),
                            doc->lexer && doc->lexer->inForeign));
  EXPECT_EQ(other.tagDef, nullptr);
  EXPECT_FALSE(assignTagDef(&doc->tagDictionary, nullptr, getOptionBool(doc, OptionId::InputXml),
                            doc->lexer && doc->lexer->inForeign));
  // A null dictionary is refused even though the node is valid and has a known name.
  EXPECT_FALSE(assignTagDef(nullptr, &node, false, false));
}

TEST_F(TagDictionaryTest, EveryElementOfXmlInputGetsTheGenericEntry) {
  ASSERT_TRUE(setOptionBool(doc, OptionId::InputXml, true));
  const TagDef* xml = doc->tagDictionary.xmlTagDef.get();
  ASSERT_NE(xml, nullptr);
  EXPECT_EQ(xml->id, TagId::Unknown);
  // The generic entry has no name, so code that prints or compares the name of an entry must allow
  // for null here.
  EXPECT_EQ(xml->name, nullptr);
  EXPECT_EQ(xml->versions, uint32_t(VersionBit::XmlOnly));
  EXPECT_EQ(xml->model, uint32_t(ContentModelBit::Block));
  EXPECT_EQ(xml->parse, ParseRoutine::None);
  EXPECT_EQ(xml->check, CheckRoutine::None);
  EXPECT_EQ(xml->attributeVersions, nullptr);

  char p[] = "p", mixed[] = "Chapter", prefixed[] = "x:item";
  // With XML input the name plays no part: "p" does not get its HTML entry, mixed case and
  // prefixes are accepted, and even a null name succeeds, which fails for HTML input.
  for (char* name : {p, mixed, prefixed, static_cast<char*>(nullptr)}) {
    Node node;
    node.kind = NodeKind::StartTag;
    node.elementName = name;
    EXPECT_TRUE(assignTagDef(&doc->tagDictionary, &node, getOptionBool(doc, OptionId::InputXml),
                             doc->lexer && doc->lexer->inForeign));
    EXPECT_EQ(node.tagDef, xml);
  }
}

TEST_F(TagDictionaryTest, ParseRoutineForFollowsTheNamedEntry) {
  doc->tagDictionary.declareTag(DeclaredTagKind::Pre, "verbatim");
  struct Case {
    const char* name;
    ParseRoutine parse;
  };
  const Case cases[] = {{"pre", ParseRoutine::Pre},
                        {"table", ParseRoutine::Table},
                        {"colgroup", ParseRoutine::ColGroup},
                        {"verbatim", ParseRoutine::Pre},
                        {"nothing", ParseRoutine::None}};
  for (const Case& c : cases) {
    std::string name = c.name;
    Node node;
    // The node's tagDef is left unset, so the routine has to come from looking its name up. That
    // is how the declared "verbatim" gets Pre, and an unknown name or a null node gives None.
    node.elementName = name.data();
    EXPECT_EQ(parseRoutineFor(&doc->tagDictionary, &node), c.parse) << c.name;
  }
  EXPECT_EQ(parseRoutineFor(&doc->tagDictionary, nullptr), ParseRoutine::None);
}

TEST_F(TagDictionaryTest, FreeingForgetsDeclarationsAndInitStartsAfresh) {
  doc->tagDictionary.declareTag(DeclaredTagKind::Inline, "foo");
  ASSERT_NE(lookupTag(&doc->tagDictionary, "foo"), nullptr);
  // Freeing empties the list and the cache and drops the generic XML entry too. The dictionary
  // itself remains part of the document and needs initTagDictionary before it is used for XML
  // input again.
  freeTagDictionary(&doc->tagDictionary);
  EXPECT_EQ(declaredCount(), 0u);
  EXPECT_EQ(cacheCells(), 0u);
  EXPECT_EQ(doc->tagDictionary.xmlTagDef, nullptr);

  initTagDictionary(&doc->tagDictionary);
  EXPECT_NE(doc->tagDictionary.xmlTagDef, nullptr);
  EXPECT_EQ(lookupTag(&doc->tagDictionary, "foo"), nullptr);
  // Built-in entries do not depend on the freed state and are found at the same address as before.
  EXPECT_EQ(lookupTag(&doc->tagDictionary, "p"), lookupTagById(TagId::P));
}

TEST_F(TagDictionaryTest, ANewOptionValueReplacesOnlyItsOwnKind) {
  ASSERT_TRUE(setOptionByName(doc, "new-blocklevel-tags", "b1, b2"));
  ASSERT_TRUE(setOptionByName(doc, "new-inline-tags", "i1"));
  ASSERT_TRUE(setOptionByName(doc, "new-empty-tags", "e1"));
  ASSERT_TRUE(setOptionByName(doc, "new-pre-tags", "r1"));
  // A second value for the same option replaces the tags of the first one and does not add to
  // them: b1 and b2 go, b3 comes, and the tags of the other three options stay.
  ASSERT_TRUE(setOptionByName(doc, "new-blocklevel-tags", "b3"));

  for (const char* gone : {"b1", "b2"})
    EXPECT_EQ(lookupTag(&doc->tagDictionary, gone), nullptr) << gone;
  for (const char* kept : {"b3", "i1", "e1", "r1"})
    EXPECT_NE(lookupTag(&doc->tagDictionary, kept), nullptr) << kept;
  EXPECT_EQ(declaredNames(DeclaredTagKind::Block), std::vector<std::string>{"b3"});
}

}  // namespace
}  // namespace quarv
