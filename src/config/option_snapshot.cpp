#include "config/option_snapshot.h"

#include "charsets/encoding_names.h"
#include "config/value_parsers.h"
#include "document/document.h"

namespace quarv {
namespace {

constexpr uint32_t kNoWrap = 2147483647;

bool isOn(const Document* doc, OptionId id) {
  return getOptionBool(doc, id);
}

}  // namespace

void adjustOptions(Document* doc) {
  if (isOn(doc, OptionId::EncloseBlockText)) setOptionBool(doc, OptionId::EncloseText, true);
  if (getOptionAutoBool(doc, OptionId::Indent) == AutoBool::No)
    setOptionInt(doc, OptionId::IndentSpaces, 0);
  if (getOptionInt(doc, OptionId::Wrap) == 0) setOptionInt(doc, OptionId::Wrap, kNoWrap);
  if (isOn(doc, OptionId::Word2000)) {
    doc->config.declaredTagKinds |= DeclaredTagKind::Inline;
    declareTag(doc, DeclaredTagKind::Inline, "o:p");
  }
  if (isOn(doc, OptionId::InputXml)) setOptionBool(doc, OptionId::OutputXhtml, false);
  if (isOn(doc, OptionId::OutputXhtml)) {
    setOptionBool(doc, OptionId::OutputXml, true);
    setOptionBool(doc, OptionId::UppercaseTags, false);
    setOptionBool(doc, OptionId::UppercaseAttributes, false);
  }
  if (isOn(doc, OptionId::InputXml)) {
    setOptionBool(doc, OptionId::OutputXml, true);
    setOptionBool(doc, OptionId::AssumeXmlProcins, true);
  }
  if (isOn(doc, OptionId::OutputXml)) {
    setOptionBool(doc, OptionId::QuoteAmpersand, true);
    setOptionBool(doc, OptionId::HideEndtags, false);
  }
  adjustForOutputEncoding(doc);
}

void adjustForOutputEncoding(Document* doc) {
  if (!isOn(doc, OptionId::OutputXml)) return;
  const Encoding output = getOptionEncoding(doc, OptionId::OutputEncoding);
  const bool declarationImplied = output == Encoding::Raw || output == Encoding::Ascii ||
                                  output == Encoding::Utf8 || isUtf16Encoding(output);
  if (!declarationImplied) setOptionBool(doc, OptionId::AddXmlDecl, true);
  if (isUtf16Encoding(output)) setOptionAutoBool(doc, OptionId::OutputBom, AutoBool::Yes);
}

void takeSnapshot(Document* doc) {
  adjustOptions(doc);
  doc->config.snapshot = doc->config.values;
  doc->config.hasSnapshot = true;
}

void restoreSnapshot(Document* doc) {
  if (!doc->config.hasSnapshot) return;
  doc->config.values = doc->config.snapshot;
  removeDeclaredTags(doc, DeclaredTagKind::All);
  static constexpr OptionId kTagLists[] = {OptionId::NewInlineTags, OptionId::NewBlocklevelTags,
                                           OptionId::NewEmptyTags, OptionId::NewPreTags};
  for (OptionId id : kTagLists) {
    if (const char* names = getOptionString(doc, id)) {
      const std::string copy = names;
      // The names were accepted when first set, so they are accepted again.
      (void)setOptionValue(doc, id, copy.c_str());
    }
  }
}

}  // namespace quarv
