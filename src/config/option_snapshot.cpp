/*
 * Makes dependent options agree and lets a set of values be put back later. takeSnapshot adjusts
 * first, so the copy already holds the adjusted values; restoreSnapshot copies them back and
 * rebuilds the tag declarations, which live outside the store's values. The adjustments run in a
 * fixed order, since later ones read what earlier ones wrote.
 */
#include "config/option_snapshot.h"
#include "config/option_store.h"

#include "charsets/encoding_names.h"
#include "config/value_parsers.h"

namespace quarv {
namespace {

// The largest signed 32-bit value; a wrap setting of 0 is replaced by it.
constexpr uint32_t kNoWrap = 2147483647;

bool isOn(const OptionStore* store, OptionId id) {
  return getOptionBool(store, id);
}

}  // namespace

void adjustOptions(OptionStore* store) {
  if (isOn(store, OptionId::EncloseBlockText)) setOptionBool(store, OptionId::EncloseText, true);
  if (getOptionAutoBool(store, OptionId::Indent) == AutoBool::No)
    setOptionInt(store, OptionId::IndentSpaces, 0);
  if (getOptionInt(store, OptionId::Wrap) == 0) setOptionInt(store, OptionId::Wrap, kNoWrap);
  if (isOn(store, OptionId::Word2000)) {
    store->declaredTagKinds |= DeclaredTagKind::Inline;
    declareTag(store, DeclaredTagKind::Inline, "o:p");
  }
  // Clearing output-xhtml before it is tested means that XML input does not force the two
  // uppercase options off.
  if (isOn(store, OptionId::InputXml)) setOptionBool(store, OptionId::OutputXhtml, false);
  if (isOn(store, OptionId::OutputXhtml)) {
    setOptionBool(store, OptionId::OutputXml, true);
    setOptionBool(store, OptionId::UppercaseTags, false);
    setOptionBool(store, OptionId::UppercaseAttributes, false);
  }
  if (isOn(store, OptionId::InputXml)) {
    setOptionBool(store, OptionId::OutputXml, true);
    setOptionBool(store, OptionId::AssumeXmlProcins, true);
  }
  // Tested after the XHTML and XML input steps because both may have just switched output-xml on.
  if (isOn(store, OptionId::OutputXml)) {
    setOptionBool(store, OptionId::QuoteAmpersand, true);
    setOptionBool(store, OptionId::HideEndtags, false);
  }
  adjustForOutputEncoding(store);
}

void adjustForOutputEncoding(OptionStore* store) {
  if (!isOn(store, OptionId::OutputXml)) return;
  const Encoding output = getOptionEncoding(store, OptionId::OutputEncoding);
  const bool declarationImplied = output == Encoding::Raw || output == Encoding::Ascii ||
                                  output == Encoding::Utf8 || isUtf16Encoding(output);
  // Latin-1 output, for instance, gets an XML declaration; the encodings listed above leave the
  // option as it was.
  if (!declarationImplied) setOptionBool(store, OptionId::AddXmlDecl, true);
  if (isUtf16Encoding(output)) setOptionAutoBool(store, OptionId::OutputBom, AutoBool::Yes);
}

void takeSnapshot(OptionStore* store) {
  adjustOptions(store);
  store->snapshot = store->values;
  store->hasSnapshot = true;
}

void restoreSnapshot(OptionStore* store) {
  if (!store->hasSnapshot) return;
  store->values = store->snapshot;
  removeDeclaredTags(store, DeclaredTagKind::All);
  static constexpr OptionId kTagLists[] = {OptionId::NewInlineTags, OptionId::NewBlocklevelTags,
                                           OptionId::NewEmptyTags, OptionId::NewPreTags};
  for (OptionId id : kTagLists) {
    if (const char* names = getOptionString(store, id)) {
      // Setting the option clears its text before storing the new one, so names would dangle
      // without the copy.
      const std::string copy = names;
      // The names were accepted when first set, so they are accepted again.
      (void)setOptionValue(store, id, copy.c_str());
    }
  }
}

}  // namespace quarv
