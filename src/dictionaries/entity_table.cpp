// The entity rows and the two indexes, by name and by code, that make both
// lookups a binary search. The indexes are sorted at compile time, so the
// table itself keeps the order in which the printer prefers names.
#include "dictionaries/entity_table.h"

#include <algorithm>
#include <array>

namespace quarv {

namespace {

// Every name is an HTML5 name as well: each row carries the Html5 bit.
// "lang" and "rang" carry the angle brackets that browsers show for them,
// U+27E8 and U+27E9, not the older U+2329 and U+232A.
constexpr EntityDef kEntities[] = {
    {"quot", 0x31fff, 34},     {"amp", 0x31fff, 38},       {"apos", 0x31ffc, 39},
    {"lt", 0x31fff, 60},       {"gt", 0x31fff, 62},        {"nbsp", 0x21fff, 160},
    {"iexcl", 0x21fff, 161},   {"cent", 0x21fff, 162},     {"pound", 0x21fff, 163},
    {"curren", 0x21fff, 164},  {"yen", 0x21fff, 165},      {"brvbar", 0x21fff, 166},
    {"sect", 0x21fff, 167},    {"uml", 0x21fff, 168},      {"copy", 0x21fff, 169},
    {"ordf", 0x21fff, 170},    {"laquo", 0x21fff, 171},    {"not", 0x21fff, 172},
    {"shy", 0x21fff, 173},     {"reg", 0x21fff, 174},      {"macr", 0x21fff, 175},
    {"deg", 0x21fff, 176},     {"plusmn", 0x21fff, 177},   {"sup2", 0x21fff, 178},
    {"sup3", 0x21fff, 179},    {"acute", 0x21fff, 180},    {"micro", 0x21fff, 181},
    {"para", 0x21fff, 182},    {"middot", 0x21fff, 183},   {"cedil", 0x21fff, 184},
    {"sup1", 0x21fff, 185},    {"ordm", 0x21fff, 186},     {"raquo", 0x21fff, 187},
    {"frac14", 0x21fff, 188},  {"frac12", 0x21fff, 189},   {"frac34", 0x21fff, 190},
    {"iquest", 0x21fff, 191},  {"Agrave", 0x21fff, 192},   {"Aacute", 0x21fff, 193},
    {"Acirc", 0x21fff, 194},   {"Atilde", 0x21fff, 195},   {"Auml", 0x21fff, 196},
    {"Aring", 0x21fff, 197},   {"AElig", 0x21fff, 198},    {"Ccedil", 0x21fff, 199},
    {"Egrave", 0x21fff, 200},  {"Eacute", 0x21fff, 201},   {"Ecirc", 0x21fff, 202},
    {"Euml", 0x21fff, 203},    {"Igrave", 0x21fff, 204},   {"Iacute", 0x21fff, 205},
    {"Icirc", 0x21fff, 206},   {"Iuml", 0x21fff, 207},     {"ETH", 0x21fff, 208},
    {"Ntilde", 0x21fff, 209},  {"Ograve", 0x21fff, 210},   {"Oacute", 0x21fff, 211},
    {"Ocirc", 0x21fff, 212},   {"Otilde", 0x21fff, 213},   {"Ouml", 0x21fff, 214},
    {"times", 0x21fff, 215},   {"Oslash", 0x21fff, 216},   {"Ugrave", 0x21fff, 217},
    {"Uacute", 0x21fff, 218},  {"Ucirc", 0x21fff, 219},    {"Uuml", 0x21fff, 220},
    {"Yacute", 0x21fff, 221},  {"THORN", 0x21fff, 222},    {"szlig", 0x21fff, 223},
    {"agrave", 0x21fff, 224},  {"aacute", 0x21fff, 225},   {"acirc", 0x21fff, 226},
    {"atilde", 0x21fff, 227},  {"auml", 0x21fff, 228},     {"aring", 0x21fff, 229},
    {"aelig", 0x21fff, 230},   {"ccedil", 0x21fff, 231},   {"egrave", 0x21fff, 232},
    {"eacute", 0x21fff, 233},  {"ecirc", 0x21fff, 234},    {"euml", 0x21fff, 235},
    {"igrave", 0x21fff, 236},  {"iacute", 0x21fff, 237},   {"icirc", 0x21fff, 238},
    {"iuml", 0x21fff, 239},    {"eth", 0x21fff, 240},      {"ntilde", 0x21fff, 241},
    {"ograve", 0x21fff, 242},  {"oacute", 0x21fff, 243},   {"ocirc", 0x21fff, 244},
    {"otilde", 0x21fff, 245},  {"ouml", 0x21fff, 246},     {"divide", 0x21fff, 247},
    {"oslash", 0x21fff, 248},  {"ugrave", 0x21fff, 249},   {"uacute", 0x21fff, 250},
    {"ucirc", 0x21fff, 251},   {"uuml", 0x21fff, 252},     {"yacute", 0x21fff, 253},
    {"thorn", 0x21fff, 254},   {"yuml", 0x21fff, 255},     {"fnof", 0x21ffc, 402},
    {"Alpha", 0x21ffc, 913},   {"Beta", 0x21ffc, 914},     {"Gamma", 0x21ffc, 915},
    {"Delta", 0x21ffc, 916},   {"Epsilon", 0x21ffc, 917},  {"Zeta", 0x21ffc, 918},
    {"Eta", 0x21ffc, 919},     {"Theta", 0x21ffc, 920},    {"Iota", 0x21ffc, 921},
    {"Kappa", 0x21ffc, 922},   {"Lambda", 0x21ffc, 923},   {"Mu", 0x21ffc, 924},
    {"Nu", 0x21ffc, 925},      {"Xi", 0x21ffc, 926},       {"Omicron", 0x21ffc, 927},
    {"Pi", 0x21ffc, 928},      {"Rho", 0x21ffc, 929},      {"Sigma", 0x21ffc, 931},
    {"Tau", 0x21ffc, 932},     {"Upsilon", 0x21ffc, 933},  {"Phi", 0x21ffc, 934},
    {"Chi", 0x21ffc, 935},     {"Psi", 0x21ffc, 936},      {"Omega", 0x21ffc, 937},
    {"alpha", 0x21ffc, 945},   {"beta", 0x21ffc, 946},     {"gamma", 0x21ffc, 947},
    {"delta", 0x21ffc, 948},   {"epsilon", 0x21ffc, 949},  {"zeta", 0x21ffc, 950},
    {"eta", 0x21ffc, 951},     {"theta", 0x21ffc, 952},    {"iota", 0x21ffc, 953},
    {"kappa", 0x21ffc, 954},   {"lambda", 0x21ffc, 955},   {"mu", 0x21ffc, 956},
    {"nu", 0x21ffc, 957},      {"xi", 0x21ffc, 958},       {"omicron", 0x21ffc, 959},
    {"pi", 0x21ffc, 960},      {"rho", 0x21ffc, 961},      {"sigmaf", 0x21ffc, 962},
    {"sigma", 0x21ffc, 963},   {"tau", 0x21ffc, 964},      {"upsilon", 0x21ffc, 965},
    {"phi", 0x21ffc, 966},     {"chi", 0x21ffc, 967},      {"psi", 0x21ffc, 968},
    {"omega", 0x21ffc, 969},   {"thetasym", 0x21ffc, 977}, {"upsih", 0x21ffc, 978},
    {"piv", 0x21ffc, 982},     {"bull", 0x21ffc, 8226},    {"hellip", 0x21ffc, 8230},
    {"prime", 0x21ffc, 8242},  {"Prime", 0x21ffc, 8243},   {"oline", 0x21ffc, 8254},
    {"frasl", 0x21ffc, 8260},  {"weierp", 0x21ffc, 8472},  {"image", 0x21ffc, 8465},
    {"real", 0x21ffc, 8476},   {"trade", 0x21ffc, 8482},   {"alefsym", 0x21ffc, 8501},
    {"larr", 0x21ffc, 8592},   {"uarr", 0x21ffc, 8593},    {"rarr", 0x21ffc, 8594},
    {"darr", 0x21ffc, 8595},   {"harr", 0x21ffc, 8596},    {"crarr", 0x21ffc, 8629},
    {"lArr", 0x21ffc, 8656},   {"uArr", 0x21ffc, 8657},    {"rArr", 0x21ffc, 8658},
    {"dArr", 0x21ffc, 8659},   {"hArr", 0x21ffc, 8660},    {"forall", 0x21ffc, 8704},
    {"part", 0x21ffc, 8706},   {"exist", 0x21ffc, 8707},   {"empty", 0x21ffc, 8709},
    {"nabla", 0x21ffc, 8711},  {"isin", 0x21ffc, 8712},    {"notin", 0x21ffc, 8713},
    {"ni", 0x21ffc, 8715},     {"prod", 0x21ffc, 8719},    {"sum", 0x21ffc, 8721},
    {"minus", 0x21ffc, 8722},  {"lowast", 0x21ffc, 8727},  {"radic", 0x21ffc, 8730},
    {"prop", 0x21ffc, 8733},   {"infin", 0x21ffc, 8734},   {"ang", 0x21ffc, 8736},
    {"and", 0x21ffc, 8743},    {"or", 0x21ffc, 8744},      {"cap", 0x21ffc, 8745},
    {"cup", 0x21ffc, 8746},    {"int", 0x21ffc, 8747},     {"there4", 0x21ffc, 8756},
    {"sim", 0x21ffc, 8764},    {"cong", 0x21ffc, 8773},    {"asymp", 0x21ffc, 8776},
    {"ne", 0x21ffc, 8800},     {"equiv", 0x21ffc, 8801},   {"le", 0x21ffc, 8804},
    {"ge", 0x21ffc, 8805},     {"sub", 0x21ffc, 8834},     {"sup", 0x21ffc, 8835},
    {"nsub", 0x21ffc, 8836},   {"sube", 0x21ffc, 8838},    {"supe", 0x21ffc, 8839},
    {"oplus", 0x21ffc, 8853},  {"otimes", 0x21ffc, 8855},  {"perp", 0x21ffc, 8869},
    {"sdot", 0x21ffc, 8901},   {"lceil", 0x21ffc, 8968},   {"rceil", 0x21ffc, 8969},
    {"lfloor", 0x21ffc, 8970}, {"rfloor", 0x21ffc, 8971},  {"lang", 0x21ffc, 10216},
    {"rang", 0x21ffc, 10217},  {"loz", 0x21ffc, 9674},     {"spades", 0x21ffc, 9824},
    {"clubs", 0x21ffc, 9827},  {"hearts", 0x21ffc, 9829},  {"diams", 0x21ffc, 9830},
    {"OElig", 0x21ffc, 338},   {"oelig", 0x21ffc, 339},    {"Scaron", 0x21ffc, 352},
    {"scaron", 0x21ffc, 353},  {"Yuml", 0x21ffc, 376},     {"circ", 0x21ffc, 710},
    {"tilde", 0x21ffc, 732},   {"ensp", 0x21ffc, 8194},    {"emsp", 0x21ffc, 8195},
    {"thinsp", 0x21ffc, 8201}, {"zwnj", 0x21ffc, 8204},    {"zwj", 0x21ffc, 8205},
    {"lrm", 0x21ffc, 8206},    {"rlm", 0x21ffc, 8207},     {"ndash", 0x21ffc, 8211},
    {"mdash", 0x21ffc, 8212},  {"lsquo", 0x21ffc, 8216},   {"rsquo", 0x21ffc, 8217},
    {"sbquo", 0x21ffc, 8218},  {"ldquo", 0x21ffc, 8220},   {"rdquo", 0x21ffc, 8221},
    {"bdquo", 0x21ffc, 8222},  {"dagger", 0x21ffc, 8224},  {"Dagger", 0x21ffc, 8225},
    {"permil", 0x21ffc, 8240}, {"lsaquo", 0x21ffc, 8249},  {"rsaquo", 0x21ffc, 8250},
    {"euro", 0x21ffc, 8364},
};

// The count sizes every index below. If it were smaller than the table, the last rows would be
// left out of both lookups without any other sign.
static_assert(std::size(kEntities) == kEntityCount);

using EntityIndex = std::array<uint8_t, kEntityCount>;

// The starting point for both sorts: slot i holds row number i. Sorting then moves one-byte row
// numbers, while the rows stay where they are.
constexpr EntityIndex identityIndex() {
  EntityIndex index{};
  // A row number must fit in uint8_t, so the table can hold at most 256 rows. Row 256 would wrap
  // to 0 and list the first row twice, which the uniqueness assertion below would reject. A larger
  // table needs a wider index type.
  for (std::size_t i = 0; i < index.size(); ++i) index[i] = uint8_t(i);
  return index;
}

// Returning a string_view makes the sort compare characters; comparing the const char* members
// would compare addresses.
constexpr std::string_view nameOf(uint8_t i) {
  return kEntities[i].name;
}
// Serves as the sort key of kByCode and as the search key in entityNameForCode; the two must agree
// for the binary search to work.
constexpr uint32_t codeOf(uint8_t i) {
  return kEntities[i].code;
}

// Row numbers in name order: kByName[0] is 43, the row of "AElig".
constexpr EntityIndex kByName = [] {
  EntityIndex index = identityIndex();
  // The comparison is by character code, so case counts and capitals come first: "Prime" and
  // "prime" are different keys, and "AElig" precedes "Aacute" because E sorts before a.
  std::ranges::sort(index, {}, nameOf);
  return index;
}();

// Among entries of equal code the first in table order comes first.
constexpr EntityIndex kByCode = [] {
  EntityIndex index = identityIndex();
  // std::ranges::sort is not stable, so the row number is compared explicitly to settle ties. By
  // code, "OElig" (338) moves from near the end of the table to just after "yuml" (255).
  std::ranges::sort(index, [](uint8_t a, uint8_t b) {
    return codeOf(a) != codeOf(b) ? codeOf(a) < codeOf(b) : a < b;
  });
  return index;
}();

// Equal names would be neighbours after the sort, so comparing neighbours is enough. With a
// duplicate, lookupEntity could reach only one of the two rows.
static_assert(std::ranges::adjacent_find(kByName, {}, nameOf) == kByName.end(),
              "entity names are unique");

// The names in kByName's order with their lengths, so that the search does
// not measure each name it compares with.
constexpr std::array<std::string_view, kEntityCount> kSortedNames = [] {
  std::array<std::string_view, kEntityCount> names{};
  // Slot i here and slot i of kByName describe the same row; lookupEntity depends on this to get
  // from a found name back to its entry.
  for (std::size_t i = 0; i < names.size(); ++i) names[i] = nameOf(kByName[i]);
  return names;
}();

}  // namespace

// Rows come in table order, not sorted by name or code. The span views static storage and stays
// valid for the whole run.
std::span<const EntityDef> entityTable() {
  return kEntities;
}

// Takes the bare name with exact case, without the ampersand or semicolon: "amp" is found, "&amp;"
// is not. The result points into the static table, so the caller must not free it.
const EntityDef* lookupEntity(std::string_view name) {
  if (name.empty()) return nullptr;
  // Finds the first name not less than the one sought, which need not be equal to it.
  const auto* it = std::ranges::lower_bound(kSortedNames, name);
  // The end test must come first, as "zzz" sorts after every name and leaves nothing to
  // dereference. The equality test rejects near misses: "nbs" lands on "nbsp" and gives null.
  if (it == kSortedNames.end() || *it != name) return nullptr;
  // The position in the sorted names becomes a row number through kByName: "AElig" is at position
  // 0, kByName[0] is 43, and row 43 is the entry with code 198.
  return &kEntities[kByName[std::size_t(it - kSortedNames.begin())]];
}

// Building a string_view from a null pointer is undefined, so null is answered here. String
// literals also choose this overload.
const EntityDef* lookupEntity(const char* name) {
  return name ? lookupEntity(std::string_view(name)) : nullptr;
}

// Gives a name only if it is defined in at least one of the requested versions; the caller has to
// handle null for both an unnamed code and a name outside those versions. An empty version mask
// therefore gives null for every code.
const char* entityNameForCode(uint32_t code, VersionMask versions) {
  // With equal codes, lower_bound stops at the first, which kByCode's tie rule makes the earliest
  // row in the table; only that row is considered.
  const auto* it = std::ranges::lower_bound(kByCode, code, {}, codeOf);
  // A gap in the codes lands on the next higher one: 930 reaches "Sigma" (931) and 9001 reaches
  // "loz" (9674), so both give null.
  if (it == kByCode.end() || codeOf(*it) != code) return nullptr;
  const EntityDef& entity = kEntities[*it];
  // One shared bit is enough. For mask 0x3, code 34 gives "quot" (0x31fff), but code 39 gives
  // null, since 0x31ffc has neither of the two lowest bits.
  return (entity.versions & versions) ? entity.name : nullptr;
}

}  // namespace quarv
