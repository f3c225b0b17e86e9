// Elements declared through new-empty-tags, new-inline-tags,
// new-blocklevel-tags and new-pre-tags (and "o:p" for word-2000).
#include "dictionaries/tag_dictionary.h"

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
     .parse = ParseRoutine::Block},
    {.kind = DeclaredTagKind::Inline,
     .model = ContentModelBit::Inline | ContentModelBit::NoIndent | ContentModelBit::UserDefined,
     .parse = ParseRoutine::Inline},
    {.kind = DeclaredTagKind::Block,
     .model = ContentModelBit::Block | ContentModelBit::NoIndent | ContentModelBit::UserDefined,
     .parse = ParseRoutine::Block},
    {.kind = DeclaredTagKind::Pre,
     .model = ContentModelBit::Block | ContentModelBit::NoIndent | ContentModelBit::UserDefined,
     .parse = ParseRoutine::Pre},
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
          def.parse == ParseRoutine::Block) ||
         ((kinds & DeclaredTagKind::Pre) && (def.model & ContentModelBit::Block) &&
          def.parse == ParseRoutine::Pre);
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

void TagDictionary::declareTag(uint32_t kind, const char* name) {
  if (!name) return;
  const DeclaredKindRule* rule = ruleFor(kind);
  if (!rule) return;  // not one of the four kinds: nothing to add
  TagDictionary& dict = *this;

  const TagDef* found = findTag(this, name);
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
  def->check = CheckRoutine::None;
  def->attributeVersions = nullptr;
}

void TagDictionary::removeDeclaredTags(uint32_t kinds) {
  TagDictionary& dict = *this;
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

void releaseRetiredTags(TagDictionary* dict) {
  if (dict) dict->retiredTags.clear();
}

const char* nextDeclaredTag(const TagDictionary* dict, uint32_t kinds, DeclaredTagCursor* cursor) {
  if (!dict || !cursor) return nullptr;
  if (!cursor->started) {
    const auto& list = dict->declaredTags;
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
