#include "printer/print_settings.h"

#include "config/option_store.h"
#include "document/document.h"
#include "lexer/doctype.h"
#include "lexer/doctype_table.h"
#include "lexer/node_ops.h"

namespace quarv {
namespace {

bool isOn(const Document* doc, OptionId id) {
  return getOptionBool(doc, id);
}

// Entity names are written only for the version the document is headed for;
// without a parse there is no version to ask about.
VersionMask entityVersionsOf(const Document* doc) {
  return doc->lexer ? bestVersion(doc) : 0;
}

// XML knows only its five predefined entity names; the others need a
// DOCTYPE whose DTD defines them, which every known HTML and XHTML DTD does.
bool namesNeedNoDoctype(const Document* doc) {
  if (!isOn(doc, OptionId::OutputXml)) return true;
  const Node* doctype = findDocType(&doc->tree.root);
  const char* publicId = doctype ? docTypePublicId(doctype) : nullptr;
  return publicId && versionForPublicId(publicId) != 0;
}

}  // namespace

void loadPrintSettings(Document* doc) {
  PrintSettings& s = doc->printer.settings;
  s.wrap = getOptionInt(doc, OptionId::Wrap);
  s.indentSpaces = getOptionInt(doc, OptionId::IndentSpaces);
  s.indentMode = getOptionAutoBool(doc, OptionId::Indent);
  s.outputEncoding = getOptionEncoding(doc, OptionId::OutputEncoding);
  s.entityVersions = entityVersionsOf(doc);
  s.indentAttributes = isOn(doc, OptionId::IndentAttributes);
  s.numericEntities = isOn(doc, OptionId::NumericEntities) || !namesNeedNoDoctype(doc);
  s.inputXml = isOn(doc, OptionId::InputXml);
  s.outputXml = isOn(doc, OptionId::OutputXml);
  s.outputXhtml = isOn(doc, OptionId::OutputXhtml);
  // An HTML5 document has no DTD to define names for XML output.
  if (doc->lexer && doc->lexer->isHtml5 && (s.outputXml || s.outputXhtml)) s.numericEntities = true;
  s.quoteMarks = isOn(doc, OptionId::QuoteMarks);
  s.quoteNbsp = isOn(doc, OptionId::QuoteNbsp);
  s.quoteAmpersand = isOn(doc, OptionId::QuoteAmpersand);
  s.punctuationWrap = isOn(doc, OptionId::PunctuationWrap);
  s.uppercaseTags = isOn(doc, OptionId::UppercaseTags);
  s.uppercaseAttributes = isOn(doc, OptionId::UppercaseAttributes);
  s.wrapAttributes = isOn(doc, OptionId::WrapAttributes);
  s.wrapScriptLiterals = isOn(doc, OptionId::WrapScriptLiterals);
  s.wrapSections = isOn(doc, OptionId::WrapSections);
  s.wrapAsp = isOn(doc, OptionId::WrapAsp);
  s.wrapJste = isOn(doc, OptionId::WrapJste);
  s.wrapPhp = isOn(doc, OptionId::WrapPhp);
  s.indentCdata = isOn(doc, OptionId::IndentCdata);
  s.addXmlSpace = isOn(doc, OptionId::AddXmlSpace);
  s.hideEndtags = isOn(doc, OptionId::HideEndtags);
  s.verticalSpace = isOn(doc, OptionId::VerticalSpace);
  s.breakBeforeBr = isOn(doc, OptionId::BreakBeforeBr);
  s.clean = isOn(doc, OptionId::Clean);
}

void setPrintWrap(Document* doc, uint32_t wrap) {
  setOptionInt(doc, OptionId::Wrap, wrap);
  doc->printer.settings.wrap = wrap;
}

void setPrintUppercaseAttributes(Document* doc, bool on) {
  setOptionBool(doc, OptionId::UppercaseAttributes, on);
  doc->printer.settings.uppercaseAttributes = on;
}

}  // namespace quarv
