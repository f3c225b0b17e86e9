#include "charsets/input_stream.h"
#include "base/advice_bits.h"

#include "base/reporter.h"
#include "charsets/code_pages.h"
#include "charsets/encoding_names.h"
#include "charsets/kept_bytes.h"
#include "charsets/surrogates.h"
#include "charsets/utf8.h"

namespace quarv {
namespace {

constexpr int32_t kEscape = 27;

uint32_t tabSize(const InputStream* in) {
  return in->setup.tabSize;
}

// A tab is a character of XML content; only HTML has it expanded.
bool keepsTabs(const InputStream* in) {
  return in->setup.keepTabs;
}

void placeReports(InputStream* in) {
  if (in->setup.reporter) in->setup.reporter->setPosition(in->line, in->column);
}

void warnInvalidUtf8(InputStream* in, int32_t value) {
  placeReports(in);
  reportEncodingProblem(in->setup.reporter, MessageCode::InvalidUtf8, uint32_t(value), false);
}

void warnInvalidSurrogatePair(InputStream* in, int32_t unit, bool discarded = true) {
  reportEncodingProblem(in->setup.reporter, MessageCode::InvalidUtf16, uint32_t(unit), discarded);
}

// Vendor encodings map 128 to 159 themselves; elsewhere those bytes were
// probably meant as Windows-1252.
void warnInvalidCharacter(InputStream* in, int32_t c, bool discarded, uint32_t advice) {
  const MessageCode code = advice == EncodingAdviceBit::VendorCharacterDiscarded
                               ? MessageCode::VendorSpecificChars
                               : MessageCode::InvalidSgmlChars;
  reportEncodingProblem(in->setup.reporter, code, uint32_t(c), discarded);
}

int32_t readIso2022(InputStream* in, int32_t b) {
  if (b == kEscape) {
    in->isoState = 1;
    return b;
  }
  switch (in->isoState) {
    case 1:
      in->isoState = b == '$' ? 2 : b == '(' ? 4 : 0;
      return b;
    case 2:
      in->isoState = b == '(' ? 3 : 5;
      return b;
    case 3:
      in->isoState = 5;
      return b;
    case 4:
      in->isoState = 0;
      return b;
    case 5:
      return b | 0x80;  // marks the byte as part of a double-byte passage
    default:
      return b;
  }
}

// One decoded unit: a byte, a UTF-16 unit, a UTF-8 character or a double-byte
// value; -1 at the end.
int32_t readRawChar(InputStream* in) {
  if (in->lookahead != InputStream::kNoUnit) {
    const int32_t unit = in->lookahead;
    in->lookahead = InputStream::kNoUnit;
    return unit;
  }
  ByteSource& source = in->source;
  if (source.isEnd()) return -1;
  const int b = source.getByte();
  if (b < 0) return -1;

  switch (in->encoding) {
    case Encoding::Utf8: {
      if (b < 0x80) return b;
      const Utf8Decoded decoded = decodeUtf8(b, &source);
      // The three-byte forms of surrogates decode, but are no characters.
      if (!decoded.error && !isHighSurrogate(decoded.value) && !isLowSurrogate(decoded.value))
        return decoded.value;
      warnInvalidUtf8(in, decoded.value);
      return 0xFFFD;
    }
    case Encoding::Iso2022:
      return readIso2022(in, b);
    case Encoding::Utf16le: {
      const int b2 = source.getByte();
      return b2 < 0 ? -1 : b + b2 * 256;
    }
    case Encoding::Utf16be:
    case Encoding::Utf16: {
      const int b2 = source.getByte();
      return b2 < 0 ? -1 : b * 256 + b2;
    }
    case Encoding::Big5:
    case Encoding::ShiftJis: {
      if (b < 0x80) return b;
      // Shift_JIS half-width katakana are single bytes.
      if (in->encoding == Encoding::ShiftJis && b >= 0xA1 && b <= 0xDF) return b;
      const int b2 = source.getByte();
      return b2 < 0 ? -1 : b * 256 + b2;
    }
    default:
      return b;
  }
}

// Pairs a high surrogate with the unit after it. Returns the combined
// character, or 0 when the units are dropped. A unit that is not a low
// surrogate is kept for the next round rather than lost with the high one.
int32_t combineUtf16(InputStream* in, int32_t high) {
  const int32_t low = readRawChar(in);
  if (low < 0) return -1;
  if (isLowSurrogate(uint32_t(low))) {
    const uint32_t combined = combineSurrogatePair(uint32_t(low), uint32_t(high));
    if (isValidCombined(combined)) return int32_t(combined);
  } else {
    in->lookahead = low;
  }
  warnInvalidSurrogatePair(in, high);
  return 0;
}

// Bytes 128 to 159 are C1 controls in Unicode but nearly always Windows-1252
// punctuation in practice. Returns the replacement, or 0 to drop the byte.
int32_t repairC1(InputStream* in, int32_t c) {
  placeReports(in);
  const int32_t replacement = int32_t(decodeWin1252(uint32_t(c)));
  const Encoding encoding = in->encoding;
  const bool vendor = encoding == Encoding::Win1252 || encoding == Encoding::Mac;
  if (vendor) {
    if (replacement == 0)
      warnInvalidCharacter(in, c, true, EncodingAdviceBit::VendorCharacterDiscarded);
  } else {
    warnInvalidCharacter(in, c, replacement == 0, EncodingAdviceBit::Character128To159);
  }
  return replacement;
}

}  // namespace

InputStream* newFileInputStream(const StreamSetup& setup, std::FILE* file, Encoding encoding) {
  auto* stream = new InputStream;
  stream->pushback.reserve(5);
  stream->encoding = encoding;
  stream->setup = setup;
  initFileSource(&stream->source, file);
  refreshInPlace(stream);
  return stream;
}

InputStream* newBufferInputStream(const StreamSetup& setup, TextBuffer* buffer, Encoding encoding) {
  auto* stream = new InputStream;
  stream->pushback.reserve(5);
  stream->encoding = encoding;
  stream->fromBuffer = true;
  stream->setup = setup;
  initBufferSource(&stream->source, buffer);
  refreshInPlace(stream);
  return stream;
}

void freeInputStream(InputStream* stream) {
  delete stream;
}

void closeInputStream(InputStream* stream) {
  if (!stream) return;
  closeByteSource(&stream->source);
  freeInputStream(stream);
}

void setStreamEncoding(InputStream* stream, Encoding encoding) {
  if (!stream) return;
  stream->encoding = encoding;
  refreshInPlace(stream);
}

namespace {

int32_t decodeNextChar(InputStream* in) {
  if (!in->pushback.empty()) {
    const int32_t c = in->pushback.back();
    in->pushback.pop_back();
    if (c == '\n') {
      ++in->line;
      in->column = 1;
    } else if (c != kEscape) {  // as when it was first read, an escape takes no column
      ++in->column;
    }
    return c;
  }

  in->lastColumn = in->column;
  if (in->pendingSpaces > 0) {
    --in->pendingSpaces;
    ++in->column;
    return ' ';
  }

  const Encoding encoding = in->encoding;
  for (;;) {
    int32_t c = readRawChar(in);
    if (c < 0) return -1;

    if (c < 32) {
      switch (c) {
        case '\n':
          ++in->line;
          in->column = 1;
          return '\n';
        case '\t': {
          if (keepsTabs(in)) {
            ++in->column;
            return '\t';
          }
          const uint32_t t = tabSize(in);
          in->pendingSpaces = t > 0 ? int(t - (in->column - 1) % t - 1) : 0;
          ++in->column;
          return ' ';
        }
        case '\r': {
          // The newline is counted before looking ahead, so a problem in the
          // next unit is reported where that unit will be delivered.
          ++in->line;
          in->column = 1;
          const int32_t next = readRawChar(in);
          if (next >= 0 && next != '\n') in->lookahead = next;
          return '\n';
        }
        case kEscape:
          return c;  // escape sequences pass through to the output
        case 0:
          // Where browsers show content as text, they show NUL as U+FFFD.
          if (!in->nulIsReplacement) continue;
          ++in->column;
          return 0xFFFD;
        default:
          continue;  // other control characters are dropped
      }
    }

    switch (encoding) {
      case Encoding::Raw:
        ++in->column;
        if (!in->keepsBytes || c < 0x80) return c;
        in->keptAny = true;
        return int32_t(keptByteChar(uint32_t(c)));
      case Encoding::Iso2022:
      case Encoding::Utf8:
      case Encoding::Big5:
      case Encoding::ShiftJis:
        ++in->column;
        return c;
      case Encoding::Utf16le:
      case Encoding::Utf16be:
      case Encoding::Utf16:
        if (isHighSurrogate(uint32_t(c))) {
          c = combineUtf16(in, c);
          if (c < 0) return -1;
          if (c == 0) continue;
        } else if (isLowSurrogate(uint32_t(c))) {
          // Unpaired: no character, and not writable in any encoding.
          placeReports(in);
          warnInvalidSurrogatePair(in, c, false);
          c = 0xFFFD;
        }
        break;
      case Encoding::Latin0:
        c = int32_t(decodeLatin0(uint32_t(c)));
        break;
      case Encoding::Mac:
        if (c >= 128) c = int32_t(decodeMacRoman(uint32_t(c)));
        break;
      case Encoding::Ibm858:
        if (c >= 128 && c <= 255) c = int32_t(decodeIbm858(uint32_t(c)));
        break;
      default:
        break;
    }

    if (c >= 128 && c <= 159) {
      c = repairC1(in, c);
      if (c == 0) continue;
    }
    ++in->column;
    return c;
  }
}

}  // namespace

int32_t readDecodedChar(InputStream* in) {
  const int32_t c = decodeNextChar(in);
  refreshInPlace(in);
  return c;
}

void ungetChar(int32_t c, InputStream* in) {
  if (c < 0) return;
  in->pushback.push_back(c);
  in->inPlace = false;
  if (c == '\n') --in->line;
  in->column = in->lastColumn;
}

std::optional<Encoding> readBom(InputStream* in) {
  ByteSource& source = in->source;
  const int b1 = source.getByte();
  if (b1 < 0) return std::nullopt;
  const int b2 = source.getByte();
  if (b2 < 0) {
    source.ungetByte(b1);
    return std::nullopt;
  }

  const Encoding encoding = in->encoding;
  auto announce = [in](Encoding detected, bool matches) {
    if (!matches)
      reportEncodingMismatch(in->setup.reporter, MessageCode::EncodingMismatch, detected,
                             in->encoding);
    return std::optional<Encoding>(detected);
  };

  if (b1 == 0xFE && b2 == 0xFF)
    return announce(Encoding::Utf16be,
                    encoding == Encoding::Utf16 || encoding == Encoding::Utf16be);
  if (b1 == 0xFF && b2 == 0xFE)
    return announce(Encoding::Utf16le,
                    encoding == Encoding::Utf16 || encoding == Encoding::Utf16le);

  const int b3 = source.getByte();
  if (b3 < 0) {
    source.ungetByte(b2);
    source.ungetByte(b1);
    return std::nullopt;
  }
  if (b1 == 0xEF && b2 == 0xBB && b3 == 0xBF)
    return announce(Encoding::Utf8, encoding == Encoding::Utf8);

  source.ungetByte(b3);
  source.ungetByte(b2);
  source.ungetByte(b1);
  return std::nullopt;
}

}  // namespace quarv
