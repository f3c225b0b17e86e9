#include "dictionaries/attribute_dictionary.h"

#include "document/document.h"

namespace quarv {

void initAttributeDictionary(Document* doc) { doc->attributeDictionary = AttributeDictionary{}; }

void freeAttributeDictionary(Document* doc) { doc->attributeDictionary = AttributeDictionary{}; }

void freeAnchors(Document* doc) { doc->attributeDictionary.anchors.clear(); }

}  // namespace quarv
