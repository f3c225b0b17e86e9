// The command-line options as XML ("-xml-help").
#include <cstdio>
#include <string>

#include "frontend/help.h"
#include "frontend/help_table.h"
#include "quarv/quarv.h"

namespace quarv {
namespace {

// Only quotes and angle brackets are replaced; an ampersand stays as it is.
std::string escaped(const char* text) {
  std::string out;
  for (; *text; ++text) {
    switch (*text) {
      case '"':
        out += "&quot;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      default:
        out += *text;
    }
  }
  return out;
}

void writeElement(std::FILE* out, const char* element, const char* text) {
  std::fprintf(out, "  <%s>%s</%s>\n", element, escaped(text).c_str(), element);
}

}  // namespace

void writeXmlHelp(std::FILE* out) {
  std::fprintf(out, "<?xml version=\"1.0\"?>\n<cmdline version=\"%s\">\n", releaseDate());
  // Stops before the closing record, whose null description writeElement could not take.
  for (const HelpRecord* record = helpTable(); record->name; ++record) {
    std::fprintf(out, " <option class=\"%s\">\n", helpGroup(record->group)->className);
    // One name element per spelling, the main one first.
    for (const char* name : {record->name, record->alias1, record->alias2})
      if (name) writeElement(out, "name", name);
    writeElement(out, "description", record->description);
    // An option without an equivalent setting still gets an empty element, so every option has an
    // eqconfig child.
    if (record->eqconfig)
      writeElement(out, "eqconfig", record->eqconfig);
    else
      std::fprintf(out, "  <eqconfig />\n");
    std::fprintf(out, " </option>\n");
  }
  std::fprintf(out, "</cmdline>\n");
}

void printXmlHelp(Document*, const char*) {
  writeXmlHelp(stdout);
}

}  // namespace quarv
