/*
 * Turns single code points into output: the character itself, a named or numeric reference, or an
 * input byte kept undecoded. For the characters it handles, printOtherChar looks first at the
 * print mode, then at the markup characters and the no-break space, and passes the rest to
 * appendForEncoding, which goes by the output encoding. printAmpersand decides earlier whether an
 * ampersand already opens a reference. The text goes to the line buffer, along with the break
 * points that spaces and punctuation allow.
 */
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

// The digits come out last first, so the buffer is filled from its end: 160 yields 0, 6, 1 and
// reads "&#160;". The largest 32-bit value has ten digits, thirteen characters with the signs
// around them, so sixteen are enough.
void appendNumericReference(PrettyPrinter& printer, uint32_t c) {
  char text[16];
  char* at = std::end(text);
  *--at = ';';
  // Tested after the first digit, so that zero still gives "&#0;".
  do {
    *--at = char('0' + c % 10);
    c /= 10;
  } while (c > 0);
  *--at = '#';
  *--at = '&';
  appendText(printer, std::string_view(at, std::size_t(std::end(text) - at)));
}

// The named reference when the document's version defines one, unless
// numeric references are asked for.
void appendEntity(PrettyPrinter& printer, uint32_t c) {
  const PrintSettings& settings = printer.settings;
  if (!settings.numericEntities) {
    if (const char* name = entityNameForCode(c, settings.entityVersions)) {
      appendChar(printer, '&');
      appendText(printer, name);
      appendChar(printer, ';');
      return;
    }
  }
  appendNumericReference(printer, c);
}

// XML predefines only amp, lt, gt, quot and apos; a name such as nbsp would need a declaration,
// while the number needs none.
std::string_view nbspReference(const PrintSettings& settings) {
  return settings.numericEntities || settings.inputXml ? "&#160;" : "&nbsp;";
}

// Appends c, a single character, with the break point punctuation gives it.
void appendPunctuation(PrettyPrinter& printer, uint32_t c, PunctuationBreak where) {
  if (where == PunctuationBreak::Before) setBreakHere(printer);
  appendChar(printer, c);
  if (where == PunctuationBreak::After) setBreakHere(printer);
}

bool encodingCarries(const PrintSettings& settings, uint32_t c) {
  const Encoding encoding = settings.outputEncoding;
  switch (encoding) {
    case Encoding::Utf8:
    case Encoding::Utf16le:
    case Encoding::Utf16be:
    case Encoding::Utf16:
      return true;  // the stream itself deals with the few values without a form
    case Encoding::Ascii:
      return c < 0x80;
    default:
      return canEncodeChar(c, encoding);
  }
}

// Step four of the conversion: what the output encoding makes of c.
void appendForEncoding(PrettyPrinter& printer, uint32_t c, PrintMode mode) {
  const PrintSettings& settings = printer.settings;
  // In preformatted text a line break would be content, so punctuation offers none there.
  const bool punctuationBreaks = settings.punctuationWrap && !(mode & Preformatted);
  switch (settings.outputEncoding) {
    case Encoding::Utf8:
    case Encoding::Utf16le:
    case Encoding::Utf16be:
    case Encoding::Utf16:
      appendPunctuation(printer, c,
                        punctuationBreaks ? unicodePunctuationBreak(c) : PunctuationBreak::None);
      return;
    case Encoding::Big5:
      // The punctuation row is carried, one character each.
      if (punctuationBreaks && big5PunctuationBreak(c) != PunctuationBreak::None)
        appendPunctuation(printer, c, big5PunctuationBreak(c));
      else
        appendCarried(printer, c);
      return;
    // With a limit of 255, code 8212 becomes "&mdash;" if names are allowed and the version
    // defines it, else "&#8212;". DEL and the controls up to 159 go out as numbers.
    case Encoding::Latin1:
      if (c > 255)
        appendEntity(printer, c);
      else if (c >= 127 && c <= 159)
        appendNumericReference(printer, c);
      else
        appendChar(printer, c);
      return;
    case Encoding::Ascii:
      // XML input gets numbers from 128 up and no names; lower codes, controls included, pass
      // unchanged.
      if (settings.inputXml) {
        if (c >= 128)
          appendNumericReference(printer, c);
        else
          appendChar(printer, c);
      } else if (c == '\t' || (c >= 32 && c <= 126)) {
        appendChar(printer, c);
      } else {
        appendEntity(printer, c);
      }
      return;
    default:  // raw, iso2022, shiftjis and the code pages
      appendCarried(printer, c);
      return;
  }
}

}  // namespace

void appendWideCarried(PrettyPrinter& printer, uint32_t c) {
  const PrintSettings& settings = printer.settings;
  // A kept byte is no character: the output stream writes it back as it came.
  if (isKeptByte(c) || encodingCarries(settings, c))
    appendChar(printer, c);
  else if (settings.inputXml)
    appendNumericReference(printer, c);
  else
    appendEntity(printer, c);
}

// p stands just behind the ampersand. "#xA0;" and "lt;" count; "#;", "#X41;", "4th;" and a name
// without its semicolon do not.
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

void printAmpersand(PrettyPrinter& printer, const char* p, const char* end, PrintMode mode) {
  // Escaping here would turn "&lt;" of the input into "&amp;lt;". Only the ampersand is written;
  // the caller goes on with the rest.
  if (printer.settings.inputXml && !(mode & (CommentText | Literal)) && startsReference(p, end))
    appendChar(printer, '&');
  else
    printChar(printer, '&', mode);
}

void printOtherChar(PrettyPrinter& printer, uint32_t c, PrintMode mode) {
  const PrintSettings& settings = printer.settings;
  if (c == ' ' && !(mode & (Preformatted | CommentText | AttrValue | Literal))) {
    if (mode & NoBreak) {
      appendText(printer, nbspReference(settings));
      return;
    }
    // The space itself is still appended by the encoding step below.
    setBreakHere(printer);
  }
  // Must precede the escapes: references are not read inside comments, and a kept byte could be
  // mistaken for a character.
  if (mode & (CommentText | Literal) || isKeptByte(c)) {
    appendCarried(printer, c);
    return;
  }
  switch (c) {
    case '<':
      appendText(printer, "&lt;");
      return;
    case '>':
      appendText(printer, "&gt;");
      return;
    case '&':
      if (settings.quoteAmpersand) {
        appendText(printer, "&amp;");
        return;
      }
      // Left unquoted, the character still goes through the encoding step after the switch.
      break;
    case '"':
      if (settings.quoteMarks) {
        appendText(printer, "&quot;");
        return;
      }
      break;
    case '\'':
      if (settings.quoteMarks) {
        appendText(printer, "&#39;");
        return;
      }
      break;
    case 0xA0:
      // Raw output ignores quoteNbsp and carries the code on.
      if (settings.outputEncoding != Encoding::Raw) {
        if (settings.quoteNbsp)
          appendText(printer, nbspReference(settings));
        else
          appendCarried(printer, c);
        return;
      }
      break;
    default:
      break;
  }
  appendForEncoding(printer, c, mode);
}

}  // namespace quarv
