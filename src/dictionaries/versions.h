// The set of document versions that a tag, attribute, entity or document
// type belongs to: one bit per HTML or XHTML version, three bits for vendor
// extensions and one for XML-only attributes. Every dictionary shares it.
#pragma once

#include <cstdint>

namespace quarv {

using VersionMask = uint32_t;

enum VersionBit : VersionMask {
  Html20 = 0x1,
  Html32 = 0x2,
  Html40Strict = 0x4,
  Html40Transitional = 0x8,
  Html40Frameset = 0x10,
  Html401Strict = 0x20,
  Html401Transitional = 0x40,
  Html401Frameset = 0x80,
  Xhtml10Strict = 0x100,
  Xhtml10Transitional = 0x200,
  Xhtml10Frameset = 0x400,
  Xhtml11 = 0x800,
  XhtmlBasic = 0x1000,
  ProprietaryA = 0x2000,  // servlet
  ProprietaryB = 0x4000,  // layer, embed, spacer and their kin
  ProprietaryC = 0x8000,  // bgsound, marquee, comment, data binding
  XmlOnly = 0x10000,      // xml:lang, xml:space, encoding, version
  Html5 = 0x20000,        // HTML5 mode only: never in a lexer's versions

  // Groups.
  AllHtmlVersions = 0x1fff,  // every HTML and XHTML version
  XhtmlVersions = 0x1f00,    // the five XHTML versions
  Html40AndLater = 0x1ffc,   // HTML 4.0, 4.01 and every XHTML version
  Html40ToXhtml10 = 0x7fc,   // HTML 4.0, 4.01 and XHTML 1.0, each in three variants
  StrictVersions = Html40Strict | Html401Strict | Xhtml10Strict,
  TransitionalVersions = Html40Transitional | Html401Transitional | Xhtml10Transitional,
  FramesetVersions = Html40Frameset | Html401Frameset | Xhtml10Frameset,
  TransitionalAndOlder = Html20 | Html32 | TransitionalVersions | FramesetVersions,
  Proprietary = 0xe000,                             // the three vendor bits
  AllReadVersions = AllHtmlVersions | Proprietary,  // what a read document can still be
};

static_assert(Html40ToXhtml10 == (StrictVersions | TransitionalVersions | FramesetVersions));
static_assert(Html40AndLater == (Html40ToXhtml10 | Xhtml11 | XhtmlBasic));

}  // namespace quarv
