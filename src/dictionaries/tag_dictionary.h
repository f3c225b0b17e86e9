// Per-document tag dictionary state: the lookup cache and the tags that
// options declare. The built-in tag table comes with the dictionary work.
#pragma once

#include <cstdint>

namespace quarv {

struct Document;

struct TagDictionary {
  uint32_t declaredCount = 0;
};

void initTagDictionary(Document* doc);
void freeTagDictionary(Document* doc);
// Declares a user element of one DeclaredTagKind.
void declareTag(Document* doc, uint32_t kind, const char* name);
// Removes the user-declared tags of the given DeclaredTagKind bits.
void removeDeclaredTags(Document* doc, uint32_t kinds);

}  // namespace quarv
