/*
 * Maps version masks to document type names and identifiers and back by scanning one constant
 * table. Lookups by version need an exact mask, while bestCompatibleVersion tests bits and picks
 * by score, so only it accepts a mask of several versions. The strings returned are literals that
 * live as long as the program and must not be freed or changed.
 */
#include "lexer/doctype_table.h"

#include <iterator>

#include "base/string_helpers.h"

namespace quarv {
namespace {

// clang-format off
constexpr DocTypeEntry kDocTypes[] = {
    {2, VersionBit::Html20, "HTML 2.0", "-//IETF//DTD HTML 2.0//EN", nullptr},
    {2, VersionBit::Html20, "HTML 2.0", "-//IETF//DTD HTML//EN", nullptr},
    {2, VersionBit::Html20, "HTML 2.0", "-//W3C//DTD HTML 2.0//EN", nullptr},
    {1, VersionBit::Html32, "HTML 3.2", "-//W3C//DTD HTML 3.2//EN", nullptr},
    {1, VersionBit::Html32, "HTML 3.2", "-//W3C//DTD HTML 3.2 Final//EN", nullptr},
    {1, VersionBit::Html32, "HTML 3.2", "-//W3C//DTD HTML 3.2 Draft//EN", nullptr},
    {6, VersionBit::Html40Strict, "HTML 4.0 Strict", "-//W3C//DTD HTML 4.0//EN",
     "http://www.w3.org/TR/REC-html40/strict.dtd"},
    {8, VersionBit::Html40Transitional, "HTML 4.0 Transitional", "-//W3C//DTD HTML 4.0 Transitional//EN",
     "http://www.w3.org/TR/REC-html40/loose.dtd"},
    {7, VersionBit::Html40Frameset, "HTML 4.0 Frameset", "-//W3C//DTD HTML 4.0 Frameset//EN",
     "http://www.w3.org/TR/REC-html40/frameset.dtd"},
    {3, VersionBit::Html401Strict, "HTML 4.01 Strict", "-//W3C//DTD HTML 4.01//EN",
     "http://www.w3.org/TR/html4/strict.dtd"},
    {5, VersionBit::Html401Transitional, "HTML 4.01 Transitional", "-//W3C//DTD HTML 4.01 Transitional//EN",
     "http://www.w3.org/TR/html4/loose.dtd"},
    {4, VersionBit::Html401Frameset, "HTML 4.01 Frameset", "-//W3C//DTD HTML 4.01 Frameset//EN",
     "http://www.w3.org/TR/html4/frameset.dtd"},
    {9, VersionBit::Xhtml10Strict, "XHTML 1.0 Strict", "-//W3C//DTD XHTML 1.0 Strict//EN",
     "http://www.w3.org/TR/xhtml1/DTD/xhtml1-strict.dtd"},
    {11, VersionBit::Xhtml10Transitional, "XHTML 1.0 Transitional", "-//W3C//DTD XHTML 1.0 Transitional//EN",
     "http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd"},
    {10, VersionBit::Xhtml10Frameset, "XHTML 1.0 Frameset", "-//W3C//DTD XHTML 1.0 Frameset//EN",
     "http://www.w3.org/TR/xhtml1/DTD/xhtml1-frameset.dtd"},
    {12, VersionBit::Xhtml11, "XHTML 1.1", "-//W3C//DTD XHTML 1.1//EN",
     "http://www.w3.org/TR/xhtml11/DTD/xhtml11.dtd"},
    {13, VersionBit::XhtmlBasic, "XHTML Basic 1.0", "-//W3C//DTD XHTML Basic 1.0//EN",
     "http://www.w3.org/TR/xhtml-basic/xhtml-basic10.dtd"},
    {0, VersionBit::Html5, "HTML5", nullptr, nullptr},
};
// clang-format on

static_assert(std::size(kDocTypes) == 18);

// Compares for equality, so a mask combining several versions finds nothing. Where entries share a
// version the first one wins, which makes the order of the HTML 2.0 and 3.2 rows significant.
const DocTypeEntry* entryFor(VersionMask version) {
  for (const DocTypeEntry& entry : kDocTypes)
    if (entry.versions == version) return &entry;
  return nullptr;
}

}  // namespace

const char* versionName(VersionMask version) {
  const DocTypeEntry* entry = entryFor(version);
  return entry ? entry->name : nullptr;
}

// Different spellings of one version come back as one: "-//IETF//DTD HTML//EN" is found as HTML
// 2.0, whose first row gives "-//IETF//DTD HTML 2.0//EN". HTML5 has no public identifier and gives
// null, just as an unknown version does.
const char* publicIdFor(VersionMask version) {
  const DocTypeEntry* entry = entryFor(version);
  return entry ? entry->publicId : nullptr;
}

// Null can mean an unknown version or a known one without a system identifier, such as HTML 3.2 or
// HTML5.
const char* systemIdFor(VersionMask version) {
  const DocTypeEntry* entry = entryFor(version);
  return entry ? entry->systemId : nullptr;
}

VersionMask versionForPublicId(const char* text) {
  if (!text) return 0;
  // The HTML5 row has a null identifier and must be skipped before the comparison.
  for (const DocTypeEntry& entry : kDocTypes)
    if (entry.publicId && equalsNoCase(text, entry.publicId)) return entry.versions;
  return 0;
}

VersionMask bestCompatibleVersion(VersionMask versions, VersionMask allowed) {
  const DocTypeEntry* best = nullptr;
  for (const DocTypeEntry& entry : kDocTypes) {
    // The entry must share a bit with each mask separately. With HTML 3.2, 4.01 Strict and 4.01
    // Transitional possible but only the 4.01 pair allowed, 3.2 is skipped despite its score of 1,
    // and Strict wins with 3 against 5.
    if (!(entry.versions & versions) || !(entry.versions & allowed)) continue;
    // Equal scores occur only between rows of the same version, so keeping the earlier one does
    // not affect the result.
    if (!best || entry.score < best->score) best = &entry;
  }
  return best ? best->versions : 0;
}

}  // namespace quarv
