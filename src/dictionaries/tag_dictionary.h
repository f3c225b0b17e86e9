// The tag dictionary of a document: the built-in table (tag_table.h), the
// elements that the new-...-tags options declare, the generic entry that
// every element of XML input gets, and the lookup cache in front of them.
#pragma once

#include <cstdint>
#include <forward_list>
#include <memory>
#include <string>
#include <string_view>

#include "config/option_store.h"
#include "dictionaries/tag_cache.h"
#include "dictionaries/tag_def.h"
#include "dictionaries/tag_table.h"

namespace quarv {

struct Node;

// A user-declared element: its entry and the name the entry points at. The
// entry's address is handed out to nodes and the cache, so it never moves.
struct DeclaredTag {
  explicit DeclaredTag(const char* tagName) : name(tagName) { def.name = name.c_str(); }
  DeclaredTag(const DeclaredTag&) = delete;
  DeclaredTag& operator=(const DeclaredTag&) = delete;

  std::string name;
  TagDef def;
};

// The tag-list options declare their elements here.
struct TagDictionary final : TagDeclarations {
  // Declares a user element of one DeclaredTagKind. Built-in names are left
  // as they are; declaring a name again adds the new kind's bits.
  void declareTag(uint32_t kind, const char* name) override;
  // Removes the user-declared tags of the given DeclaredTagKind bits; 0
  // means every kind.
  void removeDeclaredTags(uint32_t kinds) override;

  std::unique_ptr<TagDef> xmlTagDef;            // created by initTagDictionary
  std::forward_list<DeclaredTag> declaredTags;  // newest first, chained by def.next too
  std::forward_list<DeclaredTag> customTags;    // HTML5 custom elements met so far
  // Removed declarations: tokens and nodes of the current input may still
  // point at them, so they are freed only once those are gone.
  std::forward_list<DeclaredTag> retiredTags;
  TagCache cache;
  bool cacheIsHtml5 = false;  // the mode whose entries the cache holds
  bool html5 = false;         // lookups follow HTML5 mode
};

// Where nextDeclaredTag stands in the declared list; a fresh cursor starts
// at the newest declaration.
struct DeclaredTagCursor {
  const TagDef* position = nullptr;
  bool started = false;
};

void initTagDictionary(TagDictionary* dict);
void freeTagDictionary(TagDictionary* dict);

// The entry for an element name, exactly as spelled (callers fold HTML names
// to lower case first), or null. Entries found are cached; misses are not.
// In HTML5 mode the mode's table comes first and valid custom element
// names get an entry of their own.
const TagDef* lookupTag(TagDictionary* dict, const char* name);
// The same for a name given with its length; the entry found is spelt
// exactly as the name.
const TagDef* lookupTag(TagDictionary* dict, std::string_view name);
// The entry of a built-in id in the document's mode: the one inferred and
// coerced elements get.
const TagDef* tagForId(const TagDictionary* dict, TagId id);
// The same lookup without the cache, for readers that hold a const document
// (XML elements all carry the generic entry, but their names still count).
const TagDef* findTag(const TagDictionary* dict, const char* name);
// Sets the node's tagDef: the generic XML entry for XML input, the foreign
// entry inside svg or math, else the entry for its elementName. False,
// leaving tagDef alone, when there is none.
bool assignTagDef(TagDictionary* dict, Node* node, bool xmlInput, bool inForeign);
// tagDefFor's path for everything but a name the cache has just found.
const TagDef* findTagDefFor(TagDictionary* dict, std::string_view name, bool xmlInput,
                            bool inForeign);
// The entry assignTagDef gives an element named `name`, or null. Inline for
// the usual HTML tag, whose name was looked up moments ago.
inline const TagDef* tagDefFor(TagDictionary* dict, std::string_view name, bool xmlInput,
                               bool inForeign) {
  if (dict && !xmlInput && !inForeign && dict->cacheIsHtml5 == dict->html5)
    if (const TagDef* recent = dict->cache.findRecent(name)) return recent;
  return findTagDefFor(dict, name, xmlInput, inForeign);
}
// The parse routine of the entry named by the node's elementName, or None.
ParseRoutine parseRoutineFor(TagDictionary* dict, const Node* node);

// Frees the removed declarations; only when no node or token is left.
void releaseRetiredTags(TagDictionary* dict);
// The name of the next declared element of the given DeclaredTagKind bits
// (0 for every kind), advancing the cursor; null at the end.
const char* nextDeclaredTag(const TagDictionary* dict, uint32_t kinds, DeclaredTagCursor* cursor);

}  // namespace quarv
