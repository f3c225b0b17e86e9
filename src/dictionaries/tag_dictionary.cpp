#include "dictionaries/tag_dictionary.h"

#include <cstring>

#include "config/option_store.h"
#include "dictionaries/html5_tag_table.h"
#include "document/document.h"
#include "document/html5_mode.h"
#include "lexer/node.h"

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
  TagDef& def = dict.customTags.emplace_front(name).def;
  def.versions = VersionBit::Html5;
  def.model = ContentModelBit::Block | ContentModelBit::Inline | ContentModelBit::Mixed;
  def.parse = parseInline;
  return &def;
}

}  // namespace

const TagDef* tagForId(const Document* doc, TagId id) {
  return inHtml5Mode(doc) ? lookupHtml5TagById(id) : lookupTagById(id);
}

void initTagDictionary(Document* doc) {
  if (!doc) return;
  freeTagDictionary(doc);
  doc->tagDictionary.xmlTagDef = std::make_unique<TagDef>(
      TagDef{.versions = VersionBit::XmlOnly, .model = ContentModelBit::Block});
}

void freeTagDictionary(Document* doc) {
  if (!doc) return;
  TagDictionary& dict = doc->tagDictionary;
  dict.cache.clear();  // first: its cells point into the declared entries
  dict.declaredTags.clear();
  dict.customTags.clear();
  dict.retiredTags.clear();
  dict.xmlTagDef.reset();
}

const TagDef* lookupTag(Document* doc, const char* name) {
  if (!doc || !name) return nullptr;
  TagDictionary& dict = doc->tagDictionary;
  const bool html5 = inHtml5Mode(doc);
  if (dict.cacheIsHtml5 != html5) {  // an entry of one mode is never given in the other
    dict.cache.clear();
    dict.cacheIsHtml5 = html5;
  }
  const uint32_t hash = tagNameHash(name);
  if (const TagDef* cached = dict.cache.find(hash, name)) return cached;
  const TagDef* def = html5 ? findHtml5Tag(name, hash) : findBuiltinTag(name, hash);
  if (!def) def = findDeclaredTag(dict, name);
  if (!def && html5) def = customTagFor(dict, name);
  if (def) dict.cache.insert(hash, def);
  return def;
}

const TagDef* findTag(const Document* doc, const char* name) {
  if (!doc || !name) return nullptr;
  const TagDef* def = findBuiltinTag(name, tagNameHash(name));
  return def ? def : findDeclaredTag(doc->tagDictionary, name);
}

bool assignTagDef(Document* doc, Node* node) {
  if (!doc || !node) return false;
  if (getOptionBool(doc, OptionId::InputXml)) {
    node->tagDef = doc->tagDictionary.xmlTagDef.get();
    return true;
  }
  if (doc->lexer && doc->lexer->inForeign) {
    node->tagDef = foreignTagDef();
    return true;
  }
  const TagDef* def = lookupTag(doc, node->elementName);
  if (!def) return false;
  node->tagDef = def;
  return true;
}

ParseRoutine parseRoutineFor(Document* doc, const Node* node) {
  if (!node) return nullptr;
  const TagDef* def = lookupTag(doc, node->elementName);
  return def ? def->parse : nullptr;
}

}  // namespace quarv
