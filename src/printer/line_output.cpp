#include "printer/line_output.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <iterator>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "charsets/output_stream.h"
#include "printer/line_form.h"

namespace quarv {
namespace {

// A byte the stream writes as it stands: ASCII but the newline, whose style
// the stream applies, and in UTF-8 every byte of a standard form too. In
// ISO-2022 (outside an escape's state) ASCII but the escape that starts one.
bool isOwnByte(char byte, bool utf8, bool iso = false) {
  const auto b = static_cast<unsigned char>(byte);
  return b != '\n' && (b < 0x80 ? !(iso && b == 27) : utf8 && b != kLineEscape);
}

// Copies the leading own bytes of text to out and returns how many there
// were. Both sides are read or written sixteen bytes at a time: text must
// have 15 readable bytes past count, and out room for 15 more.
std::size_t copyOwnBytes(const char* text, std::size_t count, char* out, bool utf8,
                         bool iso = false) {
  std::size_t i = 0;
#if defined(__SSE2__)
  const __m128i newline = _mm_set1_epi8('\n');
  const __m128i escape = _mm_set1_epi8(char(kLineEscape));
  const __m128i isoEscape = _mm_set1_epi8(iso ? 27 : '\n');
  for (; i < count; i += 16) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + i));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), bytes);
    // The top bit of each lane marks a byte that is not the stream's own.
    const __m128i wide = utf8 ? _mm_cmpeq_epi8(bytes, escape) : bytes;
    const __m128i controls =
        _mm_or_si128(_mm_cmpeq_epi8(bytes, newline), _mm_cmpeq_epi8(bytes, isoEscape));
    const auto stops = uint32_t(_mm_movemask_epi8(_mm_or_si128(wide, controls)));
    if (stops) return std::min(count, i + std::size_t(std::countr_zero(stops)));
  }
  return count;
#else
  for (; i < count && isOwnByte(text[i], utf8, iso); ++i) out[i] = text[i];
  return i;
#endif
}

// writeLineForm in UTF-16: ASCII but the newline goes into the sink's
// buffer as units of two bytes, sixteen characters at a time.
void writeUtf16LineForm(const char* p, const char* end, OutputStream* out) {
  const bool littleEndian = out->encoding == Encoding::Utf16le;
  while (p < end) {
    const auto step = std::size_t(std::min<std::ptrdiff_t>(end - p, 2048));
    if (char* room = out->sink.room(2 * step + 32)) {
      std::size_t length = 0;
#if defined(__SSE2__)
      const __m128i zero = _mm_setzero_si128();
      const __m128i newline = _mm_set1_epi8('\n');
      for (; length < step; length += 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + length));
        auto* units = reinterpret_cast<__m128i*>(room + 2 * length);
        _mm_storeu_si128(
            units, littleEndian ? _mm_unpacklo_epi8(bytes, zero) : _mm_unpacklo_epi8(zero, bytes));
        _mm_storeu_si128(units + 1, littleEndian ? _mm_unpackhi_epi8(bytes, zero)
                                                 : _mm_unpackhi_epi8(zero, bytes));
        const auto stops =
            uint32_t(_mm_movemask_epi8(_mm_or_si128(bytes, _mm_cmpeq_epi8(bytes, newline))));
        if (stops) {
          length += std::size_t(std::countr_zero(stops));
          break;
        }
      }
      length = std::min(length, step);
#else
      for (; length < step && isOwnByte(p[length], false); ++length) {
        room[2 * length] = littleEndian ? p[length] : 0;
        room[2 * length + 1] = littleEndian ? 0 : p[length];
      }
#endif
      out->sink.commit(2 * length);
      p += length;
      if (length == step) continue;
    }
    putChar(decodeLineForm(p), out);
  }
}

}  // namespace

void writeLineForm(const char* text, std::size_t count, OutputStream* out) {
  const char* p = text;
  const char* end = text + count;
  if (isUtf16Encoding(out->encoding)) {
    writeUtf16LineForm(p, end, out);
    return;
  }
  const bool iso = out->encoding == Encoding::Iso2022;
  const bool utf8 = out->encoding == Encoding::Utf8;
  while (p < end) {
    const bool ownBytes = !iso || out->isoState == 0;
    if (ownBytes) {
      const auto step = std::size_t(std::min<std::ptrdiff_t>(end - p, 4096));
      if (char* room = out->sink.room(step + 15)) {
        const std::size_t length = copyOwnBytes(p, step, room, utf8, iso);
        out->sink.commit(length);
        p += length;
        if (length == step) continue;
      }
    }
    // Decoded a block at a time up to the next own byte the sink has room for.
    uint32_t block[256];
    std::size_t length = 0;
    do {
      block[length++] = decodeLineForm(p);
    } while (p < end && length < std::size(block) &&
             !(ownBytes && out->sink.capacity > 0 && isOwnByte(*p, utf8, iso)));
    putChars(block, length, out);
  }
}

void writeLine(std::size_t spaces, const char* text, std::size_t count, char tail,
               OutputStream* out) {
#if defined(__SSE2__)
  // The usual line goes into the sink's buffer in one piece: indentation and
  // text sixteen bytes at a time, each block overwriting what the one before
  // wrote past its end.
  if (writesAsciiAsBytes(out) && out->newline == int(Newline::Lf)) {
    if (char* room = out->sink.room(spaces + count + 16)) {
      const __m128i blanks = _mm_set1_epi8(' ');
      for (std::size_t i = 0; i < spaces; i += 16)
        _mm_storeu_si128(reinterpret_cast<__m128i*>(room + i), blanks);
      char* at = room + spaces;
      const std::size_t length = copyOwnBytes(text, count, at, out->encoding == Encoding::Utf8);
      if (length == count) {
        at += length;
        if (tail) *at++ = tail;
        *at++ = '\n';
        out->sink.commit(std::size_t(at - room));
        return;
      }
      out->sink.commit(spaces + length);
      spaces = 0;
      text += length;
      count -= length;
    }
  }
#endif
  if (spaces > 0) putSpaces(spaces, out);
  if (count > 0) writeLineForm(text, count, out);
  if (tail) putChar(uint32_t(static_cast<unsigned char>(tail)), out);
  putNewline(out);
}

}  // namespace quarv
