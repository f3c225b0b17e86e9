#include "dictionaries/tag_dictionary.h"

#include "document/document.h"

namespace quarv {

void initTagDictionary(Document* doc) { doc->tagDictionary = TagDictionary{}; }

void freeTagDictionary(Document* doc) { doc->tagDictionary = TagDictionary{}; }

void declareTag(Document* doc, uint32_t, const char*) {
  if (doc) ++doc->tagDictionary.declaredCount;
}

void removeDeclaredTags(Document* doc, uint32_t) {
  if (doc) doc->tagDictionary.declaredCount = 0;
}

}  // namespace quarv
