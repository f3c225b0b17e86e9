// The document types the system recognises and writes, with their public and
// system identifiers, and the lookups over them.
#pragma once

#include "dictionaries/versions.h"

namespace quarv {

struct DocTypeEntry {
  int score;  // lower is preferred when several versions fit
  VersionMask versions;
  const char* name;
  const char* publicId;
  const char* systemId;  // null for HTML 2.0 and 3.2
};

const char* versionName(VersionMask version);
const char* publicIdFor(VersionMask version);
const char* systemIdFor(VersionMask version);
// The version of the first entry whose public identifier equals the text
// ignoring case; 0 when none does.
VersionMask versionForPublicId(const char* text);
// The compatible entry with the lowest score among those with a bit of
// allowed; 0 when none.
VersionMask bestCompatibleVersion(VersionMask versions, VersionMask allowed);

}  // namespace quarv
