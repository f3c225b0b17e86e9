// Per-document attribute dictionary state: the lookup cache and the anchors
// defined so far.
#pragma once

#include <string>
#include <vector>

namespace quarv {

struct Document;

struct AttributeDictionary {
  std::vector<std::string> anchors;
};

void initAttributeDictionary(Document* doc);
void freeAttributeDictionary(Document* doc);
// Forgets the anchors of the previous document.
void freeAnchors(Document* doc);

}  // namespace quarv
