/*
 * Defines the options in one constant table and answers lookups by id, by name and by stepping
 * through it. A record's index equals its id, which is checked at compile time, so lookup by id is
 * a plain index while lookup by name is a linear scan. Each record carries its default and, where
 * they exist, the parser that reads its value and the pick list that names its values. Record 0 is
 * a placeholder that iteration skips, which frees 0 to mark the end in both iterators.
 */
#include "config/option_table.h"

#include <cstdio>
#include <iterator>
#include <string_view>

#include "base/fatal.h"
#include "base/string_helpers.h"
#include "config/value_parsers.h"

namespace quarv {

// The position of a text in a pick list is the number stored for it, so reordering entries changes
// what stored numbers and table defaults mean. The closing null is required: getOptionPickText and
// nextPick have no other sign of the end. Here setOptionBool stores 0 or 1, "no" or "yes".
const char* const kBoolPicks[] = {"no", "yes", nullptr};
// The order follows AutoBool, No = 0, Yes = 1 and Auto = 2, because getOptionAutoBool casts the
// stored number straight to that enum. The table defaults use the same numbers: indent starts as
// 0, "no", and output-bom, merge-divs and html5 start as 2, "auto".
const char* const kAutoBoolPicks[] = {"no", "yes", "auto", nullptr};
// The positions have to agree with the codes of Encoding, since getOptionEncoding casts the same
// number that getOptionPickText uses to find the name. Counting from 0, the default 1 of
// char-encoding and output-encoding is "ascii" and the default 3 of input-encoding is "latin1".
const char* const kEncodingPicks[] = {"raw",     "ascii", "latin0",  "latin1",   "utf8",
                                      "iso2022", "mac",   "win1252", "ibm858",   "utf16le",
                                      "utf16be", "utf16", "big5",    "shiftjis", nullptr};
const char* const kNewlinePicks[] = {"LF", "CRLF", "CR", nullptr};
// Two records share this list. doctype-mode stores the position, with default 1 for "auto", but
// has no parser, so a configuration line that names it is reported as malformed. doctype is the
// one users set, a String option read by parseDoctypeOption.
const char* const kDoctypePicks[] = {"omit", "auto", "strict", "transitional", "user", nullptr};
const char* const kRepeatedAttributesPicks[] = {"keep-first", "keep-last", nullptr};
// The record pairs this list with parseIntOption, as for plain numbers such as wrap. Each text
// starts with its own position; a stored number above 3 has no text, and getOptionPickText returns
// null for it.
const char* const kAccessibilityPicks[] = {"0 (Quarv Classic)", "1 (Priority 1 Checks)",
                                           "2 (Priority 2 Checks)", "3 (Priority 3 Checks)",
                                           nullptr};

namespace {

// clang-format off
constexpr OptionDef kOptions[] = {
    {OptionId::Unknown, OptionCategory::Misc, "unknown!", OptionType::Integer, 0, nullptr, nullptr, nullptr},
    {OptionId::IndentSpaces, OptionCategory::Print, "indent-spaces", OptionType::Integer, 2, parseIntOption, nullptr, nullptr},
    {OptionId::Wrap, OptionCategory::Print, "wrap", OptionType::Integer, 68, parseIntOption, nullptr, nullptr},
    {OptionId::TabSize, OptionCategory::Print, "tab-size", OptionType::Integer, 8, parseIntOption, nullptr, nullptr},
    {OptionId::CharEncoding, OptionCategory::Encoding, "char-encoding", OptionType::Integer, 1, parseEncodingOption, kEncodingPicks, nullptr},
    {OptionId::InputEncoding, OptionCategory::Encoding, "input-encoding", OptionType::Integer, 3, parseEncodingOption, kEncodingPicks, nullptr},
    {OptionId::OutputEncoding, OptionCategory::Encoding, "output-encoding", OptionType::Integer, 1, parseEncodingOption, kEncodingPicks, nullptr},
    {OptionId::Newline, OptionCategory::Encoding, "newline", OptionType::Integer, 0, parseNewlineOption, kNewlinePicks, nullptr},
    {OptionId::DoctypeMode, OptionCategory::Markup, "doctype-mode", OptionType::Integer, 1, nullptr, kDoctypePicks, nullptr},
    {OptionId::Doctype, OptionCategory::Markup, "doctype", OptionType::String, 0, parseDoctypeOption, kDoctypePicks, nullptr},
    {OptionId::RepeatedAttributes, OptionCategory::Markup, "repeated-attributes", OptionType::Integer, 1, parseRepeatedAttributesOption, kRepeatedAttributesPicks, nullptr},
    {OptionId::AltText, OptionCategory::Markup, "alt-text", OptionType::String, 0, parseNameOption, nullptr, nullptr},
    {OptionId::SlideStyle, OptionCategory::Misc, "slide-style", OptionType::String, 0, parseStringOption, nullptr, nullptr},
    {OptionId::ErrorFile, OptionCategory::Misc, "error-file", OptionType::String, 0, parseNameOption, nullptr, nullptr},
    {OptionId::OutputFile, OptionCategory::Misc, "output-file", OptionType::String, 0, parseNameOption, nullptr, nullptr},
    {OptionId::WriteBack, OptionCategory::Misc, "write-back", OptionType::Boolean, 0, parseBoolOption, kBoolPicks, nullptr},
    {OptionId::Markup, OptionCategory::Print, "markup", OptionType::Boolean, 1, parseBoolOption, kBoolPicks, nullptr},
    {OptionId::ShowWarnings, OptionCategory::Diagnostics, "show-warnings", OptionType::Boolean, 1, parseBoolOption, kBoolPicks, nullptr},
    {OptionId::Quiet, OptionCategory::Misc, "quiet", OptionType::Boolean, 0, parseBoolOption, kBoolPicks, nullptr},
    {OptionId::Indent, OptionCategory::Print, "indent", OptionType::Integer, 0, parseAutoBoolOption, kAutoBoolPicks, nullptr},
    {OptionId::HideEndtags, OptionCategory::Markup, "hide-endtags", OptionType::Boolean, 0, parseBoolOption, kBoolPicks, nullptr},
    {OptionId::InputXml, OptionCategory::Markup, "input-xml", OptionType::Boolean, 0, parseBoolOption, kBoolPicks, nullptr},
    {OptionId::OutputXml, OptionCategory::Markup, "output-xml", OptionType::Boolean, 0, parseBoolOption, kBoolPicks, nullptr},
    {OptionId::OutputXhtml, OptionCategory::Markup, "output-xhtml", OptionType::Boolean, 0, parseBoolOption, kBoolPicks, nullptr},
    {OptionId::OutputHtml, OptionCategory::Markup, "output-html", OptionType::Boolean, 0, parseBoolOption, kBoolPicks, nullptr},
    {OptionId::AddXmlDecl, OptionCategory::Markup, "add-xml-decl", OptionType::Boolean, 0, parseBoolOption, kBoolPicks, nullptr},
    {OptionId::UppercaseTags, OptionCategory::Markup, "uppercase-tags", OptionType::Boolean, 0, parseBoolOption, kBoolPicks, nullptr},
    {OptionId::UppercaseAttributes, OptionCategory::Markup, "uppercase-attributes", OptionType::Boolean, 0, parseBoolOption, kBoolPicks, nullptr},
    {OptionId::Bare, OptionCategory::Markup, "bare", OptionType::Boolean, 0, parseBoolOption, kBoolPicks, nullptr},
    {OptionId::Clean, OptionCategory::Markup, "clean", OptionType::Boolean, 0, parseBoolOption, kBoolPicks, nullptr},
    {OptionId::LogicalEmphasis, OptionCategory::Markup, "logical-emphasis", OptionType::Boolean, 0, parseBoolOption, kBoolPicks, nullptr},
    {OptionId::DropProprietaryAttributes, OptionCategory::Markup, "drop-proprietary-attributes", OptionType::Boolean, 0, parseBoolOption, kBoolPicks, nullptr},
    {OptionId::DropFontTags, OptionCategory::Markup, "drop-font-tags", OptionType::Boolean, 0, parseBoolOption, kBoolPicks, nullptr},
    {OptionId::DropEmptyParas, OptionCategory::Markup, "drop-empty-paras", OptionType::Boolean, 1, parseBoolOption, kBoolPicks, nullptr},
    {OptionId::FixBadComments, OptionCategory::Markup, "fix-bad-comments", OptionType::Boolean, 1, parseBoolOption, kBoolPicks, nullptr},
    {OptionId::BreakBeforeBr, OptionCategory::Print, "break-before-br", OptionType::Boolean, 0, parseBoolOption, kBoolPicks, nullptr},
    {OptionId::Split, OptionCategory::Print, "split", OptionType::Boolean, 0, parseBoolOption, kBoolPicks, nullptr},
    {OptionId::NumericEntities, OptionCategory::Markup, "numeric-entities", OptionType::Boolean, 0, parseBoolOption, kBoolPicks, nullptr},
    {OptionId::QuoteMarks, OptionCategory::Markup, "quote-marks", OptionType::Boolean, 0, parseBoolOption, kBoolPicks, nullptr},
    {OptionId::QuoteNbsp, OptionCategory::Markup, "quote-nbsp", OptionType::Boolean, 1, parseBoolOption, kBoolPicks, nullptr},
    {OptionId::QuoteAmpersand, OptionCategory::Markup, "quote-ampersand", OptionType::Boolean, 1, parseBoolOption, kBoolPicks, nullptr},
    {OptionId::WrapAttributes, OptionCategory::Print, "wrap-attributes", OptionType::Boolean, 0, parseBoolOption, kBoolPicks, nullptr},
    {OptionId::WrapScriptLiterals, OptionCategory::Print, "wrap-script-literals", OptionType::Boolean, 0, parseBoolOption, kBoolPicks, nullptr},
    {OptionId::WrapSections, OptionCategory::Print, "wrap-sections", OptionType::Boolean, 1, parseBoolOption, kBoolPicks, nullptr},
    {OptionId::WrapAsp, OptionCategory::Print, "wrap-asp", OptionType::Boolean, 1, parseBoolOption, kBoolPicks, nullptr},
    {OptionId::WrapJste, OptionCategory::Print, "wrap-jste", OptionType::Boolean, 1, parseBoolOption, kBoolPicks, nullptr},
    {OptionId::WrapPhp, OptionCategory::Print, "wrap-php", OptionType::Boolean, 1, parseBoolOption, kBoolPicks, nullptr},
    {OptionId::FixBackslash, OptionCategory::Markup, "fix-backslash", OptionType::Boolean, 1, parseBoolOption, kBoolPicks, nullptr},
    {OptionId::IndentAttributes, OptionCategory::Print, "indent-attributes", OptionType::Boolean, 0, parseBoolOption, kBoolPicks, nullptr},
    {OptionId::AssumeXmlProcins, OptionCategory::Markup, "assume-xml-procins", OptionType::Boolean, 0, parseBoolOption, kBoolPicks, nullptr},
    {OptionId::AddXmlSpace, OptionCategory::Markup, "add-xml-space", OptionType::Boolean, 0, parseBoolOption, kBoolPicks, nullptr},
    {OptionId::EncloseText, OptionCategory::Markup, "enclose-text", OptionType::Boolean, 0, parseBoolOption, kBoolPicks, nullptr},
    {OptionId::EncloseBlockText, OptionCategory::Markup, "enclose-block-text", OptionType::Boolean, 0, parseBoolOption, kBoolPicks, nullptr},
    {OptionId::KeepTime, OptionCategory::Misc, "keep-time", OptionType::Boolean, 0, parseBoolOption, kBoolPicks, nullptr},
    {OptionId::Word2000, OptionCategory::Markup, "word-2000", OptionType::Boolean, 0, parseBoolOption, kBoolPicks, nullptr},
    {OptionId::QuarvMark, OptionCategory::Misc, "quarv-mark", OptionType::Boolean, 1, parseBoolOption, kBoolPicks, nullptr},
    {OptionId::GnuEmacs, OptionCategory::Misc, "gnu-emacs", OptionType::Boolean, 0, parseBoolOption, kBoolPicks, nullptr},
    {OptionId::GnuEmacsFile, OptionCategory::Misc, "gnu-emacs-file", OptionType::String, 0, parseNameOption, nullptr, nullptr},
    {OptionId::LiteralAttributes, OptionCategory::Markup, "literal-attributes", OptionType::Boolean, 0, parseBoolOption, kBoolPicks, nullptr},
    {OptionId::ShowBodyOnly, OptionCategory::Markup, "show-body-only", OptionType::Boolean, 0, parseBoolOption, kBoolPicks, nullptr},
    {OptionId::FixUri, OptionCategory::Markup, "fix-uri", OptionType::Boolean, 1, parseBoolOption, kBoolPicks, nullptr},
    {OptionId::LowerLiterals, OptionCategory::Markup, "lower-literals", OptionType::Boolean, 1, parseBoolOption, kBoolPicks, nullptr},
    {OptionId::HideComments, OptionCategory::Markup, "hide-comments", OptionType::Boolean, 0, parseBoolOption, kBoolPicks, nullptr},
    {OptionId::IndentCdata, OptionCategory::Markup, "indent-cdata", OptionType::Boolean, 0, parseBoolOption, kBoolPicks, nullptr},
    {OptionId::ForceOutput, OptionCategory::Misc, "force-output", OptionType::Boolean, 0, parseBoolOption, kBoolPicks, nullptr},
    {OptionId::ShowErrors, OptionCategory::Diagnostics, "show-errors", OptionType::Integer, 6, parseIntOption, nullptr, nullptr},
    {OptionId::AsciiChars, OptionCategory::Encoding, "ascii-chars", OptionType::Boolean, 0, parseBoolOption, kBoolPicks, nullptr},
    {OptionId::JoinClasses, OptionCategory::Markup, "join-classes", OptionType::Boolean, 0, parseBoolOption, kBoolPicks, nullptr},
    {OptionId::JoinStyles, OptionCategory::Markup, "join-styles", OptionType::Boolean, 1, parseBoolOption, kBoolPicks, nullptr},
    {OptionId::EscapeCdata, OptionCategory::Markup, "escape-cdata", OptionType::Boolean, 0, parseBoolOption, kBoolPicks, nullptr},
    {OptionId::Language, OptionCategory::Encoding, "language", OptionType::String, 0, parseStringOption, nullptr, nullptr},
    {OptionId::Ncr, OptionCategory::Markup, "ncr", OptionType::Boolean, 1, parseBoolOption, kBoolPicks, nullptr},
    {OptionId::OutputBom, OptionCategory::Encoding, "output-bom", OptionType::Integer, 2, parseAutoBoolOption, kAutoBoolPicks, nullptr},
    {OptionId::ReplaceColor, OptionCategory::Markup, "replace-color", OptionType::Boolean, 0, parseBoolOption, kBoolPicks, nullptr},
    {OptionId::CssPrefix, OptionCategory::Markup, "css-prefix", OptionType::String, 0, parseCssPrefixOption, nullptr, nullptr},
    {OptionId::NewInlineTags, OptionCategory::Markup, "new-inline-tags", OptionType::String, 0, parseTagNamesOption, nullptr, nullptr},
    {OptionId::NewBlocklevelTags, OptionCategory::Markup, "new-blocklevel-tags", OptionType::String, 0, parseTagNamesOption, nullptr, nullptr},
    {OptionId::NewEmptyTags, OptionCategory::Markup, "new-empty-tags", OptionType::String, 0, parseTagNamesOption, nullptr, nullptr},
    {OptionId::NewPreTags, OptionCategory::Markup, "new-pre-tags", OptionType::String, 0, parseTagNamesOption, nullptr, nullptr},
    {OptionId::AccessibilityCheck, OptionCategory::Diagnostics, "accessibility-check", OptionType::Integer, 0, parseIntOption, kAccessibilityPicks, nullptr},
    {OptionId::VerticalSpace, OptionCategory::Print, "vertical-space", OptionType::Boolean, 0, parseBoolOption, kBoolPicks, nullptr},
    {OptionId::PunctuationWrap, OptionCategory::Print, "punctuation-wrap", OptionType::Boolean, 0, parseBoolOption, kBoolPicks, nullptr},
    {OptionId::MergeDivs, OptionCategory::Markup, "merge-divs", OptionType::Integer, 2, parseAutoBoolOption, kAutoBoolPicks, nullptr},
    {OptionId::DecorateInferredUl, OptionCategory::Markup, "decorate-inferred-ul", OptionType::Boolean, 0, parseBoolOption, kBoolPicks, nullptr},
    {OptionId::Html5, OptionCategory::Markup, "html5", OptionType::Integer, 2, parseAutoBoolOption, kAutoBoolPicks, nullptr},
    {OptionId::Check, OptionCategory::Misc, "check", OptionType::Boolean, 0, parseBoolOption, kBoolPicks, nullptr},};
// clang-format on

static_assert(std::size(kOptions) == kOptionCount);

// Being constexpr, this runs inside the static_assert below and not at run time. The size check
// above ensures that the loop covers the whole table.
constexpr bool idsMatchPositions() {
  for (uint32_t i = 0; i < kOptionCount; ++i)
    if (uint32_t(kOptions[i].id) != i) return false;
  return true;
}
// optionById uses the id as an index, and OptionStore keeps its cells by the same number. Two
// swapped rows would otherwise compile and hand out the wrong name, default and parser.
static_assert(idsMatchPositions(), "every record's id must equal its index");

// Upper limit on the texts nextPick returns for one option. At iterator 15 the text at index 14 is
// returned and the walk ends even if more follow. The longest list, the 14 encoding names, fits.
constexpr uint32_t kMaxPicksVisited = 15;

}  // namespace

const OptionDef* optionTable() {
  return kOptions;
}

// Id 0 is in range and yields the placeholder record, not null, so a caller that wants a real
// option has to exclude it, as resetOption does with OptionId::Unknown.
const OptionDef* optionById(uint32_t id) {
  return id < kOptionCount ? &kOptions[id] : nullptr;
}

const OptionDef* optionById(OptionId id) {
  return optionById(uint32_t(id));
}

// Returns the first match, or null when there is none or no name is given. The placeholder takes
// part: "unknown!" finds record 0, whose null parser makes readSetting report a malformed argument
// instead of an unknown option.
const OptionDef* optionByName(const char* name) {
  if (!name) return nullptr;
  for (const OptionDef& option : kOptions)
    if (equalsNoCase(name, option.name)) return &option;
  return nullptr;
}

// Starts behind the placeholder; a start at 0 would read as the end.
OptionIterator firstOption() {
  return 1;
}

// Returns the record at the iterator and moves on, setting the iterator to 0 after the last record
// so that a loop can run while it is nonzero.
const OptionDef* nextOption(OptionIterator* iterator) {
  // An iterator that is 0 or past the table gives null and is left as it is.
  if (!iterator || *iterator == 0 || *iterator >= kOptionCount) return nullptr;
  const OptionDef* option = &kOptions[*iterator];
  *iterator = *iterator + 1 < kOptionCount ? *iterator + 1 : 0;
  return option;
}

// A null record maps to kOptionCount, the first number that is not an id; 0 would not do, since it
// is the placeholder's id. Passing the result to optionById gives null again.
uint32_t optionId(const OptionDef* option) {
  return option ? uint32_t(option->id) : kOptionCount;
}

const char* optionName(const OptionDef* option) {
  return option ? option->name : nullptr;
}

int optionType(const OptionDef* option) {
  return option ? int(option->type) : -1;
}

int optionCategory(const OptionDef* option) {
  return option ? int(option->category) : -1;
}

// Having no parser is what makes an option read-only, as with doctype-mode and the placeholder.
// Program code can still change such a value through setOptionInt. A null record counts as
// read-only too.
bool optionIsReadOnly(const OptionDef* option) {
  return !option || !option->parser;
}

// The names are in the order of the OptionCategory numbers, which serve as the index, so a new
// category needs its name at the matching place.
const char* categoryName(uint32_t category) {
  static const char* const kNames[] = {"markup", "diagnostics", "print", "encoding", "misc"};
  if (category < std::size(kNames)) return kNames[category];
  char message[64];
  std::snprintf(message, sizeof message, "impossible value for id='%d'.", int(category));
  fatalError(message);
  return nullptr;
}

// The iterator is one past the index of the next text; 0 marks the end.
PickIterator firstPick(const OptionDef* option) {
  // A missing or empty list gives 0 at once, so a loop over the iterator does not start.
  return option && option->pickList && option->pickList[0] ? 1 : 0;
}

// Returns the current text and steps on. For newline the iterator runs 1, 2, 3, 0 while the calls
// return "LF", "CRLF" and "CR". The iterator has to come from firstPick or an earlier call for the
// same option, because it is not checked against the list's length.
const char* nextPick(const OptionDef* option, PickIterator* iterator) {
  if (!option || !option->pickList || !iterator || *iterator == 0) return nullptr;
  const char* text = option->pickList[*iterator - 1];
  // The text itself is tested before the entry after it is read, so that the read does not go
  // beyond the terminator. The walk ends when that next entry is null or the limit is reached.
  const bool more = *iterator < kMaxPicksVisited && text && option->pickList[*iterator];
  *iterator = more ? *iterator + 1 : 0;
  return text;
}

}  // namespace quarv
