/*
 * Turns one option's definition and its current value in a document into display text, and
 * supplies the sorted option list that such a listing can walk. describeOption fills a
 * caller-owned OptionListing, first by option id for the special cases and then by option type.
 * allowedValues is meant to run on that filled listing, because it falls back to the pick texts
 * when valuesText is null.
 */
#include "frontend/option_listing.h"
#include "document/document_options.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "config/option_store.h"

namespace quarv {
namespace {

bool pickListHas(const OptionDef* option, const char* text) {
  PickIterator iterator = firstPick(option);
  // nextPick both returns the text and advances the iterator, so it is called exactly once per
  // round; an empty list gives false.
  while (iterator != 0)
    if (std::strcmp(nextPick(option, &iterator), text) == 0) return true;
  return false;
}

void describeEncoding(const Document* doc, OptionId id, OptionListing* listing) {
  const char* name = getOptionEncodingName(doc, id);
  listing->typeName = "Encoding";
  listing->currentText = name ? name : "?";
}

void describeDoctype(const Document* doc, OptionListing* listing) {
  // The keyword lives in doctype-mode; a user-supplied identifier in doctype.
  const char* mode = getOptionPickText(doc, OptionId::DoctypeMode);
  listing->typeName = "DocType";
  // A missing mode, or one starting with '*', is not shown as a keyword; the doctype string is
  // shown instead, and it may be null.
  listing->currentText = !mode || mode[0] == '*' ? getOptionString(doc, OptionId::Doctype) : mode;
}

void describeInteger(const Document* doc, const OptionDef* option, OptionListing* listing) {
  // An Integer option whose pick list contains "yes" is shown as a three-way switch by its pick
  // text, not as a number.
  if (pickListHas(option, "yes")) {
    listing->typeName = "AutoBool";
    listing->valuesText = "auto, y/n, yes/no, t/f, true/false, 1/0";
    listing->currentText = getOptionPickText(doc, option->id);
    return;
  }
  listing->typeName = "Integer";
  listing->valuesText =
      option->id == OptionId::Wrap ? "0 (no wrapping), 1, 2, ..." : "0, 1, 2, ...";
  // The text lives inside the listing, so currentText is valid only as long as the listing is. A
  // 32-bit value needs at most ten digits plus the terminator, which fits the 16 bytes.
  std::snprintf(listing->number, sizeof listing->number, "%u", getOptionInt(doc, option->id));
  listing->currentText = listing->number;
}

}  // namespace

void describeOption(const Document* doc, const OptionDef* option, OptionListing* listing) {
  listing->name = optionName(option);
  listing->category = categoryName(uint32_t(optionCategory(option)));
  // Clearing these lets a listing be reused: several branches below leave fields untouched and
  // rely on null here.
  listing->typeName = nullptr;
  listing->valuesText = nullptr;
  listing->currentText = nullptr;
  listing->number[0] = '\0';
  listing->hasValues = true;

  // These ids must be handled before the type switch, which would otherwise give them the generic
  // text for their type.
  switch (option->id) {
    case OptionId::CharEncoding:
    case OptionId::InputEncoding:
    case OptionId::OutputEncoding:
      describeEncoding(doc, option->id, listing);
      return;
    case OptionId::Newline:
      listing->typeName = "enum";
      listing->currentText = "<em>Platform dependent</em>";
      return;
    case OptionId::RepeatedAttributes:
    case OptionId::AccessibilityCheck:
      listing->typeName = "enum";
      listing->currentText = getOptionPickText(doc, option->id);
      return;
    case OptionId::Doctype:
      describeDoctype(doc, listing);
      return;
    case OptionId::NewInlineTags:
    case OptionId::NewBlocklevelTags:
    case OptionId::NewEmptyTags:
    case OptionId::NewPreTags:
      listing->typeName = "Tag names";
      listing->valuesText = "tagX, tagY, ...";
      // currentText stays null, so the tag names themselves are not reported here.
      return;
    default:
      break;
  }
  switch (option->type) {
    case OptionType::String:
      listing->typeName = "String";
      listing->hasValues = false;
      listing->currentText = getOptionString(doc, option->id);
      return;
    case OptionType::Integer:
      describeInteger(doc, option, listing);
      return;
    case OptionType::Boolean:
      listing->typeName = "Boolean";
      listing->valuesText = "y/n, yes/no, t/f, true/false, 1/0";
      listing->currentText = getOptionPickText(doc, option->id);
      return;
  }
}

std::string allowedValues(const OptionDef* option, const OptionListing& listing) {
  if (listing.valuesText) return listing.valuesText;
  std::string joined;
  PickIterator iterator = firstPick(option);
  while (iterator != 0) {
    // The separator goes in only once something is joined, so picks "no" and "yes" give "no, yes",
    // and an empty list gives "".
    if (!joined.empty()) joined += ", ";
    joined += nextPick(option, &iterator);
  }
  return joined;
}

std::vector<const OptionDef*> optionsByName(bool withReadOnly) {
  std::vector<const OptionDef*> options;
  OptionIterator iterator = firstOption();
  while (iterator != 0) {
    const OptionDef* option = nextOption(&iterator);
    if (withReadOnly || !optionIsReadOnly(option)) options.push_back(option);
  }
  // Only the pointers are reordered, not the definitions. strcmp compares bytes, so "wrap" comes
  // before "wrap-x".
  std::ranges::sort(options, [](const OptionDef* a, const OptionDef* b) {
    return std::strcmp(a->name, b->name) < 0;
  });
  return options;
}

}  // namespace quarv
