// Elements declared through new-empty-tags, new-inline-tags,
// new-blocklevel-tags and new-pre-tags (and "o:p" for word-2000).
#include "config/option_store.h"
#include "dictionaries/tag_dictionary.h"
#include "document/document.h"

namespace quarv {
namespace {

// What declaring a name as one kind adds to its entry.
struct DeclaredKindRule {
  uint32_t kind;
  ContentModel model;
  ParseRoutine parse;
};

constexpr DeclaredKindRule kKindRules[] = {
    {.kind = DeclaredTagKind::Empty,
     .model = ContentModelBit::Empty | ContentModelBit::NoIndent | ContentModelBit::UserDefined,
     .parse = parseBlock},
    {.kind = DeclaredTagKind::Inline,
     .model = ContentModelBit::Inline | ContentModelBit::NoIndent | ContentModelBit::UserDefined,
     .parse = parseInline},
    {.kind = DeclaredTagKind::Block,
     .model = ContentModelBit::Block | ContentModelBit::NoIndent | ContentModelBit::UserDefined,
     .parse = parseBlock},
    {.kind = DeclaredTagKind::Pre,
     .model = ContentModelBit::Block | ContentModelBit::NoIndent | ContentModelBit::UserDefined,
     .parse = parsePre},
};

const DeclaredKindRule* ruleFor(uint32_t kind) {
  for (const DeclaredKindRule& rule : kKindRules)
    if (rule.kind == kind) return &rule;
  return nullptr;
}

// Block and pre declarations share their model bits; the parse routine
// tells them apart. An entry declared as several kinds belongs to each.
bool belongsToKinds(const TagDef& def, uint32_t kinds) {
  if (kinds == 0) return true;
  return ((kinds & DeclaredTagKind::Empty) && (def.model & ContentModelBit::Empty)) ||
         ((kinds & DeclaredTagKind::Inline) && (def.model & ContentModelBit::Inline)) ||
         ((kinds & DeclaredTagKind::Block) && (def.model & ContentModelBit::Block) &&
          def.parse == parseBlock) ||
         ((kinds & DeclaredTagKind::Pre) && (def.model & ContentModelBit::Block) &&
          def.parse == parsePre);
}

// Keeps each entry's next pointing at the entry after it in the list.
void relinkDeclaredTags(TagDictionary& dict) {
  TagDef* previous = nullptr;
  for (DeclaredTag& declared : dict.declaredTags) {
    if (previous) previous->next = &declared.def;
    previous = &declared.def;
  }
  if (previous) previous->next = nullptr;
}

}  // namespace

void declareTag(Document* doc, uint32_t kind, const char* name) {
  if (!doc || !name) return;
  const DeclaredKindRule* rule = ruleFor(kind);
  if (!rule) return;  // not one of the four kinds: nothing to add
  TagDictionary& dict = doc->tagDictionary;

  const TagDef* found = findTag(doc, name);
  if (found && found->id != TagId::Unknown) return;  // built-in elements stay as they are

  TagDef* def = nullptr;
  if (found) {
    for (DeclaredTag& declared : dict.declaredTags)
      if (&declared.def == found) def = &declared.def;
  } else {
    TagDef* head = dict.declaredTags.empty() ? nullptr : &dict.declaredTags.front().def;
    def = &dict.declaredTags.emplace_front(name).def;
    def->next = head;
    dict.cache.erase(def);  // a custom element of that name gives way to the declaration
  }
  if (!def) return;
  def->versions = VersionBit::Proprietary;
  def->model |= rule->model;
  def->parse = rule->parse;
  def->check = nullptr;
  def->attributeVersions = nullptr;
}

void removeDeclaredTags(Document* doc, uint32_t kinds) {
  if (!doc) return;
  TagDictionary& dict = doc->tagDictionary;
  auto before = dict.declaredTags.before_begin();
  for (auto it = dict.declaredTags.begin(); it != dict.declaredTags.end();) {
    if (!belongsToKinds(it->def, kinds)) {
      before = it++;
      continue;
    }
    dict.cache.erase(&it->def);
    ++it;
    dict.retiredTags.splice_after(dict.retiredTags.before_begin(), dict.declaredTags, before);
  }
  relinkDeclaredTags(dict);
}

void releaseRetiredTags(Document* doc) {
  if (doc) doc->tagDictionary.retiredTags.clear();
}

const char* nextDeclaredTag(const Document* doc, uint32_t kinds, DeclaredTagCursor* cursor) {
  if (!doc || !cursor) return nullptr;
  if (!cursor->started) {
    const auto& list = doc->tagDictionary.declaredTags;
    cursor->position = list.empty() ? nullptr : &list.front().def;
    cursor->started = true;
  }
  while (const TagDef* def = cursor->position) {
    cursor->position = def->next;
    if (belongsToKinds(*def, kinds)) return def->name;
  }
  return nullptr;
}

}  // namespace quarv
