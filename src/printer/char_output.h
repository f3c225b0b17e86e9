// How one character becomes output: markup escapes, non-breaking spaces,
// named and numeric references chosen by the output encoding, and the
// break points that spaces and punctuation give the line.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "printer/line_buffer.h"
#include "printer/print_mode.h"

namespace quarv {

struct PrettyPrinter;

// Printable ASCII that every encoding writes as itself, that no rule
// escapes and that offers no break point: text made of it can be appended
// as a run.
inline constexpr std::array<bool, 128> kPlainAscii = [] {
  std::array<bool, 128> plain{};
  for (uint32_t c = 0x21; c < 0x7F; ++c) plain[c] = true;
  for (char c : {'<', '>', '&', '"', '\''}) plain[uint32_t(c)] = false;
  return plain;
}();

inline bool isPlainAscii(uint32_t c) {
  return c < 0x80 && kPlainAscii[c];
}

// Printable ASCII but the space: what comment and literal text, which is
// copied rather than escaped, writes as itself.
inline bool isPrintableAscii(uint32_t c) {
  return c - 0x21 < 0x5E;
}

// True when the mode writes the markup characters as they stand.
inline bool keepsMarkup(PrintMode mode) {
  using namespace PrintModeBit;
  return mode & (CommentText | Literal);
}

// The characters of a run: plain ASCII, or all printable ASCII where the
// markup characters are kept.
inline bool isRunAscii(uint32_t c, bool markupKept) {
  return markupKept ? isPrintableAscii(c) : isPlainAscii(c);
}

// What a space in a run of ASCII is: the end of the run (it becomes a
// reference, or must break a full line), itself, or itself and a break point.
enum class RunSpaces : uint8_t { Stop, Keep, Mark };

// The rule for spaces of text printed in the mode, as printChar applies it.
inline RunSpaces runSpacesFor(PrintMode mode) {
  using namespace PrintModeBit;
  if (mode & (Preformatted | CommentText | AttrValue | Literal)) return RunSpaces::Keep;
  return mode & NoBreak ? RunSpaces::Stop : RunSpaces::Mark;
}

// Appends the plain ASCII (all printable ASCII when markupKept), and the
// spaces the rule lets in, that begin at p, at most limit bytes of them,
// and returns where it stops: what printChar does for each of them, without
// a break check between them, so the limit must end the run before the line
// is full. The room made for it is bounded, so a long text makes the line
// that large only when it stays on one line. Bytes up to readable, at or
// past end, may be read sixteen at a time.
inline const char* appendAsciiRun(PrettyPrinter& printer, const char* p, const char* end,
                                  uint64_t limit, RunSpaces spaces, const char* readable,
                                  bool markupKept = false) {
  constexpr uint64_t kMostAtOnce = 1024;
  const auto most = std::size_t(std::min({uint64_t(end - p), limit, kMostAtOnce}));
  char* out = reserveLine(printer, most);
  std::size_t count = 0;
  std::size_t mark = 0;  // where the last space that marks a break lies, plus one
#if defined(__SSE2__)
  // Sixteen at a time: the bytes are classified in vector registers. Takes
  // the block's bytes that continue the run and tells whether all did.
  const auto take = [&](__m128i bytes) {
    const auto is = [bytes](char c) { return _mm_cmpeq_epi8(bytes, _mm_set1_epi8(c)); };
    const __m128i printable = _mm_and_si128(_mm_cmpgt_epi8(bytes, _mm_set1_epi8(' ')),
                                            _mm_cmplt_epi8(bytes, _mm_set1_epi8(0x7F)));
    const __m128i markup = _mm_or_si128(_mm_or_si128(is('<'), is('>')),
                                        _mm_or_si128(is('&'), _mm_or_si128(is('"'), is('\''))));
    const auto plain =
        uint32_t(_mm_movemask_epi8(markupKept ? printable : _mm_andnot_si128(markup, printable)));
    const auto space = spaces == RunSpaces::Stop ? 0u : uint32_t(_mm_movemask_epi8(is(' ')));
    if ((plain | space) == 0xFFFF && most - count >= 16) {  // the usual block: all of it
      if (spaces == RunSpaces::Mark && space) mark = count + uint32_t(std::bit_width(space));
      count += 16;
      return true;
    }
    const auto taken = std::min(uint32_t(std::countr_one(plain | space)), uint32_t(most - count));
    const uint32_t marks = spaces == RunSpaces::Mark ? space & ((1u << taken) - 1) : 0;
    if (marks) mark = count + uint32_t(std::bit_width(marks));
    count += taken;
    return taken == 16;
  };
  // Blocks are read where they lie and copied whole into the line's
  // padding; bytes past the run are written but not counted.
  const auto safe = std::size_t(readable - p);
  bool going = true;
  while (going && count < most && count + 16 <= safe) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + count));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + count), bytes);
    going = take(bytes);
  }
  // The last few, which may not be read past, are copied first and read in
  // the line, whose padding may be.
  if (going && count < most) {
    std::memcpy(out + count, p + count, most - count);
    take(_mm_loadu_si128(reinterpret_cast<const __m128i*>(out + count)));
  }
#else
  (void)readable;
  for (; count < most; ++count) {
    const auto byte = static_cast<unsigned char>(p[count]);
    if (!isRunAscii(byte, markupKept)) {
      if (byte != ' ' || spaces == RunSpaces::Stop) break;
      if (spaces == RunSpaces::Mark) mark = count + 1;
    }
    out[count] = char(byte);
  }
#endif
  if (mark) {
    printer.breakPoint = printer.lineLength + uint32_t(mark) - 1;
    printer.breakByte = printer.lineBytes + mark - 1;
  }
  commitAscii(printer, count);
  return p + count;
}

// printChar's general path: everything but plain ASCII and ordinary spaces.
void printOtherChar(PrettyPrinter& printer, uint32_t c, PrintMode mode);

// Appends the output form of c to the line. Plain ASCII is itself, and so is
// a space, which in flowing text also marks where the line may break.
inline void printChar(PrettyPrinter& printer, uint32_t c, PrintMode mode) {
  using namespace PrintModeBit;
  if (isPlainAscii(c)) {
    appendChar(printer, c);
    return;
  }
  if (c == ' ') {
    const RunSpaces rule = runSpacesFor(mode);
    if (rule != RunSpaces::Stop) {
      if (rule == RunSpaces::Mark) setBreakHere(printer);
      appendChar(printer, c);
      return;
    }
  }
  printOtherChar(printer, c, mode);
}

// XML input keeps its references in the text ("&amp;" included): an "&"
// that starts one, at p (just after the "&"), is written as it stands.
bool startsReference(const char* p, const char* end);
void printAmpersand(PrettyPrinter& printer, const char* p, const char* end, PrintMode mode);

// appendCarried's path for characters beyond ASCII.
void appendWideCarried(PrettyPrinter& printer, uint32_t c);

// Appends c itself when the output encoding can carry it; otherwise a
// reference to it, so that no character is lost or turned into a byte that
// stands for another one.
inline void appendCarried(PrettyPrinter& printer, uint32_t c) {
  if (c < 0x80)
    appendChar(printer, c);
  else
    appendWideCarried(printer, c);
}

}  // namespace quarv
