// The set of document versions that a tag, attribute, entity or document
// type belongs to: one bit per HTML or XHTML version, three bits for vendor
// extensions and one for XML-only attributes. Every dictionary shares it.
#pragma once

#include <cstdint>

namespace quarv {

using VersionMask = uint32_t;

namespace VersionBit {
inline constexpr VersionMask Html20 = 0x1;
inline constexpr VersionMask Html32 = 0x2;
inline constexpr VersionMask Html40Strict = 0x4;
inline constexpr VersionMask Html40Transitional = 0x8;
inline constexpr VersionMask Html40Frameset = 0x10;
inline constexpr VersionMask Html401Strict = 0x20;
inline constexpr VersionMask Html401Transitional = 0x40;
inline constexpr VersionMask Html401Frameset = 0x80;
inline constexpr VersionMask Xhtml10Strict = 0x100;
inline constexpr VersionMask Xhtml10Transitional = 0x200;
inline constexpr VersionMask Xhtml10Frameset = 0x400;
inline constexpr VersionMask Xhtml11 = 0x800;
inline constexpr VersionMask XhtmlBasic = 0x1000;
inline constexpr VersionMask ProprietaryA = 0x2000;  // servlet
inline constexpr VersionMask ProprietaryB = 0x4000;  // layer, embed, spacer and their kin
inline constexpr VersionMask ProprietaryC = 0x8000;  // bgsound, marquee, comment, data binding
inline constexpr VersionMask XmlOnly = 0x10000;      // xml:lang, xml:space, encoding, version
inline constexpr VersionMask Html5 = 0x20000;        // HTML5 mode only: never in a lexer's versions

// Groups.
inline constexpr VersionMask AllHtmlVersions = 0x1fff;  // every HTML and XHTML version
inline constexpr VersionMask XhtmlVersions = 0x1f00;    // the five XHTML versions
inline constexpr VersionMask Html40AndLater = 0x1ffc;   // HTML 4.0, 4.01 and every XHTML version
// HTML 4.0, 4.01 and XHTML 1.0, each in three variants.
inline constexpr VersionMask Html40ToXhtml10 = 0x7fc;
inline constexpr VersionMask StrictVersions = Html40Strict | Html401Strict | Xhtml10Strict;
inline constexpr VersionMask TransitionalVersions =
    Html40Transitional | Html401Transitional | Xhtml10Transitional;
inline constexpr VersionMask FramesetVersions = Html40Frameset | Html401Frameset | Xhtml10Frameset;
inline constexpr VersionMask TransitionalAndOlder =
    Html20 | Html32 | TransitionalVersions | FramesetVersions;
inline constexpr VersionMask Proprietary = 0xe000;  // the three vendor bits
// What a document being read can still be.
inline constexpr VersionMask AllReadVersions = AllHtmlVersions | Proprietary;
}  // namespace VersionBit

static_assert(VersionBit::Html40ToXhtml10 ==
              (VersionBit::StrictVersions | VersionBit::TransitionalVersions |
               VersionBit::FramesetVersions));
static_assert(VersionBit::Html40AndLater ==
              (VersionBit::Html40ToXhtml10 | VersionBit::Xhtml11 | VersionBit::XhtmlBasic));

}  // namespace quarv
