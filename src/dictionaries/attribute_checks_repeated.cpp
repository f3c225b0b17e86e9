// Repeated attributes of one start tag: class and style values may be
// joined; otherwise the repeated-attributes option says which one stays.
#include <string>

#include "dictionaries/attribute_check_support.h"
#include "dictionaries/attribute_checks.h"

namespace quarv {

namespace {

using namespace attribute_checks;

bool isServerSideEntry(const NodeAttribute* attribute) {
  return attribute->asp || attribute->php;
}

// Compares by attribute id, not by name. The caller must pass an `a` that has a definition; only
// `b` is checked here.
bool sameAttribute(const NodeAttribute* a, const NodeAttribute* b) {
  return !isServerSideEntry(b) && b->attrDef && b->attrDef->id == a->attrDef->id;
}

// Picks the separator from how the first value ends: "color:red" and "margin:0" give "color:red;
// margin:0", a trailing semicolon is not doubled, and after a closing brace the second value gets
// braces of its own.
std::string joinedStyles(std::string_view first, std::string_view second) {
  std::string joined(first);
  if (first.empty()) {
    joined = second;
  } else if (first.ends_with(';')) {
    joined.append(" ").append(second);
  } else if (first.ends_with('}')) {
    joined.append(" { ").append(second).append(" }");
  } else {
    joined.append("; ").append(second);
  }
  return joined;
}

// Merges `repeat` into `first` when the options allow it; true when done.
bool joinRepeat(Document* doc, Node* element, NodeAttribute* first, NodeAttribute* repeat) {
  if (!first->value || !repeat->value) return false;
  const AttributeId id = first->attrDef->id;
  std::string joined;
  if (id == AttributeId::Class && getOptionBool(doc, OptionId::JoinClasses)) {
    joined = std::string(first->value) + " " + repeat->value;
  } else if (id == AttributeId::Style && getOptionBool(doc, OptionId::JoinStyles)) {
    joined = joinedStyles(first->value, repeat->value);
  } else {
    return false;
  }
  // The joined text is a separate copy, so replacing the first value cannot disturb it. The repeat
  // is reported before it is removed, since the report still needs it.
  replaceValue(doc, first, joined);
  reportAttributeProblem(doc, element, repeat, MessageCode::JoiningAttribute);
  removeAttribute(doc, element, repeat);
  return true;
}

void dropRepeat(Document* doc, Node* element, NodeAttribute* attribute) {
  reportAttributeProblem(doc, element, attribute, MessageCode::RepeatedAttribute);
  removeAttribute(doc, element, attribute);
}

}  // namespace

void checkRepeatedAttributes(Document* doc, Node* element) {
  if (!doc || !element) return;
  constexpr uint32_t kKeepFirst = 0;
  const bool keepFirst = getOptionInt(doc, OptionId::RepeatedAttributes) == kKeepFirst;
  NodeAttribute* first = element->attributes;
  while (first) {
    // Server-side entries and unknown attributes are never compared, which also guarantees
    // sameAttribute a definition to read.
    if (isServerSideEntry(first) || !first->attrDef) {
      first = first->next;
      continue;
    }
    NodeAttribute* successor = nullptr;
    bool firstDropped = false;
    for (NodeAttribute* repeat = first->next; repeat;) {
      // Saved first, because joining or dropping may remove the repeat.
      NodeAttribute* following = repeat->next;
      if (sameAttribute(first, repeat) && !joinRepeat(doc, element, first, repeat)) {
        // With a=1, a=2, a=3 and the later one winning, 1 is dropped on meeting 2, then 2 on
        // meeting 3, and 3 stays.
        if (!keepFirst) {
          // The later attribute wins: drop this one and go on from the
          // attribute that followed it.
          successor = first->next;
          dropRepeat(doc, element, first);
          firstDropped = true;
          break;
        }
        dropRepeat(doc, element, repeat);
      }
      repeat = following;
    }
    // The link is read again here because the node that followed `first` may have been removed in
    // the loop.
    first = firstDropped ? successor : first->next;
  }
}

}  // namespace quarv
