#include "charsets/output_stream.h"

#include "charsets/code_pages.h"
#include "charsets/encoding_names.h"
#include "charsets/kept_bytes.h"
#include "charsets/surrogates.h"
#include "charsets/utf8.h"

namespace quarv {
namespace {

// The double-byte values that big5 and shiftjis input produce: any lead byte
// from 128 up with any trail byte. Other values above 127 would come out as
// bytes of unrelated characters.
bool isDoubleByteValue(uint32_t c) {
  return c >= 0x8000 && c <= 0xFFFF;
}

bool isShiftJisSingleByte(uint32_t c) {
  return c < 0x80 || (c >= 0xA1 && c <= 0xDF);
}

bool isShiftJisLead(uint32_t lead) {
  return (lead >= 0x80 && lead <= 0xA0) || lead >= 0xE0;
}

// The byte a single-byte encoding writes for c, or -1 for none.
int singleByteFor(uint32_t c, Encoding encoding) {
  switch (encoding) {
    case Encoding::Raw:
    case Encoding::Ascii:
    case Encoding::Latin1:
      return c <= 0xFF ? int(c) : -1;
    case Encoding::Latin0:
      return encodeLatin0(c);
    case Encoding::Win1252:
      return encodeWin1252(c);
    case Encoding::Mac:
      return encodeMacRoman(c);
    case Encoding::Ibm858:
      return encodeIbm858(c);
    default:
      return -1;
  }
}

void putUtf16Unit(uint32_t unit, Encoding encoding, ByteSink& sink) {
  if (encoding == Encoding::Utf16le) {
    sink.putByte(unit & 0xFF);
    sink.putByte(unit >> 8);
  } else {
    sink.putByte(unit >> 8);
    sink.putByte(unit & 0xFF);
  }
}

void putUtf16(uint32_t c, Encoding encoding, ByteSink& sink) {
  if (c > 0x10FFFF) return;
  if (needsSurrogates(c)) {
    uint32_t high, low;
    if (!splitSurrogatePair(c, &high, &low)) return;
    putUtf16Unit(high, encoding, sink);
    putUtf16Unit(low, encoding, sink);
    return;
  }
  putUtf16Unit(c, encoding, sink);
}

void putUtf8Char(uint32_t c, ByteSink& sink) {
  // Values of 2^31 and above have no form at all; they stand for a character
  // that was lost, so they come out as U+FFFD.
  if (c >= 0x80000000u) {
    sink.putByte(0xEF);
    sink.putByte(0xBF);
    sink.putByte(0xBD);
    return;
  }
  encodeUtf8(c, nullptr, &sink);  // writes nothing for what it flags as an error
}

void putIso2022(uint32_t c, OutputStream* stream) {
  // The input side delivers bytes only; anything wider has no byte of its own.
  if (c > 0xFF) return;
  if (c == 27) {
    stream->isoState = 1;
    stream->sink.putByte(c);
    return;
  }
  switch (stream->isoState) {
    case 1:
      stream->isoState = c == '$' ? 2 : c == '(' ? 4 : 0;
      break;
    case 2:
      stream->isoState = c == '(' ? 3 : 5;
      break;
    case 3:
      stream->isoState = 5;
      break;
    case 4:
      stream->isoState = 0;
      break;
    case 5:
      c &= 0x7F;
      break;  // undoes the marking of double-byte bytes on input
    default:
      break;
  }
  stream->sink.putByte(c);
}

void putDoubleByte(uint32_t c, ByteSink& sink) {
  sink.putByte(c >> 8);
  sink.putByte(c & 0xFF);
}

void encodeChar(uint32_t c, OutputStream* stream) {
  ByteSink& sink = stream->sink;
  const Encoding encoding = stream->encoding;
  switch (encoding) {
    case Encoding::Utf8:
      if (isKeptByte(c))
        sink.putByte(keptByteValue(c));
      else if (c < 0x80)
        sink.putByte(c);
      else
        putUtf8Char(c, sink);
      return;
    case Encoding::Iso2022:
      putIso2022(c, stream);
      return;
    case Encoding::Utf16le:
    case Encoding::Utf16be:
    case Encoding::Utf16:
      putUtf16(c, encoding, sink);
      return;
    case Encoding::Big5:
      if (c < 0x80)
        sink.putByte(c);
      else if (isDoubleByteValue(c))
        putDoubleByte(c, sink);
      return;
    case Encoding::ShiftJis:
      if (isShiftJisSingleByte(c))
        sink.putByte(c);
      else if (isDoubleByteValue(c) && isShiftJisLead(c >> 8))
        putDoubleByte(c, sink);
      return;
    default: {
      if (c < 0x80) {
        sink.putByte(c);
        return;
      }
      if (isKeptByte(c)) {
        sink.putByte(keptByteValue(c));
        return;
      }
      const int byte = singleByteFor(c, encoding);
      if (byte >= 0) sink.putByte(uint32_t(byte));
      return;
    }
  }
}

}  // namespace

OutputStream* newOutputStream(std::FILE* file, Encoding encoding, int newline) {
  auto* stream = new OutputStream;
  stream->encoding = encoding;
  stream->newline = newline;
  stream->sink.sinkData = file;
  return stream;
}

OutputStream* standardErrorStream() {
  static OutputStream stream{Encoding::Ascii, 0, int(Newline::Lf), false, ByteSink(stderr)};
  return &stream;
}

void releaseOutputStream(OutputStream* stream) {
  if (!stream || stream == standardErrorStream()) return;
  stream->sink.flush();
  if (!stream->keepFile && stream->sink.sinkData) std::fclose(stream->sink.sinkData);
  delete stream;
}

void freeOutputStream(OutputStream* stream) {
  if (!stream || stream == standardErrorStream()) return;
  stream->sink.flush();
  delete stream;
}

void startBuffering(OutputStream* stream) {
  // The shared error stream stays unbuffered: other code writes to its file
  // too, and documents on other threads share it.
  if (stream && stream != standardErrorStream()) stream->sink.startBuffering();
}

void stopBuffering(OutputStream* stream) {
  if (stream) stream->sink.stopBuffering();
}

void putEncodedChar(uint32_t c, OutputStream* stream) {
  if (c == '\n') {
    if (stream->newline == int(Newline::Crlf))
      encodeChar('\r', stream);
    else if (stream->newline == int(Newline::Cr))
      c = '\r';
  }
  encodeChar(c, stream);
}

void writeBom(OutputStream* stream) {
  switch (stream->encoding) {
    case Encoding::Utf8:
    case Encoding::Utf16le:
    case Encoding::Utf16be:
    case Encoding::Utf16:
      putChar(0xFEFF, stream);
      break;
    default:
      break;
  }
}

bool canEncodeChar(uint32_t c, Encoding encoding) {
  switch (encoding) {
    case Encoding::Utf8:
      return !encodeUtf8(c, nullptr, nullptr).error;
    case Encoding::Utf16le:
    case Encoding::Utf16be:
    case Encoding::Utf16:
      return c <= 0xFFFF || (c <= 0x10FFFF && isValidCombined(c));
    case Encoding::Iso2022:
      return c <= 0xFF;
    case Encoding::Big5:
      return c < 0x80 || isDoubleByteValue(c);
    case Encoding::ShiftJis:
      return isShiftJisSingleByte(c) || (isDoubleByteValue(c) && isShiftJisLead(c >> 8));
    default:
      return c < 0x80 || isKeptByte(c) || singleByteFor(c, encoding) >= 0;
  }
}

}  // namespace quarv
