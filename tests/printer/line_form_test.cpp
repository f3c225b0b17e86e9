// The line form the line buffer holds its characters in, and writing it out:
// every value must come back as itself, and a line written from its form,
// in pieces or whole with its indentation, must give the bytes that writing
// its characters one at a time gives, in every encoding and newline style,
// buffered or not.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "charsets/encoding_names.h"
#include "charsets/kept_bytes.h"
#include "charsets/output_stream.h"
#include "printer/line_form.h"
#include "printer/line_output.h"

namespace quarv {
namespace {

// Values of every kind the form tells apart: each length of standard form at
// both of its ends, surrogates that are and are not kept bytes, the
// noncharacters, and values past Unicode and past 2^31.
constexpr uint32_t kWideValues[] = {0x80,     0x7FF,    0x800,      0xA0,       0xD7FF,
                                    0xD800,   0xDC7F,   0xDC80,     0xDCFF,     0xDD00,
                                    0xFFFD,   0xFFFE,   0xFFFF,     0x10000,    0x1FFFE,
                                    0x10FFFF, 0x110000, 0x7FFFFFFF, 0x80000000, 0xFFFFFFFF};

// A line as writeLine takes it.
struct Line {
  std::size_t spaces;
  std::vector<uint32_t> chars;
  char tail;
};

enum class Writing { OneAtATime, FormInPieces, WholeLines };

std::string lineForm(const std::vector<uint32_t>& chars, std::vector<std::size_t>* boundaries) {
  std::string form;
  if (boundaries) boundaries->assign(1, 0);
  for (uint32_t c : chars) {
    char bytes[kLineFormMost];
    if (c < 0x80)
      form += char(c);
    else
      form.append(bytes, encodeLineForm(c, bytes));
    if (boundaries) boundaries->push_back(form.size());
  }
  return form;
}

// The bytes a stream writes for the lines: one putChar per character, or
// their line form in uneven pieces (on character boundaries), so that runs
// start and end everywhere, or writeLine for each line.
std::string written(const std::vector<Line>& lines, Encoding encoding, Newline newline,
                    Writing writing, bool buffered) {
  char* data = nullptr;
  std::size_t size = 0;
  std::FILE* file = open_memstream(&data, &size);
  OutputStream* out = newOutputStream(file, encoding, int(newline));
  if (buffered) startBuffering(out);
  for (const Line& line : lines) {
    if (writing == Writing::WholeLines) {
      std::string form = lineForm(line.chars, nullptr);
      const std::size_t count = form.size();
      form.append(15, '\0');  // the padding the line buffer keeps
      writeLine(line.spaces, form.data(), count, line.tail, out);
      continue;
    }
    for (std::size_t i = 0; i < line.spaces; ++i) putChar(' ', out);
    if (writing == Writing::FormInPieces) {
      std::vector<std::size_t> boundaries;
      std::string form = lineForm(line.chars, &boundaries);
      form.append(15, '\0');
      std::size_t at = 0;
      for (std::size_t piece = 1; at + 1 < boundaries.size(); piece = piece * 7 % 101 + 1) {
        const std::size_t next = std::min(at + piece, boundaries.size() - 1);
        writeLineForm(form.data() + boundaries[at], boundaries[next] - boundaries[at], out);
        at = next;
      }
    } else {
      for (uint32_t c : line.chars) putChar(c, out);
    }
    if (line.tail) putChar(uint32_t(line.tail), out);
    putChar('\n', out);
  }
  stopBuffering(out);
  freeOutputStream(out);
  std::fclose(file);
  std::string bytes(data, size);
  std::free(data);
  return bytes;
}

TEST(LineForm, EveryValueDecodesToItselfAndOnlyEscapesLeaveTheStandardForm) {
  for (uint32_t c : kWideValues) {
    char bytes[kLineFormMost + 1] = {};
    const uint32_t length = encodeLineForm(c, bytes);
    const char* p = bytes;
    EXPECT_EQ(decodeLineForm(p), c) << std::hex << c;
    EXPECT_EQ(p, bytes + length) << std::hex << c;
    // No byte of a form is ASCII, so spaces and newlines in a line are
    // characters of their own.
    for (uint32_t i = 0; i < length; ++i)
      EXPECT_GE(static_cast<unsigned char>(bytes[i]), 0x80u) << std::hex << c << " byte " << i;
    const std::string utf8 =
        written({{0, {c}, 0}}, Encoding::Utf8, Newline::Lf, Writing::OneAtATime, false);
    if (hasStandardForm(c))
      EXPECT_EQ(std::string(bytes, length) + "\n", utf8) << std::hex << c;
    else
      EXPECT_EQ(static_cast<unsigned char>(bytes[0]), kLineEscape) << std::hex << c;
  }
  EXPECT_FALSE(hasStandardForm(keptByteChar(0x80)));
  EXPECT_TRUE(hasStandardForm(0xDC7F));
}

TEST(LineForm, WrittenLinesEqualCharactersWrittenOneAtATime) {
  // Runs of ASCII around the sixteen-byte blocks and the steps into the
  // buffer, broken by every wide value, newlines, controls and an ISO-2022
  // switch to double bytes and back; lines of every such length, with
  // indentation around the block size and each tail.
  std::vector<uint32_t> chars;
  const uint32_t kBreaks[] = {'\n', '\t', 0x7F, 27, '$', 'B', 0xB0, 0xA1, 27, '(', 'B'};
  std::vector<uint32_t> breaks(std::begin(kBreaks), std::end(kBreaks));
  breaks.insert(breaks.end(), std::begin(kWideValues), std::end(kWideValues));
  const std::size_t kRuns[] = {0, 1, 15, 16, 17, 31, 4095, 4097, 70000};
  const std::size_t kSpaces[] = {0, 1, 15, 16, 17, 300, 70000};
  const char kTails[] = {0, '\\', ' '};
  std::vector<Line> lines;
  std::size_t next = 0;
  for (uint32_t c : breaks) {
    Line line{kSpaces[next % std::size(kSpaces)], {}, kTails[next % std::size(kTails)]};
    for (std::size_t i = 0; i < kRuns[next % std::size(kRuns)]; ++i)
      line.chars.push_back(uint32_t(' ' + i % 95));
    line.chars.push_back(c);
    lines.push_back(line);
    ++next;
  }
  // An ISO-2022 switch to double bytes and back within a line, amid ASCII
  // that the switch leaves alone and bytes that it changes.
  lines.push_back({2, {'a', 'b', 27, '$', 'B', 0xB0, 0xA1, 'c', 27, '(', 'B', 0xB0, 'd'}, 0});
  for (int encoding = 0; encoding < int(Encoding::Count); ++encoding) {
    for (Newline newline : {Newline::Lf, Newline::Crlf, Newline::Cr}) {
      const std::string expected =
          written(lines, Encoding(encoding), newline, Writing::OneAtATime, false);
      ASSERT_FALSE(expected.empty());
      for (Writing writing : {Writing::FormInPieces, Writing::WholeLines})
        for (bool buffered : {false, true})
          EXPECT_EQ(written(lines, Encoding(encoding), newline, writing, buffered), expected)
              << encodingName(Encoding(encoding)) << " newline " << int(newline) << " writing "
              << int(writing) << (buffered ? " buffered" : "");
    }
  }
}

}  // namespace
}  // namespace quarv
