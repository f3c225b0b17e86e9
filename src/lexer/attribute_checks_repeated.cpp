// Repeated attributes of one start tag: class and style values may be
// joined; otherwise the repeated-attributes option says which one stays.
#include <bitset>
#include <string>
#include <vector>

#include "dictionaries/html5_attributes.h"
#include "lexer/attribute_check_support.h"
#include "lexer/attribute_checks.h"
#include "lexer/lexer.h"

namespace quarv {

namespace {

using namespace attribute_checks;

bool isServerSideEntry(const NodeAttribute* attribute) {
  return attribute->block != ServerBlock::None;
}

// Appends a repeated style value to the joined value so far.
void appendStyle(std::string& joined, std::string_view second) {
  if (joined.empty()) {
    joined = second;
  } else if (joined.ends_with(';')) {
    joined.append(" ").append(second);
  } else if (joined.ends_with('}')) {
    joined.append(" { ").append(second).append(" }");
  } else {
    joined.append("; ").append(second);
  }
}

bool joinsRepeats(const Lexer* lexer, AttributeId id) {
  return (id == AttributeId::Class && lexer->settings.joinClasses) ||
         (id == AttributeId::Style && lexer->settings.joinStyles);
}

// The element's attributes in order, each with the position of the next one
// of the same kind, so that repeats are found without scanning the others.
struct AttributeRow {
  NodeAttribute* attribute;
  std::size_t nextSame;
  bool removed;
};

constexpr std::size_t kNone = std::size_t(-1);

std::vector<AttributeRow> attributeRows(Node* element) {
  std::vector<AttributeRow> rows;
  for (NodeAttribute* a = element->attributes; a; a = a->next) rows.push_back({a, kNone, false});
  // One slot per attribute kind, kept between calls: a tag touches only the
  // slots of its own attributes, and puts them back before it returns.
  thread_local std::vector<std::size_t> lastOfKind(kAnyModeAttributeCount, kNone);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const NodeAttribute* a = rows[i].attribute;
    if (isServerSideEntry(a) || !a->attrDef) continue;
    std::size_t& last = lastOfKind[std::size_t(a->attrDef->id)];
    if (last != kNone) rows[last].nextSame = i;
    last = i;
  }
  for (const AttributeRow& row : rows)
    if (!isServerSideEntry(row.attribute) && row.attribute->attrDef)
      lastOfKind[std::size_t(row.attribute->attrDef->id)] = kNone;
  return rows;
}

// Takes the removed attributes out of the list, in one pass.
void unlinkRemoved(Lexer* lexer, Node* element, const std::vector<AttributeRow>& rows) {
  NodeAttribute** link = &element->attributes;
  for (const AttributeRow& row : rows) {
    if (row.removed) {
      freeAttribute(lexer, row.attribute);
    } else {
      *link = row.attribute;
      link = &row.attribute->next;
    }
  }
  *link = nullptr;
}

// Some attribute kind occurs twice. Most tags repeat none, and then there is
// nothing to join or drop.
bool hasRepeats(const Node* element) {
  std::bitset<kAnyModeAttributeCount> seen;
  for (const NodeAttribute* a = element->attributes; a; a = a->next) {
    if (isServerSideEntry(a) || !a->attrDef) continue;
    const std::size_t id = std::size_t(a->attrDef->id);
    if (seen[id]) return true;
    seen[id] = true;
  }
  return false;
}

// Each attribute is taken in turn as the first of its kind and its repeats
// are joined into it or dropped; with keep-last a repeat that cannot be
// joined drops the first instead, and becomes the first when the walk
// reaches it. Joined values grow in one string and are stored once. Kept out
// of line, so that the tags that return early save no registers for it.
[[gnu::noinline]] void joinOrDropRepeats(Lexer* lexer, Node* element) {
  constexpr uint32_t kKeepFirst = 0;
  const bool keepFirst = lexer->settings.repeatedAttributes == kKeepFirst;
  std::vector<AttributeRow> rows = attributeRows(element);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    AttributeRow& first = rows[i];
    if (first.removed || first.nextSame == kNone) continue;
    NodeAttribute* attribute = first.attribute;
    const bool joins = joinsRepeats(lexer, attribute->attrDef->id);
    const bool isClass = attribute->attrDef->id == AttributeId::Class;
    std::string joined;
    bool joinedAny = false;
    for (std::size_t j = first.nextSame; j != kNone; j = rows[j].nextSame) {
      AttributeRow& repeat = rows[j];
      if (repeat.removed) continue;
      if (joins && attribute->value && repeat.attribute->value) {
        if (!joinedAny) joined = attribute->value;
        joinedAny = true;
        if (isClass)
          joined.append(" ").append(repeat.attribute->value);
        else
          appendStyle(joined, repeat.attribute->value);
        reportAttributeProblem(lexer->reporter, element, repeat.attribute,
                               MessageCode::JoiningAttribute);
        repeat.removed = true;
        continue;
      }
      if (!keepFirst) {
        // The later attribute wins: drop this one; the walk goes on from
        // the attribute that followed it. The report shows the value joined
        // so far.
        if (joinedAny) replaceValue(lexer, attribute, joined);
        reportAttributeProblem(lexer->reporter, element, attribute, MessageCode::RepeatedAttribute);
        first.removed = true;
        break;
      }
      reportAttributeProblem(lexer->reporter, element, repeat.attribute,
                             MessageCode::RepeatedAttribute);
      repeat.removed = true;
    }
    if (joinedAny && !first.removed) replaceValue(lexer, attribute, joined);
  }
  unlinkRemoved(lexer, element, rows);
}

}  // namespace

void checkRepeatedAttributes(Lexer* lexer, Node* element) {
  if (!lexer || !element || !element->attributes || !element->attributes->next) return;
  if (hasRepeats(element)) joinOrDropRepeats(lexer, element);
}

}  // namespace quarv
