/*
 * Checks the entity table in both directions, from name to entry with lookupEntity and from code
 * point to name with entityNameForCode. Samples and exact masks fix the contents, and loops over
 * the whole table show that each entry is found by its name and yields that name again from its
 * code. Names are matched exactly, without the ampersand or the semicolon, while the way back also
 * depends on a version mask.
 */
#include "dictionaries/entity_table.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <string_view>

#include "dictionaries/versions.h"

namespace quarv {
namespace {

struct EntitySample {
  const char* name;
  uint32_t code;
};

// Code points of the three entity sets, spread over every block of the table.
constexpr EntitySample kSamples[] = {
    {"quot", 34},      {"amp", 38},       {"apos", 39},     {"lt", 60},       {"gt", 62},
    {"nbsp", 160},     {"shy", 173},      {"iquest", 191},  {"Agrave", 192},  {"ETH", 208},
    {"times", 215},    {"Oslash", 216},   {"szlig", 223},   {"agrave", 224},  {"eth", 240},
    {"divide", 247},   {"yuml", 255},     {"fnof", 402},    {"Alpha", 913},   {"Rho", 929},
    {"Sigma", 931},    {"Omega", 937},    {"alpha", 945},   {"sigmaf", 962},  {"omega", 969},
    {"thetasym", 977}, {"upsih", 978},    {"piv", 982},     {"bull", 8226},   {"hellip", 8230},
    {"oline", 8254},   {"frasl", 8260},   {"image", 8465},  {"weierp", 8472}, {"real", 8476},
    {"trade", 8482},   {"alefsym", 8501}, {"crarr", 8629},  {"lArr", 8656},   {"hArr", 8660},
    {"forall", 8704},  {"empty", 8709},   {"ni", 8715},     {"minus", 8722},  {"lowast", 8727},
    {"there4", 8756},  {"cong", 8773},    {"asymp", 8776},  {"nsub", 8836},   {"sdot", 8901},
    {"lceil", 8968},   {"rfloor", 8971},  {"lang", 9001},   {"rang", 9002},   {"loz", 9674},
    {"spades", 9824},  {"clubs", 9827},   {"hearts", 9829}, {"diams", 9830},  {"OElig", 338},
    {"Scaron", 352},   {"Yuml", 376},     {"circ", 710},    {"tilde", 732},   {"ensp", 8194},
    {"thinsp", 8201},  {"zwnj", 8204},    {"rlm", 8207},    {"ndash", 8211},  {"sbquo", 8218},
    {"bdquo", 8222},   {"Dagger", 8225},  {"permil", 8240}, {"rsaquo", 8250}, {"euro", 8364},
};

TEST(EntityTable, SamplesHaveTheirCodePoints) {
  for (const EntitySample& sample : kSamples) {
    const EntityDef* entity = lookupEntity(sample.name);
    ASSERT_NE(entity, nullptr) << sample.name;
    EXPECT_STREQ(entity->name, sample.name);
    EXPECT_EQ(entity->code, sample.code) << sample.name;
  }
}

// Comparing addresses shows that the lookup returns the table's own entry; a name used twice would
// fail for one of its two entries.
TEST(EntityTable, EveryEntryIsFoundByItsNameAndNamesAreUnique) {
  std::set<std::string_view> names;
  for (const EntityDef& entity : entityTable()) {
    EXPECT_EQ(lookupEntity(entity.name), &entity) << entity.name;
    EXPECT_TRUE(names.insert(entity.name).second) << entity.name;
  }
  EXPECT_EQ(names.size(), kEntityCount);
}

// The table is ordered by entity set: the markup characters, the Latin-1
// block in code order, then the symbols and the special characters.
TEST(EntityTable, BlocksKeepTheirOrderAndVersions) {
  const auto table = entityTable();
  ASSERT_EQ(table.size(), 253u);
  // The blocks have 5, 96, 124 and 28 entries, 253 together, so their first indices are 0, 5, 101
  // and 225. In the first block apos lacks the two lowest bits, 0x31ffc against 0x31fff.
  for (std::size_t i = 0; i < 5; ++i) {
    const VersionMask expected = std::string_view(table[i].name) == "apos" ? 0x31ffc : 0x31fff;
    EXPECT_EQ(table[i].versions, expected) << table[i].name;
  }
  for (std::size_t i = 5; i < 101; ++i) {
    // Index 5 is code 160 and index 100 is 255, with no gap, so an entry inserted here would shift
    // every later one.
    EXPECT_EQ(table[i].code, 160 + (i - 5)) << table[i].name;
    EXPECT_EQ(table[i].versions, VersionMask(VersionBit::AllHtmlVersions | VersionBit::Html5))
        << table[i].name;
  }
  EXPECT_STREQ(table[101].name, "fnof");
  EXPECT_STREQ(table[224].name, "diams");
  EXPECT_STREQ(table[225].name, "OElig");
  EXPECT_STREQ(table[252].name, "euro");
  for (std::size_t i = 101; i < table.size(); ++i) {
    EXPECT_EQ(table[i].versions, VersionMask(VersionBit::Html40AndLater | VersionBit::Html5))
        << table[i].name;
  }
}

TEST(EntityTable, LookupIsExactAndCaseSensitive) {
  EXPECT_NE(lookupEntity("Agrave"), lookupEntity("agrave"));
  const char* const kMisses[] = {"AMP",  "Amp", "am",   "ampx", "amp;",  "&amp",
                                 " amp", "",    "zzzz", "AAAA", "euro\n"};
  for (const char* name : kMisses) EXPECT_EQ(lookupEntity(name), nullptr) << name;
  // The cast makes this a null C string and not a view; the call after it passes a view that has
  // no data.
  EXPECT_EQ(lookupEntity(static_cast<const char*>(nullptr)), nullptr);
  EXPECT_EQ(lookupEntity(std::string_view()), nullptr);
  // A view into a longer text: only the viewed characters count.
  const std::string_view text = "amp;more";
  // No terminator follows the three characters, so a lookup that read on to one would see amp;more
  // and miss.
  EXPECT_EQ(lookupEntity(text.substr(0, 3)), lookupEntity("amp"));
}

TEST(EntityTable, VersionsOfSampleEntities) {
  EXPECT_EQ(lookupEntity("nbsp")->versions & VersionBit::AllHtmlVersions,
            VersionMask(VersionBit::AllHtmlVersions));
  EXPECT_EQ(lookupEntity("euro")->versions & (VersionBit::Html20 | VersionBit::Html32), 0u);
  EXPECT_NE(lookupEntity("amp")->versions & VersionBit::XmlOnly, 0u);
  EXPECT_NE(lookupEntity("apos")->versions & VersionBit::XmlOnly, 0u);
  EXPECT_EQ(lookupEntity("apos")->versions & (VersionBit::Html20 | VersionBit::Html32), 0u);
}

struct NameForCodeCase {
  uint32_t code;
  VersionMask versions;
  const char* expected;  // null: no name
};

// A name is returned when the entity with that code shares a version with the mask. Code 39 gives
// apos for XmlOnly but null for Html32, which apos lacks, and 8364 gives euro for Html40Strict but
// null for Html32.
constexpr NameForCodeCase kNameForCodeCases[] = {
    {39, VersionBit::Html401Transitional, "apos"},
    {39, VersionBit::Html32, nullptr},
    {39, VersionBit::XmlOnly, "apos"},
    {8364, VersionBit::Html32, nullptr},
    {8364, VersionBit::Html40Strict, "euro"},
    {160, VersionBit::Html20, "nbsp"},
    {38, VersionBit::Html20, "amp"},
    {255, VersionBit::XhtmlBasic, "yuml"},
    {9830, VersionBit::Xhtml11, "diams"},
    {9830, VersionBit::Proprietary, nullptr},
    {65, VersionBit::AllHtmlVersions, nullptr},  // plain letters have no entity
    {0, VersionBit::AllHtmlVersions, nullptr},
    {930, VersionBit::AllHtmlVersions, nullptr},  // the gap between Rho and Sigma
    {0x10ffff, VersionBit::AllHtmlVersions, nullptr},
};

TEST(EntityTable, NameForCode) {
  for (const NameForCodeCase& c : kNameForCodeCases) {
    const char* name = entityNameForCode(c.code, c.versions);
    if (c.expected) {
      EXPECT_STREQ(name, c.expected) << c.code;
    } else {
      // The name is streamed into the message just when the check fails, and then it is not null.
      EXPECT_EQ(name, nullptr) << c.code << " gave " << name;
    }
  }
}

// With the entry's own mask its name must come back, so two entries with the same code and
// overlapping versions could not both pass. The complement shares no bit with the entry, so the
// same code then gives null.
TEST(EntityTable, NameForCodeInvertsLookupForEveryEntry) {
  for (const EntityDef& entity : entityTable()) {
    EXPECT_STREQ(entityNameForCode(entity.code, entity.versions), entity.name);
    EXPECT_EQ(entityNameForCode(entity.code, ~entity.versions), nullptr) << entity.name;
  }
}

}  // namespace
}  // namespace quarv
