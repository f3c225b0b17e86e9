// Reading a document in the encoding it declares, when the user named none.
#include "document/declared_encoding.h"

#include "charsets/charset_aliases.h"
#include "charsets/declared_charset.h"
#include "charsets/encoding_names.h"
#include "charsets/input_stream.h"
#include "config/option_snapshot.h"
#include "document/document.h"
#include "lexer/lexer.h"
#include "reporting/system_messages.h"

namespace quarv {
namespace {

DeclaredCharset findDeclaration(std::string_view prefix, bool html) {
  DeclaredCharset declared = findXmlDeclarationCharset(prefix);
  if (declared.form == DeclaredCharset::Form::None && html) declared = findMetaCharset(prefix);
  return declared;
}

// Text in an encoding this program cannot decode is neither decoded nor
// relabelled: its bytes pass through unchanged under the name it declares,
// and whatever references name is written as references, so the output
// says what it is and reads back the same.
void keepBytes(Document* doc, InputStream* in, const std::string& declared) {
  reportKeptDeclaredEncoding(&doc->reporter, declared.c_str());
  setStreamEncoding(in, Encoding::Raw);
  in->keepsBytes = true;
  setOptionEncoding(doc, OptionId::InputEncoding, Encoding::Raw);
  setOptionEncoding(doc, OptionId::OutputEncoding, Encoding::Ascii);
  if (doc->lexer) doc->lexer->keptCharset = declared;
}

}  // namespace

void applyDeclaredEncoding(Document* doc, InputStream* in) {
  if (doc->config.userInputEncoding) return;
  const bool xml = getOptionBool(doc, OptionId::InputXml);
  const DeclaredCharset declared =
      findDeclaration(peekBytes(&in->source, kCharsetPrefixSize), !xml);
  Encoding code = Encoding::Utf8;  // XML's own rule when nothing is declared
  if (declared.form != DeclaredCharset::Form::None) {
    const std::optional<Encoding> named = encodingByCharsetName(declared.name);
    if (!named) {
      if (!doc->config.userOutputEncoding) {
        keepBytes(doc, in, declared.name);
        return;
      }
      reportUnusableDeclaredEncoding(&doc->reporter, declared.name.c_str(),
                                     charsetName(getOptionEncoding(doc, OptionId::InputEncoding)));
      return;
    }
    code = *named;
    // The declaration was found in single-byte text, so the text is not
    // UTF-16 whatever it says; the web reads such pages as UTF-8.
    if (isUtf16Encoding(code)) {
      code = Encoding::Utf8;
      reportUnusableDeclaredEncoding(&doc->reporter, declared.name.c_str(), charsetName(code));
    }
  } else if (!xml) {
    return;
  }
  const Encoding input = code == Encoding::Ascii ? Encoding::Latin1 : code;
  setStreamEncoding(in, input);
  setOptionEncoding(doc, OptionId::InputEncoding, input);
  if (doc->config.userOutputEncoding) return;
  setOptionEncoding(doc, OptionId::OutputEncoding, code);
  adjustForOutputEncoding(optionsOf(doc));
}

}  // namespace quarv
