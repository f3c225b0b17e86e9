// URI values: backslashes are turned into slashes and bytes that a URI
// cannot hold as they are (controls, space, non-ASCII, "<" and ">") are
// escaped as %XX, each as the options allow, with a report either way.
#include <string>

#include "base/advice_bits.h"
#include "base/reporter.h"
#include "lexer/attribute_check_support.h"
#include "lexer/attribute_checks.h"
#include "lexer/lexer.h"

namespace quarv {

using namespace attribute_checks;

namespace {

constexpr bool needsEscape(unsigned char c) {
  return c <= ' ' || c >= 127 || c == '<' || c == '>';
}

std::string escaped(const char* value) {
  static constexpr char kHexDigits[] = "0123456789ABCDEF";
  std::string result;
  for (const char* p = value; *p; ++p) {
    const auto c = static_cast<unsigned char>(*p);
    if (needsEscape(c)) {
      result += '%';
      result += kHexDigits[c >> 4];
      result += kHexDigits[c & 0xf];
    } else {
      result += char(c);
    }
  }
  return result;
}

void checkUriValue(Lexer* lexer, Node* element, NodeAttribute* attribute) {
  const bool fixBackslash = lexer->settings.fixBackslash;
  const bool fixUri = lexer->settings.fixUri;
  uint32_t backslashes = 0;
  uint32_t toEscape = 0;
  for (char* p = attribute->value; *p; ++p) {
    if (*p == '\\') {
      ++backslashes;
      if (fixBackslash) *p = '/';
    } else if (needsEscape(static_cast<unsigned char>(*p))) {
      ++toEscape;
    }
  }
  if (fixUri && toEscape > 0) replaceValue(lexer, attribute, escaped(attribute->value));
  if (backslashes > 0) {
    reportAttributeProblem(
        lexer->reporter, element, attribute,
        fixBackslash ? MessageCode::FixedBackslash : MessageCode::BackslashInUri);
  }
  if (toEscape > 0) {
    reportAttributeProblem(
        lexer->reporter, element, attribute,
        fixUri ? MessageCode::EscapedIllegalUri : MessageCode::IllegalUriReference);
    lexer->reporter->addEncodingAdvice(EncodingAdviceBit::UriEscaped);
  }
}

}  // namespace

void checkUri(Lexer* lexer, Node* element, NodeAttribute* attribute) {
  if (!lexer || !attribute) return;
  if (!attribute->value) {
    // HTML5: href="" names the document itself.
    if (isHtml5Document(lexer) && attribute->attrDef && attribute->attrDef->id == AttributeId::Href)
      return;
    reportLacksValue(lexer, element, attribute);
    return;
  }
  checkUriValue(lexer, element, attribute);
}

void checkOptionalUri(Lexer* lexer, Node* element, NodeAttribute* attribute) {
  if (!lexer || !attribute || !attribute->value) return;
  checkUriValue(lexer, element, attribute);
}

}  // namespace quarv
