// The configuration options as XML ("-xml-config"). The texts are written as
// they stand: the documentation may carry HTML markup of its own.
#include <cstdio>
#include <string>

#include "frontend/help.h"
#include "frontend/option_docs.h"
#include "frontend/option_listing.h"
#include "quarv/quarv.h"

namespace quarv {
namespace {

// Null gives a self-closing element, while an empty string still gives an opening and a closing
// tag.
void writeText(std::FILE* out, const char* element, const char* text) {
  if (text)
    std::fprintf(out, "  <%s>%s</%s>\n", element, text, element);
  else
    std::fprintf(out, "  <%s />\n", element);
}

void writeOption(std::FILE* out, std::FILE* warnings, const Document* doc,
                 const OptionDef* option) {
  OptionListing listing;
  describeOption(doc, option, &listing);
  std::fprintf(out, " <option class=\"%s\">\n", listing.category);
  writeText(out, "name", listing.name);
  writeText(out, "type", listing.typeName);
  writeText(out, "default", listing.currentText);
  // Computed even for an option without values, where the result is ignored and the example
  // element is written empty. The string must outlive the call that takes its c_str().
  const std::string values = allowedValues(option, listing);
  writeText(out, "example", listing.hasValues ? values.c_str() : nullptr);
  const OptionDoc* documentation = optionDoc(option->id);
  writeText(out, "description", documentation ? documentation->description : nullptr);
  // The warning has a stream of its own so that it cannot land inside the XML.
  if (!documentation)
    std::fprintf(warnings, "Warning: option `%s' is not documented.\n", listing.name);
  // The related list has no length: it must end with OptionId::Unknown, or the loop runs past its
  // end.
  if (documentation && documentation->related)
    for (const OptionId* related = documentation->related; *related != OptionId::Unknown; ++related)
      writeText(out, "seealso", optionName(optionById(*related)));
  std::fprintf(out, " </option>\n");
}

}  // namespace

void writeXmlConfig(std::FILE* out, std::FILE* warnings, const Document* doc) {
  std::fprintf(out, "<?xml version=\"1.0\"?>\n<config version=\"%s\">\n", releaseDate());
  OptionIterator iterator = firstOption();
  // nextOption returns the current option and moves the iterator on; zero means none are left, so
  // it is tested before each call.
  while (iterator != 0) {
    const OptionDef* option = nextOption(&iterator);
    // Read-only options are left out here, while the current-settings table marks them with an
    // asterisk.
    if (!optionIsReadOnly(option)) writeOption(out, warnings, doc, option);
  }
  std::fprintf(out, "</config>\n");
}

void printXmlConfig(Document* doc) {
  writeXmlConfig(stdout, stderr, doc);
}

}  // namespace quarv
