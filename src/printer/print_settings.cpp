#include "printer/print_settings.h"

#include "config/option_store.h"
#include "lexer/doctype.h"
#include "lexer/doctype_table.h"
#include "lexer/lexer.h"
#include "lexer/node_ops.h"
#include "printer/printer.h"

namespace quarv {
namespace {

bool isOn(const PrettyPrinter& printer, OptionId id) {
  return getOptionBool(printer.options, id);
}

// Entity names are written only for the version the document is headed for;
// without a parse there is no version to ask about.
VersionMask entityVersionsOf(const PrettyPrinter& printer) {
  return printer.lexer ? bestVersion(printer.lexer) : 0;
}

// XML knows only its five predefined entity names; the others need a
// DOCTYPE whose DTD defines them, which every known HTML and XHTML DTD does.
bool namesNeedNoDoctype(const PrettyPrinter& printer) {
  if (!isOn(printer, OptionId::OutputXml)) return true;
  const Node* doctype = findDocType(&printer.tree->root);
  const char* publicId = doctype ? docTypePublicId(doctype) : nullptr;
  return publicId && versionForPublicId(publicId) != 0;
}

}  // namespace

void loadPrintSettings(PrettyPrinter& printer) {
  PrintSettings& s = printer.settings;
  s.wrap = getOptionInt(printer.options, OptionId::Wrap);
  s.indentSpaces = getOptionInt(printer.options, OptionId::IndentSpaces);
  s.indentMode = getOptionAutoBool(printer.options, OptionId::Indent);
  s.outputEncoding = getOptionEncoding(printer.options, OptionId::OutputEncoding);
  s.entityVersions = entityVersionsOf(printer);
  s.indentAttributes = isOn(printer, OptionId::IndentAttributes);
  s.numericEntities = isOn(printer, OptionId::NumericEntities) || !namesNeedNoDoctype(printer);
  s.inputXml = isOn(printer, OptionId::InputXml);
  s.outputXml = isOn(printer, OptionId::OutputXml);
  s.outputXhtml = isOn(printer, OptionId::OutputXhtml);
  // An HTML5 document has no DTD to define names for XML output.
  if (printer.lexer && printer.lexer->isHtml5 && (s.outputXml || s.outputXhtml))
    s.numericEntities = true;
  s.quoteMarks = isOn(printer, OptionId::QuoteMarks);
  s.quoteNbsp = isOn(printer, OptionId::QuoteNbsp);
  s.quoteAmpersand = isOn(printer, OptionId::QuoteAmpersand);
  s.punctuationWrap = isOn(printer, OptionId::PunctuationWrap);
  s.uppercaseTags = isOn(printer, OptionId::UppercaseTags);
  s.uppercaseAttributes = isOn(printer, OptionId::UppercaseAttributes);
  s.wrapAttributes = isOn(printer, OptionId::WrapAttributes);
  s.wrapScriptLiterals = isOn(printer, OptionId::WrapScriptLiterals);
  s.wrapSections = isOn(printer, OptionId::WrapSections);
  s.wrapAsp = isOn(printer, OptionId::WrapAsp);
  s.wrapJste = isOn(printer, OptionId::WrapJste);
  s.wrapPhp = isOn(printer, OptionId::WrapPhp);
  s.indentCdata = isOn(printer, OptionId::IndentCdata);
  s.addXmlSpace = isOn(printer, OptionId::AddXmlSpace);
  s.hideEndtags = isOn(printer, OptionId::HideEndtags);
  s.verticalSpace = isOn(printer, OptionId::VerticalSpace);
  s.breakBeforeBr = isOn(printer, OptionId::BreakBeforeBr);
  s.clean = isOn(printer, OptionId::Clean);
}

void setPrintWrap(PrettyPrinter& printer, uint32_t wrap) {
  printer.settings.wrap = wrap;
}

void setPrintUppercaseAttributes(PrettyPrinter& printer, bool on) {
  printer.settings.uppercaseAttributes = on;
}

}  // namespace quarv
