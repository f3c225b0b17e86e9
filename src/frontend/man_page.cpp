// The manual page, quarv.1, written from the tables that "-help" and
// "-help-config" print, so that it cannot disagree with them: every
// command-line option, every configuration option with its type, default,
// allowed values and description, the exit statuses, the environment
// variable and examples.
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include "base/release.h"
#include "config/option_table.h"
#include "frontend/help.h"
#include "frontend/help_table.h"
#include "frontend/option_docs.h"
#include "frontend/option_listing.h"
#include "quarv/quarv.h"

namespace quarv {
namespace {

// Text for roff: backslashes and hyphens kept as typed, and no line may
// begin with a control character.
std::string roff(std::string_view text) {
  std::string out;
  out.reserve(text.size() + 8);
  for (char c : text) {
    if (c == '\\')
      out += "\\e";
    else if (c == '-')
      out += "\\-";
    else
      out += c;
    // Puts roff's zero-width character at the start of the new line, so that a full stop or
    // apostrophe there is printed and not read as a request: a line ".b" comes out as "\&.b".
    if (c == '\n') out += "\\&";
  }
  // The first character has no newline before it and needs its own test. The empty check comes
  // first because out[0] is read next.
  if (!out.empty() && (out[0] == '.' || out[0] == '\'')) out.insert(0, "\\&");
  return out;
}

struct EntityName {
  std::string_view name;
  char character;
};
// The names that descriptionText decodes. Other references, numeric ones included, keep their
// ampersand and stay as typed.
constexpr EntityName kEntities[] = {
    {"lt", '<'}, {"gt", '>'}, {"amp", '&'}, {"quot", '"'}, {"apos", '\''}};

// An option description is an XHTML fragment: code becomes bold, a line
// break a new line, other markup goes, references become their characters.
std::string descriptionText(std::string_view html) {
  std::string plain;
  plain.reserve(html.size());
  std::string out;
  // Text is collected in plain and escaped only here, so that the font changes and .br requests
  // added straight to out keep their backslashes: roff() would turn \fB into \efB, which prints
  // instead of switching the font. A tag must flush first, or the text before it would land after
  // the font change.
  auto flush = [&] {
    out += roff(plain);
    plain.clear();
  };
  for (std::size_t i = 0; i < html.size(); ++i) {
    const char c = html[i];
    if (c == '<') {
      const std::size_t end = html.find('>', i);
      // A '<' that is never closed ends the conversion and the rest is dropped; the flush after
      // the loop still writes the text before it.
      if (end == std::string_view::npos) break;
      const std::string_view tag = html.substr(i + 1, end - i - 1);
      flush();
      // The prefix test below accepts "br" and "br /" alike. A tag that matches no case vanishes,
      // while its content stays.
      if (tag == "code")
        out += "\\fB";
      else if (tag == "/code")
        out += "\\fR";
      else if (tag.starts_with("br"))
        out += "\n.br\n";
      i = end;
    } else if (c == '&') {
      const std::size_t end = html.find(';', i);
      const std::string_view name =
          end == std::string_view::npos ? std::string_view() : html.substr(i + 1, end - i - 1);
      // Zero means no match. For &lt;pre&gt; the first name is "lt", so '<' goes to plain and i
      // moves to the semicolon; the decoded character is not scanned again and cannot start a tag.
      // In the same way &amp;#233; comes out as &#233;.
      char character = 0;
      for (const EntityName& entity : kEntities)
        if (entity.name == name) character = entity.character;
      if (character) {
        plain += character;
        i = end;
      } else {
        // Unknown name or no semicolon: only the ampersand is copied, and the loop reads the
        // characters after it as usual.
        plain += c;
      }
    } else {
      plain += c;
    }
  }
  flush();
  // Trailing blanks would only make empty output lines.
  while (!out.empty() && (out.back() == ' ' || out.back() == '\n')) out.pop_back();
  return out;
}

void writeCommandLineOptions(std::FILE* out) {
  std::fprintf(out, ".SH OPTIONS\n");
  std::fprintf(out,
               "Options apply to the files that follow them. Single letter options apart from "
               "\\fB\\-f\\fR may be combined, as in \\fB\\-imu\\fR.\n");
  for (uint32_t group = 0; group < uint32_t(HelpGroup::Count); ++group) {
    std::fprintf(out, ".SS %s\n", helpGroup(HelpGroup(group))->label);
    for (const HelpRecord* record = helpTable(); record->name; ++record) {
      if (uint32_t(record->group) != group) continue;
      std::string names = "\\fB" + roff(record->name) + "\\fR";
      for (const char* alias : {record->alias1, record->alias2})
        if (alias) names += ", \\fB" + roff(alias) + "\\fR";
      // .TP takes the next line as the tag and what follows as its indented text, so all spellings
      // must stay on one line.
      std::fprintf(out, ".TP\n%s\n%s\n", names.c_str(), roff(record->description).c_str());
      if (record->eqconfig)
        std::fprintf(out, ".br\nThe same as the setting \\fB%s\\fR.\n",
                     roff(record->eqconfig).c_str());
    }
  }
  std::fprintf(out,
               ".TP\n\\fB\\-\\-\\fR\\fIname value\\fR\n"
               "Sets any configuration option \\fIname\\fR (below) to \\fIvalue\\fR.\n");
}

void writeConfigurationOptions(std::FILE* out, const Document* defaults) {
  std::fprintf(out, ".SH CONFIGURATION OPTIONS\n");
  std::fprintf(out,
               "Each option is set in a configuration file as a line \\fIname\\fB: "
               "\\fIvalue\\fR (for example \\fBwrap: 72\\fR), or on the command line as "
               "\\fB\\-\\-\\fIname value\\fR (for example \\fB\\-\\-wrap 72\\fR).\n");
  for (const OptionDef* option : optionsByName(false)) {
    OptionListing listing;
    describeOption(defaults, option, &listing);
    std::fprintf(out, ".TP\n\\fB%s\\fR\n", roff(listing.name).c_str());
    // A null or empty value prints as "none"; the null test has to come before the dereference.
    // The strings returned by roff() live until the end of the statement, long enough for fprintf
    // to read them.
    std::fprintf(
        out, "Type: %s. Default: %s.", roff(listing.typeName).c_str(),
        listing.currentText && *listing.currentText ? roff(listing.currentText).c_str() : "none");
    if (listing.hasValues)
      std::fprintf(out, " Values: %s.", roff(allowedValues(option, listing)).c_str());
    std::fprintf(out, "\n");
    // An option without a documentation record keeps its type and default line and gets nothing
    // more.
    if (const OptionDoc* documentation = optionDoc(option->id)) {
      std::fprintf(out, ".br\n%s\n", descriptionText(documentation->description).c_str());
      if (documentation->related) {
        std::string related;
        // The list has no length, only the closing Unknown. related is still empty at the first
        // name, so no comma goes before it.
        for (const OptionId* id = documentation->related; *id != OptionId::Unknown; ++id)
          related += std::string(related.empty() ? "" : ", ") + "\\fB" +
                     roff(optionName(optionById(*id))) + "\\fR";
        std::fprintf(out, ".br\nSee also: %s.\n", related.c_str());
      }
    }
  }
}

// This text is roff already: its hyphens are escaped by hand and it must not pass through roff().
// The raw string keeps backslashes and line breaks as typed, and each request has to begin its
// line.
constexpr const char* kClosingSections = R"(.SH EXIT STATUS
.TP
.B 0
No warnings or errors were found (with \fB\-\-check\fR: every input is already in its cleaned form).
.TP
.B 1
Warnings were found (with \fB\-\-check\fR: some input would change).
.TP
.B 2
Errors were found, or an input or output could not be opened.
.SH ENVIRONMENT
.TP
.B HTML_QUARV
The name of a configuration file read before the command line.
.SH EXAMPLES
.TP
.B quarv \-i page.html
Writes \fIpage.html\fR cleaned and indented to standard output.
.TP
.B quarv \-q \-m *.html
Rewrites each file in place, without summaries.
.TP
.B quarv \-asxhtml \-o page.xhtml page.html
Converts HTML to XHTML.
.TP
.B quarv \-\-check *.html
Lists the files that are not in their cleaned form; the exit status is 1 when there is one.
.TP
.B quarv \-config quarv.conf \-e page.html
Reports problems only, with the settings of \fIquarv.conf\fR.
.SH SEE ALSO
\fBquarv \-help\fR, \fBquarv \-help\-config\fR and \fBquarv \-show\-config\fR print the same
tables; the library interface is described in \fIquarv/quarv.h\fR.
)";

}  // namespace

void writeManPage(std::FILE* out, const Document* defaults) {
  // The title line comes before the sections, as the man macros expect, and NAME follows in the
  // "name \- summary" form that manual page indexes read.
  std::fprintf(out, ".TH QUARV 1 \"%s\" \"quarv %s\" \"User Commands\"\n", releaseDate(),
               version());
  std::fprintf(out, ".SH NAME\nquarv \\- clean up and pretty print HTML, XHTML and XML\n");
  std::fprintf(out,
               ".SH SYNOPSIS\n.B quarv\n[\\fIoption\\fR ...] [\\fIfile\\fR ...] "
               "[\\fIoption\\fR ...] [\\fIfile\\fR ...]\n");
  std::fprintf(out,
               ".SH DESCRIPTION\nUtility to clean up and pretty print HTML/XHTML/XML. quarv "
               "reads each \\fIfile\\fR (standard input when there is none, or when options "
               "follow the last file), repairs it, reports what was wrong with it on standard "
               "error and writes it out cleaned and pretty\\-printed on standard output.\n"
               ".PP\nHTML Quarv for %s, see %s\n",
               kPlatformName, roff(kProjectSite).c_str());
  writeCommandLineOptions(out);
  writeConfigurationOptions(out, defaults);
  // fputs does not interpret the text, so a percent sign in it would need no doubling.
  std::fputs(kClosingSections, out);
}

}  // namespace quarv
