#include "printer/char_output.h"

#include <iterator>

#include "base/ascii.h"
#include "charsets/encoding.h"
#include "charsets/kept_bytes.h"
#include "charsets/output_stream.h"
#include "dictionaries/entity_table.h"
#include "printer/line_buffer.h"
#include "printer/punctuation.h"

namespace quarv {
namespace {

using namespace PrintModeBit;

void appendNumericReference(Document* doc, uint32_t c) {
  char text[16];
  char* at = std::end(text);
  *--at = ';';
  do {
    *--at = char('0' + c % 10);
    c /= 10;
  } while (c > 0);
  *--at = '#';
  *--at = '&';
  appendText(doc, std::string_view(at, std::size_t(std::end(text) - at)));
}

// The named reference when the document's version defines one, unless
// numeric references are asked for.
void appendEntity(Document* doc, uint32_t c) {
  const PrintSettings& settings = doc->printer.settings;
  if (!settings.numericEntities) {
    if (const char* name = entityNameForCode(c, settings.entityVersions)) {
      appendChar(doc, '&');
      appendText(doc, name);
      appendChar(doc, ';');
      return;
    }
  }
  appendNumericReference(doc, c);
}

std::string_view nbspReference(const PrintSettings& settings) {
  return settings.numericEntities || settings.inputXml ? "&#160;" : "&nbsp;";
}

void markPunctuationBreak(PrettyPrinter& printer, PunctuationBreak where) {
  if (where == PunctuationBreak::Before)
    printer.breakPoint = printer.lineLength;
  else if (where == PunctuationBreak::After)
    printer.breakPoint = printer.lineLength + 1;
}

bool encodingCarries(const PrintSettings& settings, uint32_t c) {
  const auto encoding = Encoding(settings.outputEncoding);
  switch (encoding) {
    case Encoding::Utf8:
    case Encoding::Utf16le:
    case Encoding::Utf16be:
    case Encoding::Utf16:
      return true;  // the stream itself deals with the few values without a form
    case Encoding::Ascii:
      return c < 0x80;
    default:
      return canEncodeChar(c, int(encoding));
  }
}

// Step four of the conversion: what the output encoding makes of c.
void appendForEncoding(Document* doc, uint32_t c, PrintMode mode) {
  PrettyPrinter& printer = doc->printer;
  const PrintSettings& settings = printer.settings;
  const bool punctuationBreaks = settings.punctuationWrap && !(mode & Preformatted);
  switch (Encoding(settings.outputEncoding)) {
    case Encoding::Utf8:
    case Encoding::Utf16le:
    case Encoding::Utf16be:
    case Encoding::Utf16:
      if (punctuationBreaks) markPunctuationBreak(printer, unicodePunctuationBreak(c));
      appendChar(doc, c);
      return;
    case Encoding::Big5:
      if (punctuationBreaks) markPunctuationBreak(printer, big5PunctuationBreak(c));
      appendCarried(doc, c);
      return;
    case Encoding::Latin1:
      if (c > 255)
        appendEntity(doc, c);
      else if (c >= 127 && c <= 159)
        appendNumericReference(doc, c);
      else
        appendChar(doc, c);
      return;
    case Encoding::Ascii:
      if (settings.inputXml) {
        if (c >= 128)
          appendNumericReference(doc, c);
        else
          appendChar(doc, c);
      } else if (c == '\t' || (c >= 32 && c <= 126)) {
        appendChar(doc, c);
      } else {
        appendEntity(doc, c);
      }
      return;
    default:  // raw, iso2022, shiftjis and the code pages
      appendCarried(doc, c);
      return;
  }
}

}  // namespace

void appendCarried(Document* doc, uint32_t c) {
  const PrintSettings& settings = doc->printer.settings;
  // A kept byte is no character: the output stream writes it back as it came.
  if (c < 0x80 || isKeptByte(c) || encodingCarries(settings, c))
    appendChar(doc, c);
  else if (settings.inputXml)
    appendNumericReference(doc, c);
  else
    appendEntity(doc, c);
}

bool startsReference(const char* p, const char* end) {
  if (p < end && *p == '#') {
    ++p;
    const bool hex = p < end && *p == 'x';
    if (hex) ++p;
    const char* digits = p;
    while (p < end && (hex ? isAsciiHexDigit(*p) : (*p >= '0' && *p <= '9'))) ++p;
    return p > digits && p < end && *p == ';';
  }
  const char* name = p;
  while (p < end && *p != ';' &&
         (isAsciiLetter(*p) || (p > name && *p >= '0' && *p <= '9') || *p == '_' || *p == ':' ||
          *p == '-' || *p == '.'))
    ++p;
  return p > name && p < end && *p == ';';
}

void printAmpersand(Document* doc, const char* p, const char* end, PrintMode mode) {
  if (doc->printer.settings.inputXml && !(mode & (CommentText | Literal)) &&
      startsReference(p, end))
    appendChar(doc, '&');
  else
    printChar(doc, '&', mode);
}

void printChar(Document* doc, uint32_t c, PrintMode mode) {
  if (isPlainAscii(c)) {
    appendChar(doc, c);
    return;
  }
  PrettyPrinter& printer = doc->printer;
  const PrintSettings& settings = printer.settings;
  if (c == ' ' && !(mode & (Preformatted | CommentText | AttrValue | Literal))) {
    if (mode & NoBreak) {
      appendText(doc, nbspReference(settings));
      return;
    }
    printer.breakPoint = printer.lineLength;
  }
  if (mode & (CommentText | Literal) || isKeptByte(c)) {
    appendCarried(doc, c);
    return;
  }
  switch (c) {
    case '<':
      appendText(doc, "&lt;");
      return;
    case '>':
      appendText(doc, "&gt;");
      return;
    case '&':
      if (settings.quoteAmpersand) {
        appendText(doc, "&amp;");
        return;
      }
      break;
    case '"':
      if (settings.quoteMarks) {
        appendText(doc, "&quot;");
        return;
      }
      break;
    case '\'':
      if (settings.quoteMarks) {
        appendText(doc, "&#39;");
        return;
      }
      break;
    case 0xA0:
      if (settings.outputEncoding != uint32_t(Encoding::Raw)) {
        if (settings.quoteNbsp)
          appendText(doc, nbspReference(settings));
        else
          appendCarried(doc, c);
        return;
      }
      break;
    default:
      break;
  }
  appendForEncoding(doc, c, mode);
}

}  // namespace quarv
