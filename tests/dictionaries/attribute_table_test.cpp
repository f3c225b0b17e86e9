/*
 * Checks the attribute table and the functions built on it. The table tests need no document and
 * pass null to lookupAttribute in place of a dictionary. The fixture tests get a new document each
 * and work on its attributeDictionary, which holds two separate stores: a hash cache of table
 * entries found by name, and the anchors, which tie a lower-cased name to a node. Anchors keep
 * their definition order, and both finding and removing take the first match. The remaining tests
 * cover narrowing the lexer's version mask and the colour helpers.
 */
#include "dictionaries/attribute_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "dictionaries/attribute_colors.h"
#include "dictionaries/attribute_dictionary.h"
#include "dictionaries/tag_hash.h"
#include "dictionaries/versions.h"
#include "document/document.h"
#include "lexer/attribute_checks.h"
#include "lexer/lexer.h"
#include "quarv/quarv.h"

namespace quarv {
namespace {

// An entry's position is its id, so inserting one means inserting the enum value at the same
// place. The pointer comparison shows that attributeById returns the table's own entry and not a
// copy.
TEST(AttributeTable, IdsAreIndicesAndNamesAreUnique) {
  const auto table = attributeTable();
  ASSERT_EQ(table.size(), 162u);
  std::set<std::string_view> names;
  for (std::size_t i = 0; i < table.size(); ++i) {
    EXPECT_EQ(std::size_t(table[i].id), i);
    EXPECT_EQ(attributeById(table[i].id), &table[i]);
    EXPECT_EQ(table[i].reserved, 0u);
    EXPECT_TRUE(names.insert(table[i].name).second) << table[i].name;
  }
  EXPECT_EQ(attributeById(AttributeId::Count), nullptr);
}

struct IdName {
  AttributeId id;
  uint32_t number;
  const char* name;
};

// Fixed numbers catch a shift that the index check cannot see: inserting an attribute into both
// enum and table ahead of class would turn its 25 into 26. The last id, Urn with 161, fits the
// table size of 162.
constexpr IdName kIdNames[] = {
    {AttributeId::Unknown, 0, "unknown!"},
    {AttributeId::Abbr, 1, "abbr"},
    {AttributeId::AcceptCharset, 3, "accept-charset"},
    {AttributeId::AddDate, 6, "add_date"},
    {AttributeId::Class, 25, "class"},
    {AttributeId::HttpEquiv, 61, "http-equiv"},
    {AttributeId::Id, 62, "id"},
    {AttributeId::LastModified, 67, "last_modified"},
    {AttributeId::Name, 79, "name"},
    {AttributeId::Onafterupdate, 85, "onafterupdate"},
    {AttributeId::Onunload, 111, "onunload"},
    {AttributeId::Src, 132, "src"},
    {AttributeId::Style, 135, "style"},
    {AttributeId::Type, 142, "type"},
    {AttributeId::Width, 150, "width"},
    {AttributeId::XmlLang, 152, "xml:lang"},
    {AttributeId::XmlSpace, 153, "xml:space"},
    {AttributeId::Xmlns, 154, "xmlns"},
    {AttributeId::Event, 155, "event"},
    {AttributeId::Urn, 161, "urn"},
};

TEST(AttributeTable, IdsAndNames) {
  for (const IdName& entry : kIdNames) {
    EXPECT_EQ(uint32_t(entry.id), entry.number) << entry.name;
    EXPECT_STREQ(attributeById(entry.id)->name, entry.name);
  }
}

// Three marks of an event handler must coincide: an id in the range, a name starting with "on",
// and the ScriptAttribute checker. The range spans 111 - 85 + 1 = 27 ids, and an attribute outside
// it may have neither of the other two.
TEST(AttributeTable, EventHandlersAreTheIdsFrom85To111) {
  for (const AttributeDef& def : attributeTable()) {
    const bool inRange = def.id >= kFirstEventAttribute && def.id <= kLastEventAttribute;
    EXPECT_EQ(inRange, std::string_view(def.name).starts_with("on")) << def.name;
    EXPECT_EQ(inRange, def.checker == AttributeChecker::ScriptAttribute) << def.name;
  }
}

// The mask is the attribute's own, whatever element it stands on. 0xe000 is the union of 0x2000,
// 0x4000 and 0x8000: wrap has just the second of these, datasrc just the third, and lowsrc all
// three.
struct VersionsCase {
  const char* name;
  VersionMask versions;
};

// One or two attributes of every version group.
constexpr VersionsCase kVersionsCases[] = {
    {"unknown!", 0xe000},  {"href", 0x1fff},       {"xmlns", 0x1fff},      {"abbr", 0x7fc},
    {"event", 0x7fc},      {"valign", 0x7fe},      {"cellpadding", 0x7fe}, {"onclick", 0xffc},
    {"onunload", 0xffc},   {"bgcolor", 0x6db},     {"vspace", 0x6db},      {"cols", 0x6d8},
    {"scrolling", 0x6d8},  {"frameborder", 0x490}, {"noresize", 0x490},    {"object", 0x248},
    {"rbspan", 0x800},     {"methods", 0x1},       {"urn", 0x1},           {"xml:lang", 0x10000},
    {"encoding", 0x10000}, {"version", 0x11fff},   {"wrap", 0x4000},       {"add_date", 0x4000},
    {"datasrc", 0x8000},   {"onrowexit", 0x8000},  {"topmargin", 0x8000},  {"lowsrc", 0xe000},
    {"showgridy", 0xe000},
};

TEST(AttributeTable, Versions) {
  for (const VersionsCase& c : kVersionsCases) {
    const AttributeDef* def = lookupAttribute(nullptr, c.name);
    ASSERT_NE(def, nullptr) << c.name;
    EXPECT_EQ(def->versions, c.versions) << c.name;
  }
}

struct CheckerCase {
  const char* name;
  AttributeChecker checker;
};

// Uri and OptionalUri are kept apart: action has the latter, and isUrlAttribute answers false for
// it further down. None marks an attribute without a checker.
const CheckerCase kCheckerCases[] = {
    {"href", AttributeChecker::Uri},
    {"usemap", AttributeChecker::Uri},
    {"lowsrc", AttributeChecker::Uri},
    {"action", AttributeChecker::OptionalUri},
    {"bordercolor", AttributeChecker::Color},
    {"vlink", AttributeChecker::Color},
    {"border", AttributeChecker::Bool},
    {"showgridx", AttributeChecker::Bool},
    {"nohref", AttributeChecker::Bool},
    {"rbspan", AttributeChecker::Number},
    {"tabindex", AttributeChecker::Number},
    {"size", AttributeChecker::Number},
    {"charoff", AttributeChecker::Length},
    {"width", AttributeChecker::Length},
    {"hreflang", AttributeChecker::Lang},
    {"xml:lang", AttributeChecker::Lang},
    {"align", AttributeChecker::Align},
    {"valign", AttributeChecker::Valign},
    {"clear", AttributeChecker::Clear},
    {"dir", AttributeChecker::Dir},
    {"id", AttributeChecker::Id},
    {"name", AttributeChecker::Name},
    {"method", AttributeChecker::Method},
    {"scope", AttributeChecker::Scope},
    {"scrolling", AttributeChecker::Scrolling},
    {"shape", AttributeChecker::Shape},
    {"target", AttributeChecker::Target},
    {"type", AttributeChecker::Type},
    {"valuetype", AttributeChecker::ValueType},
    {"class", AttributeChecker::None},
    {"style", AttributeChecker::None},
    {"title", AttributeChecker::None},
    {"unknown!", AttributeChecker::None},
    {"language", AttributeChecker::None},
};

TEST(AttributeTable, Checkers) {
  for (const CheckerCase& c : kCheckerCases) {
    EXPECT_EQ(lookupAttribute(nullptr, c.name)->checker, c.checker) << c.name;
  }
}

class AttributeDictionaryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    doc = createDocument();
    setLexer(doc, createLexer(doc));
  }
  void TearDown() override { releaseDocument(doc); }

  // Repeats the dictionary's own choice of bucket, so a change of the hash or of how it is reduced
  // to an index must be made here too.
  const std::vector<const AttributeDef*>& bucketOf(const char* name) const {
    return doc->attributeDictionary.cache[tagNameHash(name) % kAttributeCacheBuckets];
  }
  std::size_t cachedEntries() const {
    std::size_t count = 0;
    for (const auto& bucket : doc->attributeDictionary.cache) count += bucket.size();
    return count;
  }

  Document* doc = nullptr;
  Node a{}, b{};  // anchors only compare the element's address
};

// A hit adds the entry to its bucket once, and a repeated lookup returns the same pointer without
// adding another. Misses leave no trace, so the count stays at 1 through wrong case, a prefix, a
// longer name, the empty string and null.
TEST_F(AttributeDictionaryTest, LookupIsExactAndCachesHitsOnly) {
  const AttributeDef* href = lookupAttribute(&doc->attributeDictionary, "href");
  ASSERT_NE(href, nullptr);
  EXPECT_EQ(href->id, AttributeId::Href);
  EXPECT_EQ(cachedEntries(), 1u);
  EXPECT_EQ(bucketOf("href").size(), 1u);
  EXPECT_EQ(bucketOf("href").front(), href);

  EXPECT_EQ(lookupAttribute(&doc->attributeDictionary, "href"), href);
  EXPECT_EQ(cachedEntries(), 1u);

  for (const char* miss : {"HREF", "Href", "hre", "hrefs", "", "data-x"}) {
    EXPECT_EQ(lookupAttribute(&doc->attributeDictionary, miss), nullptr) << miss;
  }
  EXPECT_EQ(lookupAttribute(&doc->attributeDictionary, nullptr), nullptr);
  EXPECT_EQ(cachedEntries(), 1u);
}

TEST_F(AttributeDictionaryTest, EveryEntryIsFoundWithAndWithoutCache) {
  for (const AttributeDef& def : attributeTable()) {
    EXPECT_EQ(lookupAttribute(&doc->attributeDictionary, def.name), &def);
    EXPECT_EQ(lookupAttribute(&doc->attributeDictionary, def.name), &def);  // now from the cache
    EXPECT_EQ(lookupAttribute(nullptr, def.name), &def);
  }
  EXPECT_EQ(cachedEntries(), kAttributeCount);
}

// The questions by name go through the exact lookup, so HREF and ONCLICK get false. Those by
// attribute read attrDef instead and answer false when it or the attribute is null.
TEST_F(AttributeDictionaryTest, UrlScriptBoolAndEventQuestions) {
  for (const char* name : {"background", "cite", "classid", "codebase", "data", "datasrc", "href",
                           "longdesc", "lowsrc", "profile", "src", "usemap"}) {
    EXPECT_TRUE(isUrlAttribute(&doc->attributeDictionary, name)) << name;
    EXPECT_FALSE(isScriptAttribute(&doc->attributeDictionary, name)) << name;
  }
  for (const char* name : {"action", "style", "HREF", "unknown"}) {
    EXPECT_FALSE(isUrlAttribute(&doc->attributeDictionary, name)) << name;
  }
  EXPECT_FALSE(isUrlAttribute(&doc->attributeDictionary, nullptr));
  for (const char* name : {"onclick", "onafterupdate", "onunload", "onrowenter"}) {
    EXPECT_TRUE(isScriptAttribute(&doc->attributeDictionary, name)) << name;
  }
  for (const char* name : {"language", "event", "script", "ONCLICK"}) {
    EXPECT_FALSE(isScriptAttribute(&doc->attributeDictionary, name)) << name;
  }

  NodeAttribute attribute;
  EXPECT_FALSE(isBoolAttribute(&attribute));
  EXPECT_FALSE(isEventAttribute(&attribute));
  EXPECT_FALSE(isBoolAttribute(nullptr));
  EXPECT_FALSE(isEventAttribute(nullptr));
  struct Case {
    const char* name;
    bool isBool, isEvent;
  };
  const Case kCases[] = {
      {"checked", true, false},  {"selected", true, false}, {"compact", true, false},
      {"onblur", false, true},   {"onselect", false, true}, {"onafterupdate", false, true},
      {"onunload", false, true}, {"object", false, false},  {"profile", false, false},
      {"value", false, false},
  };
  for (const Case& c : kCases) {
    attribute.attrDef = lookupAttribute(&doc->attributeDictionary, c.name);
    EXPECT_EQ(isBoolAttribute(&attribute), c.isBool) << c.name;
    EXPECT_EQ(isEventAttribute(&attribute), c.isEvent) << c.name;
  }
}

// Both sides are lowered, the name when it is stored and the query when it is looked up, so Top is
// found as TOP. The match still covers the whole name: "to" does not find "top".
TEST_F(AttributeDictionaryTest, AnchorsAreKeptInLowerCase) {
  EXPECT_EQ(findAnchor(&doc->attributeDictionary, "top"), nullptr);
  addAnchor(&doc->attributeDictionary, "Top", &a);
  const Anchor* found = findAnchor(&doc->attributeDictionary, "TOP");
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->node, &a);
  EXPECT_EQ(found->name, "top");
  EXPECT_EQ(findAnchor(&doc->attributeDictionary, "to"), nullptr);
  EXPECT_EQ(findAnchor(&doc->attributeDictionary, nullptr), nullptr);
}

// The anchors start as x of a, y of a, x of b. The first removal leaves y of a and x of b, so x
// now leads to b; the second leaves x of b alone. Removing takes one anchor per call, so a node
// with several needs several calls.
TEST_F(AttributeDictionaryTest, FindGivesTheFirstAnchorAndRemoveTheNodesFirst) {
  addAnchor(&doc->attributeDictionary, "x", &a);
  addAnchor(&doc->attributeDictionary, "y", &a);
  addAnchor(&doc->attributeDictionary, "x", &b);
  EXPECT_EQ(findAnchor(&doc->attributeDictionary, "x")->node, &a);

  removeAnchor(&doc->attributeDictionary, &a);  // takes a's first entry, "x"
  EXPECT_EQ(findAnchor(&doc->attributeDictionary, "x")->node, &b);
  EXPECT_EQ(findAnchor(&doc->attributeDictionary, "y")->node, &a);

  removeAnchor(&doc->attributeDictionary, &a);
  EXPECT_EQ(findAnchor(&doc->attributeDictionary, "y"), nullptr);
  removeAnchor(&doc->attributeDictionary, &a);  // nothing left of a: no change
  EXPECT_EQ(findAnchor(&doc->attributeDictionary, "x")->node, &b);

  removeAnchor(&doc->attributeDictionary, &b);
  EXPECT_EQ(findAnchor(&doc->attributeDictionary, "x"), nullptr);
  EXPECT_TRUE(doc->attributeDictionary.anchors.empty());
}

// Interleaved additions and removals, checked after every step against a
// plain list in definition order: the first anchor of a name is found, and a
// removal takes the node's first anchor whatever its name and wherever it
// stands in its name's chain.
TEST_F(AttributeDictionaryTest, AnchorsFollowAListInDefinitionOrder) {
  Node nodes[3]{};
  struct Step {
    int node;
    const char* name;  // null: remove the node's first anchor
  };
  // Step 5 takes node 1's x from between those of nodes 0 and 2. Step 7 takes the x of node 0 at
  // the head, so x then leads to node 2. Steps 9 and 13 ask for a node that has nothing left. Step
  // 10 defines x for node 0 again, which ranks behind node 2's x until step 11 removes that one.
  // Steps 15 and 17 empty the list.
  const Step kSteps[] = {
      {0, "x"},     {1, "x"},     {2, "X"},     {1, "y"},     {0, "y"}, {1, nullptr},
      {2, "y"},     {0, nullptr}, {1, nullptr}, {1, nullptr}, {0, "x"}, {2, nullptr},
      {2, nullptr}, {2, nullptr}, {0, nullptr}, {0, nullptr}, {1, "z"}, {1, nullptr},
  };
  // Pairs stay in the order they were added, and erase keeps the order of the rest, so the first
  // hit of a search is the earliest definition.
  std::vector<std::pair<Node*, std::string>> model;
  for (std::size_t step = 0; step < std::size(kSteps); ++step) {
    Node* node = &nodes[kSteps[step].node];
    if (kSteps[step].name) {
      addAnchor(&doc->attributeDictionary, kSteps[step].name, node);
      std::string lower = kSteps[step].name;
      // The cast is needed because tolower is undefined for negative values other than EOF, which
      // a plain char can hold.
      for (char& c : lower) c = char(std::tolower(static_cast<unsigned char>(c)));
      model.emplace_back(node, lower);
    } else {
      removeAnchor(&doc->attributeDictionary, node);
      const auto it = std::ranges::find(model, node, &std::pair<Node*, std::string>::first);
      if (it != model.end()) model.erase(it);
    }
    // The size catches a removal that took too much or nothing even where no name's first anchor
    // changes.
    EXPECT_EQ(doc->attributeDictionary.anchors.size(), model.size()) << "step " << step;
    for (const char* name : {"x", "y", "z"}) {
      const auto first = std::ranges::find(model, name, &std::pair<Node*, std::string>::second);
      const Anchor* found = findAnchor(&doc->attributeDictionary, name);
      EXPECT_EQ(found ? found->node : nullptr, first == model.end() ? nullptr : first->first)
          << "step " << step << ", " << name;
    }
  }
}

// Removals asked of many nodes without anchors, among many with them
// (enough for the dictionary's node filter to be rebuilt several times),
// take nothing; each node with anchors still loses exactly its own.
TEST_F(AttributeDictionaryTest, RemovingFromNodesWithoutAnchorsTakesNothing) {
  // Sized once and never grown, since the anchors keep the addresses of the nodes.
  std::vector<Node> nodes(40000);
  auto name = [](std::size_t i) { return std::to_string(i).append("n"); };
  for (int round = 0; round < 2; ++round) {
    for (std::size_t i = 0; i < nodes.size(); i += 2)
      addAnchor(&doc->attributeDictionary, name(i).c_str(), &nodes[i]);
    for (std::size_t i = 1; i < nodes.size(); i += 2)
      removeAnchor(&doc->attributeDictionary, &nodes[i]);
    ASSERT_EQ(doc->attributeDictionary.anchors.size(), nodes.size() / 2);
    for (std::size_t i = 0; i < nodes.size(); i += 2) {
      const Anchor* found = findAnchor(&doc->attributeDictionary, name(i).c_str());
      ASSERT_NE(found, nullptr) << name(i);
      EXPECT_EQ(found->node, &nodes[i]);
    }
    for (std::size_t i = 0; i < nodes.size(); i += 2)
      removeAnchor(&doc->attributeDictionary, &nodes[i]);
    EXPECT_TRUE(doc->attributeDictionary.anchors.empty());
    // The next document starts with no anchors and the same nodes again.
    addAnchor(&doc->attributeDictionary, "left", &nodes[0]);
    // Round two depends on this: were the anchor "left" still stored, the count there would be
    // 20001 instead of 20000.
    freeAnchors(&doc->attributeDictionary);
  }
}

// The dictionary stays usable after the release: x defined anew leads to b and not to the old a.
TEST_F(AttributeDictionaryTest, FreeAnchorsForgetsThemAll) {
  addAnchor(&doc->attributeDictionary, "x", &a);
  addAnchor(&doc->attributeDictionary, "y", &b);
  freeAnchors(&doc->attributeDictionary);
  EXPECT_EQ(findAnchor(&doc->attributeDictionary, "x"), nullptr);
  EXPECT_EQ(findAnchor(&doc->attributeDictionary, "y"), nullptr);
  addAnchor(&doc->attributeDictionary, "x", &b);
  EXPECT_EQ(findAnchor(&doc->attributeDictionary, "x")->node, &b);
}

// The mask is intersected with the given versions plus the proprietary bits. From 0xffff, 0x7fc
// leaves 0x7fc and those bits; 0x7fc and 0x1800 share nothing, so the second call leaves the
// proprietary bits alone, and 0 cannot remove them either. Bits once lost do not come back.
TEST_F(AttributeDictionaryTest, ConstrainVersionsKeepsTheProprietaryBits) {
  doc->lexer->versions = 0xffff;
  constrainVersions(doc->lexer.get(), 0x7fc);
  EXPECT_EQ(doc->lexer->versions, 0x7fcu | VersionBit::Proprietary);
  constrainVersions(doc->lexer.get(), 0x1800);
  EXPECT_EQ(doc->lexer->versions, VersionMask(VersionBit::Proprietary));
  constrainVersions(doc->lexer.get(), 0);
  EXPECT_EQ(doc->lexer->versions, VersionMask(VersionBit::Proprietary));

  constrainVersions(nullptr, 0);  // without a lexer there is nothing to narrow
}

TEST(AttributeColors, NamesAndHexValues) {
  struct Case {
    const char* name;
    const char* hex;
  };
  const Case kPairs[] = {
      {"black", "#000000"},  {"green", "#008000"}, {"silver", "#C0C0C0"},  {"lime", "#00FF00"},
      {"gray", "#808080"},   {"olive", "#808000"}, {"white", "#FFFFFF"},   {"yellow", "#FFFF00"},
      {"maroon", "#800000"}, {"navy", "#000080"},  {"red", "#FF0000"},     {"blue", "#0000FF"},
      {"purple", "#800080"}, {"teal", "#008080"},  {"fuchsia", "#FF00FF"}, {"aqua", "#00FFFF"},
  };
  for (const Case& pair : kPairs) {
    EXPECT_STREQ(colorNameToHex(pair.name), pair.hex);
    EXPECT_STREQ(colorHexToName(pair.hex), pair.name);
  }
  EXPECT_STREQ(colorNameToHex("ReD"), "#FF0000");
  EXPECT_STREQ(colorHexToName("#c0c0c0"), "silver");
  // Each miss is tried in both directions; #123456 is well formed but has no name, and FF0000
  // lacks the leading sign.
  for (const char* miss : {"grey", "#FF000", "FF0000", "", "#123456"}) {
    EXPECT_EQ(colorNameToHex(miss), nullptr) << miss;
    EXPECT_EQ(colorHexToName(miss), nullptr) << miss;
  }
  EXPECT_EQ(colorNameToHex(nullptr), nullptr);
  EXPECT_EQ(colorHexToName(nullptr), nullptr);
}

// Takes the digits without the leading sign that colorHexToName needs. Length and content both
// count: ff00000 has seven digits, and 0x1234 has six characters but x is no hex digit.
TEST(AttributeColors, HexColorIsExactlySixHexDigits) {
  for (const char* text : {"000000", "ff00FF", "AbCdEf", "123456"}) {
    EXPECT_TRUE(isHexColor(text)) << text;
  }
  for (const char* text : {"", "ff00", "ff00000", "#ff0000", "gg0000", "ff 000", "0x1234"}) {
    EXPECT_FALSE(isHexColor(text)) << text;
  }
}

}  // namespace
}  // namespace quarv
