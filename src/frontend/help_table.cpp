/*
 * Keeps the command-line options as one constant table of records, with a second small table that
 * gives each group its XML class name and its heading. Readers walk the records from helpTable
 * until they meet the null name, and turn a record's group into its texts with helpGroup. The
 * order of the records is the order of output: the XML help prints them straight through, while
 * the plain help and the manual page go through the table once per group and pick the matching
 * records. Everything is constexpr, so there is nothing to set up and nothing to free.
 */
#include "frontend/help_table.h"

#include <iterator>

namespace quarv {
namespace {

// Indexed by the value of HelpGroup, so the entries must stay in the order of the enumerators:
// CharEncoding has the value 2 and finds the third entry, "char-encoding". The class name goes
// into an attribute of the XML help without escaping, so it must hold no quote or angle bracket.
// The label serves as a heading in both the plain help and the manual page.
constexpr HelpGroupDef kGroups[] = {
    {.className = "file-manip", .label = "File manipulation"},
    {.className = "process-directives", .label = "Processing directives"},
    {.className = "char-encoding", .label = "Character encodings"},
    {.className = "misc", .label = "Miscellaneous"},
};
// Stops the build when a group is added to the enum without an entry here, or the other way round.
// Count is the last enumerator and so equals the number of groups, 4 at present. Only the number
// is compared, so the order has to be kept by hand: two swapped entries would compile and put
// options under the wrong heading.
static_assert(std::size(kGroups) == std::size_t(HelpGroup::Count));

using enum HelpGroup;

// clang-format off
constexpr HelpRecord kRecords[] = {
    {.name = "-output <file>", .description = "write output to the specified <file>", .eqconfig = "output-file: <file>", .group = FileManip, .alias1 = "-o <file>", .alias2 = nullptr},
    {.name = "-config <file>", .description = "set configuration options from the specified <file>", .eqconfig = nullptr, .group = FileManip, .alias1 = nullptr, .alias2 = nullptr},
    {.name = "-file <file>", .description = "write errors to the specified <file>", .eqconfig = "error-file: <file>", .group = FileManip, .alias1 = "-f <file>", .alias2 = nullptr},
    {.name = "-modify", .description = "modify the original input files", .eqconfig = "write-back: yes", .group = FileManip, .alias1 = "-m", .alias2 = nullptr},
    {.name = "-indent", .description = "indent element content", .eqconfig = "indent: auto", .group = ProcessDirectives, .alias1 = "-i", .alias2 = nullptr},
    {.name = "-wrap <column>", .description = "wrap text at the specified <column>. 0 is assumed if <column> is missing. When this option is omitted, the default of the configuration option \"wrap\" applies.", .eqconfig = "wrap: <column>", .group = ProcessDirectives, .alias1 = "-w <column>", .alias2 = nullptr},
    {.name = "-upper", .description = "force tags to upper case", .eqconfig = "uppercase-tags: yes", .group = ProcessDirectives, .alias1 = "-u", .alias2 = nullptr},
    {.name = "-clean", .description = "replace FONT, NOBR and CENTER tags by CSS", .eqconfig = "clean: yes", .group = ProcessDirectives, .alias1 = "-c", .alias2 = nullptr},
    {.name = "-bare", .description = "strip out smart quotes and em dashes, etc.", .eqconfig = "bare: yes", .group = ProcessDirectives, .alias1 = "-b", .alias2 = nullptr},
    {.name = "-numeric", .description = "output numeric rather than named entities", .eqconfig = "numeric-entities: yes", .group = ProcessDirectives, .alias1 = "-n", .alias2 = nullptr},
    {.name = "-errors", .description = "only show errors", .eqconfig = "markup: no", .group = ProcessDirectives, .alias1 = "-e", .alias2 = nullptr},
    {.name = "-quiet", .description = "suppress nonessential output", .eqconfig = "quiet: yes", .group = ProcessDirectives, .alias1 = "-q", .alias2 = nullptr},
    {.name = "-omit", .description = "omit optional end tags", .eqconfig = "hide-endtags: yes", .group = ProcessDirectives, .alias1 = nullptr, .alias2 = nullptr},
    {.name = "-xml", .description = "specify the input is well formed XML", .eqconfig = "input-xml: yes", .group = ProcessDirectives, .alias1 = nullptr, .alias2 = nullptr},
    {.name = "-asxml", .description = "convert HTML to well formed XHTML", .eqconfig = "output-xhtml: yes", .group = ProcessDirectives, .alias1 = "-asxhtml", .alias2 = nullptr},
    {.name = "-ashtml", .description = "force XHTML to well formed HTML", .eqconfig = "output-html: yes", .group = ProcessDirectives, .alias1 = nullptr, .alias2 = nullptr},
    {.name = "-access <level>", .description = "do additional accessibility checks (<level> = 0, 1, 2, 3). 0 is assumed if <level> is missing.", .eqconfig = "accessibility-check: <level>", .group = ProcessDirectives, .alias1 = nullptr, .alias2 = nullptr},
    {.name = "-raw", .description = "output values above 127 without conversion to entities", .eqconfig = nullptr, .group = CharEncoding, .alias1 = nullptr, .alias2 = nullptr},
    {.name = "-ascii", .description = "use ISO-8859-1 for input, US-ASCII for output", .eqconfig = nullptr, .group = CharEncoding, .alias1 = nullptr, .alias2 = nullptr},
    {.name = "-latin0", .description = "use ISO-8859-15 for input, US-ASCII for output", .eqconfig = nullptr, .group = CharEncoding, .alias1 = nullptr, .alias2 = nullptr},
    {.name = "-latin1", .description = "use ISO-8859-1 for both input and output", .eqconfig = nullptr, .group = CharEncoding, .alias1 = nullptr, .alias2 = nullptr},
    {.name = "-iso2022", .description = "use ISO-2022 for both input and output", .eqconfig = nullptr, .group = CharEncoding, .alias1 = nullptr, .alias2 = nullptr},
    {.name = "-utf8", .description = "use UTF-8 for both input and output", .eqconfig = nullptr, .group = CharEncoding, .alias1 = nullptr, .alias2 = nullptr},
    {.name = "-mac", .description = "use MacRoman for input, US-ASCII for output", .eqconfig = nullptr, .group = CharEncoding, .alias1 = nullptr, .alias2 = nullptr},
    {.name = "-win1252", .description = "use Windows-1252 for input, US-ASCII for output", .eqconfig = nullptr, .group = CharEncoding, .alias1 = nullptr, .alias2 = nullptr},
    {.name = "-ibm858", .description = "use IBM-858 (CP850+Euro) for input, US-ASCII for output", .eqconfig = nullptr, .group = CharEncoding, .alias1 = nullptr, .alias2 = nullptr},
    {.name = "-utf16le", .description = "use UTF-16LE for both input and output", .eqconfig = nullptr, .group = CharEncoding, .alias1 = nullptr, .alias2 = nullptr},
    {.name = "-utf16be", .description = "use UTF-16BE for both input and output", .eqconfig = nullptr, .group = CharEncoding, .alias1 = nullptr, .alias2 = nullptr},
    {.name = "-utf16", .description = "use UTF-16 for both input and output", .eqconfig = nullptr, .group = CharEncoding, .alias1 = nullptr, .alias2 = nullptr},
    {.name = "-big5", .description = "use Big5 for both input and output", .eqconfig = nullptr, .group = CharEncoding, .alias1 = nullptr, .alias2 = nullptr},
    {.name = "-shiftjis", .description = "use Shift_JIS for both input and output", .eqconfig = nullptr, .group = CharEncoding, .alias1 = nullptr, .alias2 = nullptr},
    {.name = "-language <lang>", .description = "set the two-letter language code <lang> (for future use)", .eqconfig = "language: <lang>", .group = CharEncoding, .alias1 = nullptr, .alias2 = nullptr},
    {.name = "-version", .description = "show the version of Quarv", .eqconfig = nullptr, .group = Misc, .alias1 = "-v", .alias2 = nullptr},
    {.name = "-help", .description = "list the command line options", .eqconfig = nullptr, .group = Misc, .alias1 = "-h", .alias2 = "-?"},
    {.name = "-xml-help", .description = "list the command line options in XML format", .eqconfig = nullptr, .group = Misc, .alias1 = nullptr, .alias2 = nullptr},
    {.name = "-help-config", .description = "list all configuration options", .eqconfig = nullptr, .group = Misc, .alias1 = nullptr, .alias2 = nullptr},
    {.name = "-xml-config", .description = "list all configuration options in XML format", .eqconfig = nullptr, .group = Misc, .alias1 = nullptr, .alias2 = nullptr},
    {.name = "-show-config", .description = "list the current configuration settings", .eqconfig = nullptr, .group = Misc, .alias1 = nullptr, .alias2 = nullptr},
    {.name = nullptr, .description = nullptr, .eqconfig = nullptr, .group = Misc, .alias1 = nullptr, .alias2 = nullptr},
};
// clang-format on

// 38 options and the closing record.
static_assert(std::size(kRecords) == 39);

}  // namespace

// The result points into kGroups, stays valid for the whole run and must not be freed. The groups
// in the records are all below Count, so the help writers use the result without a null test; code
// that passes a number of its own must stay below Count, as their loops do.
const HelpGroupDef* helpGroup(HelpGroup group) {
  // The enum is unsigned, so one comparison covers the whole range. Misc is 3, which is below 4,
  // and gives the last entry; Count is 4 and gives null. A number cast to HelpGroup, say 7, also
  // gives null instead of reading past the array.
  return uint32_t(group) < std::size(kGroups) ? &kGroups[uint32_t(group)] : nullptr;
}

// No length is given, so a caller steps on until the name is null. The closing record has a null
// description as well, and its group, Misc, is only a filler, so the name must be tested before
// the other fields: a walk that looked at the group first would take the closing record for a Misc
// option. New options go before it, and the size in the static_assert goes up by one.
const HelpRecord* helpTable() {
  return kRecords;
}

}  // namespace quarv
