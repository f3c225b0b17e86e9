// The plain help of "-help": usage, the command-line options by group and a
// few hints.
#include <array>
#include <cstdio>
#include <string>

#include "base/release.h"
#include "frontend/columns.h"
#include "frontend/help.h"
#include "frontend/help_table.h"
#include "quarv/quarv.h"

namespace quarv {
namespace {

constexpr const char* kHtmlStandardsSite = "https://www.w3.org/MarkUp/";

// Width and precision are equal, so short text is padded and long text cut. The numbers repeat
// those of kRowWidths and must change together with them. A row takes 1 + 19 + 1 + 58 = 79
// characters before the newline.
constexpr const char* kRowFormat = " %-19.19s %-58.58s\n";
constexpr std::array<std::size_t, 2> kRowWidths = {19, 58};

// The first column: the option and its aliases.
std::string spellings(const HelpRecord& record) {
  std::string text = record.name;
  // Null aliases are skipped, so "-help" gives "-help, -h, -?" while "-omit" stays alone.
  for (const char* alias : {record.alias1, record.alias2})
    if (alias) text.append(", ").append(alias);
  return text;
}

void writeGroup(std::FILE* out, HelpGroup group) {
  // Dereferenced without a test: the group must be below Count, which the loop in writeHelp
  // ensures.
  const std::string label = helpGroup(group)->label;
  // The underline is as long as the label, 13 hyphens for "Miscellaneous".
  std::fprintf(out, "%s\n%s\n", label.c_str(), std::string(label.size(), '-').c_str());
  // The whole table is scanned for each group, so a record prints under its group wherever it
  // stands, and in table order within it.
  for (const HelpRecord* record = helpTable(); record->name; ++record) {
    if (record->group != group) continue;
    const std::string names = spellings(*record);
    printColumns<2>(out, kRowFormat, kRowWidths, {names.c_str(), record->description});
  }
  std::fprintf(out, "\n");
}

}  // namespace

void writeHelp(std::FILE* out, const char* programName) {
  // A null program name falls back to "quarv", since %s needs a real string.
  std::fprintf(out, "%s [option...] [file...] [option...] [file...]\n",
               programName ? programName : "quarv");
  std::fprintf(out, "Utility to clean up and pretty print HTML/XHTML/XML\n");
  std::fprintf(out, "see %s\n", kProjectSite);
  std::fprintf(out, "\n");
  std::fprintf(out, "Options for HTML Quarv for %s released on %s:\n", kPlatformName,
               releaseDate());
  std::fprintf(out, "\n");
  for (uint32_t group = 0; group < uint32_t(HelpGroup::Count); ++group)
    writeGroup(out, HelpGroup(group));
  std::fprintf(out,
               "Use --blah blarg for any configuration option \"blah\" with argument \"blarg\"\n");
  std::fprintf(out, "\n");
  std::fprintf(out, "Input/Output default to stdin/stdout respectively\n");
  std::fprintf(out, "Single letter options apart from -f may be combined\n");
  std::fprintf(out, "as in:  quarv -f errs.txt -imu foo.html\n");
  std::fprintf(out, "For further info on HTML see %s\n", kHtmlStandardsSite);
  std::fprintf(out, "\n");
}

void printHelp(Document*, const char* programName) {
  writeHelp(stdout, programName);
}

}  // namespace quarv
