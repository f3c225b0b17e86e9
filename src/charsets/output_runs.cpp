// Writing runs of characters: printable ASCII, indentation and the common
// UTF-8 and UTF-16 forms go straight into the sink's buffer; everything else
// is written one character at a time, as putChar would.
#include <algorithm>
#include <bit>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "charsets/kept_bytes.h"
#include "charsets/output_stream.h"

namespace quarv {
namespace {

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

void putSpacesSlowly(std::size_t count, OutputStream* stream) {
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

}  // namespace quarv
