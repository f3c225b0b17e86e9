// The option table: one read-only record per option, indexed by OptionId,
// giving its configuration name, category, type, default, value parser and
// pick list. Current values live in each Document's option store.
#pragma once

#include <cstdint>

#include "config/auto_bool.h"

namespace quarv {

struct OptionStore;
struct OptionDef;

// Option ids are the records' positions in the table.
enum class OptionId : uint32_t {
  Unknown,                    // unknown!
  IndentSpaces,               // indent-spaces
  Wrap,                       // wrap
  TabSize,                    // tab-size
  CharEncoding,               // char-encoding
  InputEncoding,              // input-encoding
  OutputEncoding,             // output-encoding
  Newline,                    // newline
  DoctypeMode,                // doctype-mode
  Doctype,                    // doctype
  RepeatedAttributes,         // repeated-attributes
  AltText,                    // alt-text
  SlideStyle,                 // slide-style
  ErrorFile,                  // error-file
  OutputFile,                 // output-file
  WriteBack,                  // write-back
  Markup,                     // markup
  ShowWarnings,               // show-warnings
  Quiet,                      // quiet
  Indent,                     // indent
  HideEndtags,                // hide-endtags
  InputXml,                   // input-xml
  OutputXml,                  // output-xml
  OutputXhtml,                // output-xhtml
  OutputHtml,                 // output-html
  AddXmlDecl,                 // add-xml-decl
  UppercaseTags,              // uppercase-tags
  UppercaseAttributes,        // uppercase-attributes
  Bare,                       // bare
  Clean,                      // clean
  LogicalEmphasis,            // logical-emphasis
  DropProprietaryAttributes,  // drop-proprietary-attributes
  DropFontTags,               // drop-font-tags
  DropEmptyParas,             // drop-empty-paras
  FixBadComments,             // fix-bad-comments
  BreakBeforeBr,              // break-before-br
  Split,                      // split
  NumericEntities,            // numeric-entities
  QuoteMarks,                 // quote-marks
  QuoteNbsp,                  // quote-nbsp
  QuoteAmpersand,             // quote-ampersand
  WrapAttributes,             // wrap-attributes
  WrapScriptLiterals,         // wrap-script-literals
  WrapSections,               // wrap-sections
  WrapAsp,                    // wrap-asp
  WrapJste,                   // wrap-jste
  WrapPhp,                    // wrap-php
  FixBackslash,               // fix-backslash
  IndentAttributes,           // indent-attributes
  AssumeXmlProcins,           // assume-xml-procins
  AddXmlSpace,                // add-xml-space
  EncloseText,                // enclose-text
  EncloseBlockText,           // enclose-block-text
  KeepTime,                   // keep-time
  Word2000,                   // word-2000
  QuarvMark,                  // quarv-mark
  GnuEmacs,                   // gnu-emacs
  GnuEmacsFile,               // gnu-emacs-file
  LiteralAttributes,          // literal-attributes
  ShowBodyOnly,               // show-body-only
  FixUri,                     // fix-uri
  LowerLiterals,              // lower-literals
  HideComments,               // hide-comments
  IndentCdata,                // indent-cdata
  ForceOutput,                // force-output
  ShowErrors,                 // show-errors
  AsciiChars,                 // ascii-chars
  JoinClasses,                // join-classes
  JoinStyles,                 // join-styles
  EscapeCdata,                // escape-cdata
  Language,                   // language
  Ncr,                        // ncr
  OutputBom,                  // output-bom
  ReplaceColor,               // replace-color
  CssPrefix,                  // css-prefix
  NewInlineTags,              // new-inline-tags
  NewBlocklevelTags,          // new-blocklevel-tags
  NewEmptyTags,               // new-empty-tags
  NewPreTags,                 // new-pre-tags
  AccessibilityCheck,         // accessibility-check
  VerticalSpace,              // vertical-space
  PunctuationWrap,            // punctuation-wrap
  MergeDivs,                  // merge-divs
  DecorateInferredUl,         // decorate-inferred-ul
  Html5,                      // html5
  Check,                      // check
  Count
};

// Grouping used by the option documentation.
enum class OptionCategory : uint32_t { Markup, Diagnostics, Print, Encoding, Misc };

enum class OptionType : uint32_t { String, Integer, Boolean };

// Reads a value for the option from the document's configuration reader and
// stores it; true when the value was accepted.
using ValueParser = bool (*)(OptionStore* store, const OptionDef* option);

struct OptionDef {
  OptionId id;
  OptionCategory category;
  const char* name;
  OptionType type;
  uint32_t defaultValue;
  ValueParser parser;           // null for options that users cannot set
  const char* const* pickList;  // null-terminated value texts, or null
  const char* defaultString;
};

inline constexpr uint32_t kOptionCount = uint32_t(OptionId::Count);

extern const char* const kBoolPicks[];
extern const char* const kAutoBoolPicks[];
extern const char* const kEncodingPicks[];
extern const char* const kNewlinePicks[];
extern const char* const kDoctypePicks[];
extern const char* const kRepeatedAttributesPicks[];
extern const char* const kAccessibilityPicks[];

// The table itself, for code that needs to walk it.
const OptionDef* optionTable();

// Lookups. Null results for ids above the table and for unknown names.
const OptionDef* optionById(OptionId id);
const OptionDef* optionById(uint32_t id);
const OptionDef* optionByName(const char* name);

// Iteration over options 1 to kOptionCount - 1 in id order; the placeholder record is
// skipped. The iterator is 0 once the last option has been returned.
using OptionIterator = uint32_t;
OptionIterator firstOption();
const OptionDef* nextOption(OptionIterator* iterator);

// Field accessors that tolerate a null record.
uint32_t optionId(const OptionDef* option);  // kOptionCount for null
const char* optionName(const OptionDef* option);
int optionType(const OptionDef* option);      // -1 for null
int optionCategory(const OptionDef* option);  // -1 for null
bool optionIsReadOnly(const OptionDef* option);
// "markup", "diagnostics", ...; any other code ends the process.
const char* categoryName(uint32_t category);

// Iteration over a pick list; at most 15 texts are visited.
using PickIterator = uint32_t;
PickIterator firstPick(const OptionDef* option);
const char* nextPick(const OptionDef* option, PickIterator* iterator);

}  // namespace quarv
