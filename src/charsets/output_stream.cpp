#include "charsets/output_stream.h"

#include <algorithm>
#include <bit>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

// Printable ASCII, which every encoding but UTF-16 writes as its own byte.
bool isPrintableAscii(uint32_t c) {
  return c - 32 < 96;
}

#if defined(__SSE2__)
// Lanes of four characters hold printable ASCII where (c - 32) < 96 as
// unsigned numbers; SSE2 compares signed ones, so both sides are moved down
// by 2^31 first.
inline __m128i printableLanes(const uint32_t* chars) {
  const __m128i shifted = _mm_add_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(chars)),
                                        _mm_set1_epi32(int32_t(0x80000000u - 32)));
  return _mm_cmplt_epi32(shifted, _mm_set1_epi32(int32_t(0x80000000u + 96)));
}
#endif

// Copies the leading printable ASCII of chars to out, one byte each, and
// returns how many there were. Bytes past that count may be written too,
// within count.
std::size_t narrowAscii(const uint32_t* chars, std::size_t count, char* out) {
  std::size_t i = 0;
#if defined(__SSE2__)
  for (; i + 16 <= count; i += 16) {
    const uint32_t* at = chars + i;
    const __m128i low = _mm_packs_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(at)),
                                        _mm_loadu_si128(reinterpret_cast<const __m128i*>(at + 4)));
    const __m128i high =
        _mm_packs_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(at + 8)),
                        _mm_loadu_si128(reinterpret_cast<const __m128i*>(at + 12)));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_packus_epi16(low, high));
    const __m128i printable =
        _mm_packs_epi16(_mm_packs_epi32(printableLanes(at), printableLanes(at + 4)),
                        _mm_packs_epi32(printableLanes(at + 8), printableLanes(at + 12)));
    const auto mask = uint32_t(_mm_movemask_epi8(printable));
    if (mask != 0xFFFF) return i + std::size_t(std::countr_one(mask));
  }
  for (; i + 4 <= count; i += 4) {
    const __m128i lanes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(chars + i));
    const __m128i words = _mm_packs_epi32(lanes, lanes);
    const auto bytes = uint32_t(_mm_cvtsi128_si32(_mm_packus_epi16(words, words)));
    std::memcpy(out + i, &bytes, 4);
    const auto mask = uint32_t(_mm_movemask_ps(_mm_castsi128_ps(printableLanes(chars + i))));
    if (mask != 0xF) return i + std::size_t(std::countr_one(mask));
  }
#endif
  for (; i < count && isPrintableAscii(chars[i]); ++i) out[i] = char(chars[i]);
  return i;
}

// Writes the leading printable ASCII of chars through a block on the stack,
// for a sink without a buffer, and returns how many characters that was.
std::size_t putAsciiRunUnbuffered(const uint32_t* chars, std::size_t count, ByteSink& sink) {
  std::size_t done = 0;
  while (done < count) {
    char block[512];
    const std::size_t step = std::min(count - done, sizeof block);
    const std::size_t length = narrowAscii(chars + done, step, block);
    sink.putBytes(block, length);
    done += length;
    if (length < step) break;
  }
  return done;
}

// The two- and three-byte UTF-8 forms straight into the sink's buffer, for
// the characters that have one and stand for themselves (a kept byte is
// written back as the byte); false for anything else.
bool putUtf8Form(uint32_t c, ByteSink& sink) {
  if (c < 0x80 || c >= 0xFFFE || isKeptByte(c)) return false;
  if (c < 0x800) {
    char* out = sink.room(2);
    if (!out) return false;
    out[0] = char(0xC0 | (c >> 6));
    out[1] = char(0x80 | (c & 0x3F));
    sink.commit(2);
    return true;
  }
  char* out = sink.room(3);
  if (!out) return false;
  out[0] = char(0xE0 | (c >> 12));
  out[1] = char(0x80 | ((c >> 6) & 0x3F));
  out[2] = char(0x80 | (c & 0x3F));
  sink.commit(3);
  return true;
}

// putChars in UTF-16: characters of one unit, newlines apart, go straight
// into the sink's buffer, two bytes each.
void putUtf16Chars(const uint32_t* chars, std::size_t count, OutputStream* stream) {
  ByteSink& sink = stream->sink;
  const bool littleEndian = stream->encoding == Encoding::Utf16le;
  std::size_t i = 0;
  while (i < count) {
    const std::size_t step = std::min<std::size_t>(count - i, 2048);
    std::size_t length = 0;
    if (char* out = sink.room(2 * step)) {
      for (; length < step; ++length) {
        const uint32_t c = chars[i + length];
        if (c > 0xFFFF || c == '\n') break;
        out[2 * length] = char(littleEndian ? c : c >> 8);
        out[2 * length + 1] = char(littleEndian ? c >> 8 : c);
      }
      sink.commit(2 * length);
      i += length;
    }
    if (length < step) putEncodedChar(chars[i++], stream);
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

void putChars(const uint32_t* chars, std::size_t count, OutputStream* stream) {
  if (isUtf16Encoding(stream->encoding)) {
    putUtf16Chars(chars, count, stream);
    return;
  }
  std::size_t i = 0;
  while (i < count) {
    // An ISO-2022 escape sequence changes how the bytes after it are written.
    if (stream->isoState != 0) {
      putChar(chars[i++], stream);
      continue;
    }
    // Printable ASCII goes straight into the sink's buffer.
    const std::size_t step = std::min<std::size_t>(count - i, 4096);
    std::size_t length;
    if (char* out = stream->sink.room(step)) {
      length = narrowAscii(chars + i, step, out);
      stream->sink.commit(length);
    } else {
      length = putAsciiRunUnbuffered(chars + i, step, stream->sink);
    }
    i += length;
    if (length == step) continue;
    if (stream->encoding == Encoding::Utf8) {
      const std::size_t start = i;
      while (i < count && putUtf8Form(chars[i], stream->sink)) ++i;
      if (i > start) continue;
    }
    putEncodedChar(chars[i++], stream);
  }
}

void putSpaces(std::size_t count, OutputStream* stream) {
  ByteSink& sink = stream->sink;
  const bool ownBytes = !isUtf16Encoding(stream->encoding) && stream->isoState == 0;
  while (count > 0) {
    const std::size_t step = std::min<std::size_t>(count, 4096);
    char* out = ownBytes ? sink.room(step) : nullptr;
    if (!out) break;
    std::memset(out, ' ', step);
    sink.commit(step);
    count -= step;
  }
  for (; count > 0; --count) putChar(' ', stream);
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
