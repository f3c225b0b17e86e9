// URI values: backslashes are turned into slashes and bytes that a URI
// cannot hold as they are (controls, space, non-ASCII, "<" and ">") are
// escaped as %XX, each as the options allow, with a report either way.
#include <array>
#include <cstdint>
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

// What a byte of a value is to the scan: most bytes need nothing, so the
// scan tests one table entry per byte and stops only at the others.
enum UriByte : uint8_t { kPlain, kEnd, kBackslash, kToEscape };

constexpr std::array<uint8_t, 256> kUriBytes = [] {
  std::array<uint8_t, 256> kinds{};
  for (unsigned c = 0; c < 256; ++c)
    kinds[c] = c == 0 ? kEnd : c == '\\' ? kBackslash : needsEscape(c) ? kToEscape : kPlain;
  return kinds;
}();

UriByte kindOf(const char* p) {
  return UriByte(kUriBytes[static_cast<unsigned char>(*p)]);
}

// The first byte from p on that is not plain; the NUL at the latest.
char* skipPlain(char* p) {
  for (;; p += 4) {
    if (kindOf(p) != kPlain) return p;
    if (kindOf(p + 1) != kPlain) return p + 1;
    if (kindOf(p + 2) != kPlain) return p + 2;
    if (kindOf(p + 3) != kPlain) return p + 3;
  }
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
  for (char* p = skipPlain(attribute->value); kindOf(p) != kEnd; p = skipPlain(p + 1)) {
    if (kindOf(p) == kBackslash) {
      ++backslashes;
      if (fixBackslash) *p = '/';
    } else {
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
