// The configuration tables: every option with its type and allowed values
// ("-help-config"), and every option with its current value
// ("-show-config").
#include <array>
#include <cstdio>
#include <string>

#include "config/option_store.h"
#include "dictionaries/tag_dictionary.h"
#include "document/document_options.h"
#include "frontend/columns.h"
#include "frontend/help.h"
#include "frontend/option_listing.h"

namespace quarv {
namespace {

// The precisions here must equal kRowWidths. printColumns cuts each text to those widths, and the
// format then pads and clips to its own, so a width raised only in the array would silently lose
// the end of every full line.
constexpr const char* kRowFormat = "%-27.27s %-9.9s  %-40.40s\n";
constexpr std::array<std::size_t, 3> kRowWidths = {27, 9, 40};
// A current-settings row with a name puts the read-only mark before the value.
constexpr const char* kNamedRowFormat = "%-27.27s %-9.9s %-1.1s%-39.39s\n";

void writeHeader(std::FILE* out, const char* valuesHeading) {
  // The rules are built from kRowWidths, so they fill their columns exactly: 27, 9 and 40 signs.
  const std::string name(kRowWidths[0], '='), type(kRowWidths[1], '='), values(kRowWidths[2], '=');
  std::fprintf(out, kRowFormat, "Name", "Type", valuesHeading);
  std::fprintf(out, kRowFormat, name.c_str(), type.c_str(), values.c_str());
}

// Prints at most one line and never wraps: a value beyond its column is cut off. In a named row
// the mark takes the first of the 40 value characters and leaves 39; an empty mark prints as a
// space, which keeps values aligned. Name and type must not be null, since their first characters
// are read.
void writeSettingRow(std::FILE* out, const char* name, const char* type, const char* mark,
                     const char* value) {
  // The test of value[0] and the %s below both need a real string.
  if (!value) value = "";
  if (name[0] != '\0') {
    std::fprintf(out, kNamedRowFormat, name, type, mark, value);
  } else if (type[0] != '\0' || value[0] != '\0') {
    std::fprintf(out, kRowFormat, name, type, value);
  }
}

// A tag-list option shows one row per declared tag of its kind.
void writeDeclaredTags(std::FILE* out, const Document* doc, const OptionListing& listing,
                       uint32_t kind) {
  DeclaredTagCursor cursor;
  bool first = true;
  // The cursor keeps the position between calls, and a null tag ends the list. With two declared
  // tags, the first row carries name and type and the second only its tag.
  while (const char* tag = nextDeclaredTag(&doc->tagDictionary, kind, &cursor)) {
    if (first)
      writeSettingRow(out, listing.name, listing.typeName, "", tag);
    else
      writeSettingRow(out, "", "", "", tag);
    first = false;
  }
  // Without any declared tag the option still gets its row, with an empty value.
  if (first) writeSettingRow(out, listing.name, listing.typeName, "", "");
}

}  // namespace

void writeConfigHelp(std::FILE* out, const Document* doc) {
  std::fprintf(out, "\nHTML Quarv Configuration Settings\n\n");
  std::fprintf(out, "Within a file, use the form:\n\n");
  std::fprintf(out, "wrap: 72\n");
  std::fprintf(out, "indent: no\n\n");
  std::fprintf(out, "When specified on the command line, use the form:\n\n");
  std::fprintf(out, "--wrap 72 --indent no\n\n");
  writeHeader(out, "Allowable values");
  for (const OptionDef* option : optionsByName(false)) {
    OptionListing listing;
    describeOption(doc, option, &listing);
    // The string is a named local because printColumns reads its characters through a plain
    // pointer until the last row is out.
    const std::string values = listing.hasValues ? allowedValues(option, listing) : "-";
    // Long values continue on further rows, where the used-up name and type columns print as
    // blanks; 90 characters take at least three rows.
    printColumns<3>(out, kRowFormat, kRowWidths, {listing.name, listing.typeName, values.c_str()});
  }
}

void writeCurrentConfig(std::FILE* out, const Document* doc) {
  std::fprintf(out, "\nConfiguration File Settings:\n\n");
  writeHeader(out, "Current Value");
  for (const OptionDef* option : optionsByName(true)) {
    OptionListing listing;
    describeOption(doc, option, &listing);
    // A nonzero kind marks a tag-list option, whose rows come from the document's tag dictionary
    // instead of the listing's current text.
    if (const uint32_t kind = declaredTagKindOf(option->id)) {
      writeDeclaredTags(out, doc, listing, kind);
      continue;
    }
    const char* value =
        option->id == OptionId::Newline ? getOptionPickText(doc, option->id) : listing.currentText;
    writeSettingRow(out, listing.name, listing.typeName, optionIsReadOnly(option) ? "*" : "",
                    value);
  }
  std::fprintf(out,
               "\n\nValues marked with an *asterisk are calculated \n"
               "internally by HTML Quarv\n\n");
}

void printHelpConfig(Document* doc) {
  writeConfigHelp(stdout, doc);
}
void printShowConfig(Document* doc) {
  writeCurrentConfig(stdout, doc);
}

}  // namespace quarv
