/*
 * Resolves element names to dictionary entries and attaches them to nodes. lookupTag asks the
 * recent cells, then the hash buckets, then the table of the current mode, the declared tags and,
 * in HTML5 mode, the custom elements; what it finds goes into the cache for next time. XML input
 * and foreign subtrees bypass that path and get a generic entry. initTagDictionary has to run
 * before XML input is resolved, because xmlTagDef is null until then.
 */
#include "dictionaries/tag_dictionary.h"

#include <cstring>

#include "dictionaries/html5_tag_table.h"
#include "tree/node.h"

namespace quarv {
namespace {

const TagDef* findDeclaredTag(const TagDictionary& dict, const char* name) {
  for (const DeclaredTag& declared : dict.declaredTags)
    if (declared.name == name) return &declared.def;
  return nullptr;
}

// A custom element's entry: made once per name, it may hold block or inline
// content and is never taken for an HTML element (id 0).
const TagDef* customTagFor(TagDictionary& dict, const char* name) {
  for (const DeclaredTag& custom : dict.customTags)
    if (custom.name == name) return &custom.def;
  if (!isValidCustomElementName(name)) return nullptr;
  // The constructor has already pointed def.name at the stored string. List nodes stay put when
  // others are added, so this address can be handed out.
  TagDef& def = dict.customTags.emplace_front(name).def;
  def.versions = VersionBit::Html5;
  def.model = ContentModelBit::Block | ContentModelBit::Inline | ContentModelBit::Mixed;
  def.parse = ParseRoutine::Inline;
  return &def;
}

}  // namespace

const TagDef* tagForId(const TagDictionary* dict, TagId id) {
  return dict && dict->html5 ? lookupHtml5TagById(id) : lookupTagById(id);
}

void initTagDictionary(TagDictionary* dict) {
  if (!dict) return;
  freeTagDictionary(dict);
  dict->xmlTagDef = std::make_unique<TagDef>(
      TagDef{.versions = VersionBit::XmlOnly, .model = ContentModelBit::Block});
}

// Frees retired entries too, so no node or token may use its tagDef afterwards. initTagDictionary
// comes through here as well.
void freeTagDictionary(TagDictionary* dict) {
  if (!dict) return;
  dict->cache.clear();  // first: its cells point into the declared entries
  dict->declaredTags.clear();
  dict->customTags.clear();
  dict->retiredTags.clear();
  dict->xmlTagDef.reset();
}

const TagDef* lookupTag(TagDictionary* dict, std::string_view name) {
  if (!dict) return nullptr;
  const bool html5 = dict->html5;
  if (dict->cacheIsHtml5 != html5) {  // an entry of one mode is never given in the other
    dict->cache.clear();
    dict->cacheIsHtml5 = html5;
  }
  if (const TagDef* recent = dict->cache.findRecent(name)) return recent;
  const uint32_t hash = tagNameHash(name);
  if (const TagDef* cached = dict->cache.find(hash, name)) {
    // The bucket still had the entry although another name had taken its recent slot; this puts it
    // back for the next lookup.
    dict->cache.noteRecent(name, cached);
    return cached;
  }
  // Not cached: the tables want the name NUL-terminated.
  const std::string terminated(name);
  const char* spelt = terminated.c_str();
  const TagDef* def = html5 ? findHtml5Tag(spelt, hash) : findBuiltinTag(spelt, hash);
  if (!def) def = findDeclaredTag(*dict, spelt);
  if (!def && html5) def = customTagFor(*dict, spelt);
  if (def) {
    dict->cache.insert(hash, def);
    dict->cache.noteRecent(name, def);
  }
  return def;
}

const TagDef* lookupTag(TagDictionary* dict, const char* name) {
  return name ? lookupTag(dict, std::string_view(name)) : nullptr;
}

const TagDef* findTag(const TagDictionary* dict, const char* name) {
  if (!dict || !name) return nullptr;
  const TagDef* def = findBuiltinTag(name, tagNameHash(name));
  return def ? def : findDeclaredTag(*dict, name);
}

const TagDef* findTagDefFor(TagDictionary* dict, std::string_view name, bool xmlInput,
                            bool inForeign) {
  if (!dict) return nullptr;
  if (xmlInput) return dict->xmlTagDef.get();
  if (inForeign) return foreignTagDef();
  return lookupTag(dict, name);
}

bool assignTagDef(TagDictionary* dict, Node* node, bool xmlInput, bool inForeign) {
  if (!dict || !node) return false;
  const char* name = node->elementName;
  // XML and foreign entries do not depend on the name, so only the ordinary path needs one.
  if (!name && !xmlInput && !inForeign) return false;  // no name: no entry
  const TagDef* def = tagDefFor(dict, name ? name : "", xmlInput, inForeign);
  if (!def) return false;
  node->tagDef = def;
  return true;
}

ParseRoutine parseRoutineFor(TagDictionary* dict, const Node* node) {
  if (!node) return ParseRoutine::None;
  // A null dictionary or elementName yields a null entry here, and so None.
  const TagDef* def = lookupTag(dict, node->elementName);
  return def ? def->parse : ParseRoutine::None;
}

}  // namespace quarv
