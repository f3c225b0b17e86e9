// Writing runs of characters at once, and the sink's buffer: the bytes must be
// those that writing one character at a time gives, in every encoding, and
// they must all have reached the file when buffering stops.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>
#include <vector>

#include "charsets/encoding_names.h"
#include "charsets/kept_bytes.h"
#include "charsets/output_stream.h"

namespace quarv {
namespace {

// A stdio stream whose output collects in memory, so that a test can look at the bytes an
// OutputStream has passed on.
class MemoryFile {
 public:
  MemoryFile() : file_(open_memstream(&data_, &size_)) {}
  ~MemoryFile() {
    // The stream must be closed first, since closing may still write to the block or move it; the
    // block then belongs to the caller and needs its own free.
    if (file_) std::fclose(file_);
    std::free(data_);
  }
  // A copy would close the same stream and free the same block a second time.
  MemoryFile(const MemoryFile&) = delete;
  MemoryFile& operator=(const MemoryFile&) = delete;

  std::FILE* file() const { return file_; }
  std::string bytes() {
    // open_memstream brings data_ and size_ up to date only on a flush or close, and the block may
    // move with later writes, so the caller gets a copy.
    std::fflush(file_);
    return std::string(data_, size_);
  }

 private:
  char* data_ = nullptr;
  std::size_t size_ = 0;
  // Declared last on purpose: members are initialized in this order, so the null and zero defaults
  // are in place before open_memstream receives the two addresses.
  std::FILE* file_;
};

// The three routes that must yield the same bytes; OneAtATime serves as the reference for the
// others.
enum class Writing { OneAtATime, Runs, BufferedRuns };

// Sends the characters through a new stream by the chosen route and returns all the bytes that
// came out.
std::string write(const std::vector<uint32_t>& chars, Encoding encoding, Newline newline,
                  Writing writing) {
  MemoryFile memory;
  OutputStream* out = newOutputStream(memory.file(), encoding, int(newline));
  if (writing == Writing::BufferedRuns) startBuffering(out);
  if (writing == Writing::OneAtATime) {
    for (uint32_t c : chars) putChar(c, out);
  } else {
    // Uneven pieces, so that runs start and end everywhere.
    std::size_t at = 0;
    // The lengths run 1, 8, 57, 97, 74, 14 and so on. The remainder plus one lies between 1 and
    // 101, so a piece is never empty and the loop always advances.
    for (std::size_t piece = 1; at < chars.size(); piece = piece * 7 % 101 + 1) {
      const std::size_t length = std::min(piece, chars.size() - at);
      putChars(chars.data() + at, length, out);
      at += length;
    }
  }
  // This has to come before the bytes are read, because until then some may sit in the stream's
  // own buffer. It is called on the unbuffered routes as well.
  stopBuffering(out);
  std::string bytes = memory.bytes();
  freeOutputStream(out);
  return bytes;
}

void appendAscii(std::vector<uint32_t>& chars, std::size_t count) {
  // Cycles through the 95 printable characters from space to '~', so a lost or repeated character
  // shifts everything after it.
  for (std::size_t i = 0; i < count; ++i) chars.push_back(uint32_t(' ' + i % 95));
}

// Runs of printable ASCII of every length around the block sizes, broken by
// characters that each encoding writes its own way: controls, newlines, DEL,
// Latin-1 and wider letters, kept bytes, values without a form, and an
// ISO-2022 switch to double bytes and back.
std::vector<uint32_t> mixedText() {
  const uint32_t kBreaks[] = {'\n',   '\t',   0x7F,   0x80,   0xA0,      0xE9,
                              0x20AC, 0x4E00, 0x82A0, 0xA440, 0x1F600,   keptByteChar(0xC1),
                              0xFFFE, 0xD800, 27,     '$',    'B',       0xB0,
                              0xA1,   27,     '(',    'B',    0x80000000};
  // Around the stack block, the step into the buffer and the buffer itself.
  const std::size_t kLongRuns[] = {31, 511, 512, 513, 4095, 4097, 65537};
  std::vector<uint32_t> chars;
  std::size_t next = 0;
  for (uint32_t c : kBreaks) {
    // Each break is written six times, once after each run. The empty run puts the last copy of
    // one break right beside the first copy of the next, so 27 is directly followed by '$'. The
    // long length moves on once per break, so the 23 breaks go through all seven lengths at least
    // three times.
    for (std::size_t run : {std::size_t(0), std::size_t(3), std::size_t(15), std::size_t(16),
                            std::size_t(17), kLongRuns[next++ % std::size(kLongRuns)]}) {
      appendAscii(chars, run);
      chars.push_back(c);
    }
  }
  return chars;
}

TEST(PutChars, WritesWhatPutCharWritesInEveryEncoding) {
  const std::vector<uint32_t> chars = mixedText();
  // Relies on the encodings being numbered from 0 without gaps, with Count after the last.
  for (int encoding = 0; encoding < int(Encoding::Count); ++encoding) {
    for (Newline newline : {Newline::Lf, Newline::Crlf, Newline::Cr}) {
      const std::string expected = write(chars, Encoding(encoding), newline, Writing::OneAtATime);
      // An empty reference would let the comparisons below pass without testing anything.
      ASSERT_FALSE(expected.empty());
      for (Writing writing : {Writing::Runs, Writing::BufferedRuns})
        EXPECT_EQ(write(chars, Encoding(encoding), newline, writing), expected)
            << encodingName(Encoding(encoding)) << " newline " << int(newline) << " writing "
            << int(writing);
    }
  }
}

TEST(PutChars, RunsLongerThanTheBufferArriveWhole) {
  std::vector<uint32_t> chars;
  appendAscii(chars, 200000);
  // Latin-1 writes this as one byte, like the ASCII around it, so the output must have 200000 + 1
  // + 70000 = 270001 bytes and each can be compared with the character at the same index.
  chars.push_back(0xE9);
  appendAscii(chars, 70000);
  for (Writing writing : {Writing::Runs, Writing::BufferedRuns}) {
    MemoryFile memory;
    OutputStream* out = newOutputStream(memory.file(), Encoding::Latin1, int(Newline::Lf));
    if (writing == Writing::BufferedRuns) startBuffering(out);
    putChars(chars.data(), chars.size(), out);
    stopBuffering(out);
    const std::string bytes = memory.bytes();
    freeOutputStream(out);
    ASSERT_EQ(bytes.size(), chars.size());
    for (std::size_t i = 0; i < chars.size(); ++i)
      ASSERT_EQ(static_cast<unsigned char>(bytes[i]), chars[i]) << "at " << i;
  }
}

TEST(PutSpaces, WritesWhatPutCharWritesInEveryEncoding) {
  // After an ISO-2022 escape even a space is written through the state.
  const std::vector<uint32_t> kBefore[] = {{}, {'a'}, {27, '$'}};
  for (int encoding = 0; encoding < int(Encoding::Count); ++encoding) {
    for (const std::vector<uint32_t>& before : kBefore) {
      for (std::size_t count : {0, 1, 16, 4097, 70000}) {
        for (bool buffered : {false, true}) {
          std::vector<uint32_t> chars = before;
          chars.insert(chars.end(), count, ' ');
          // A character after the spaces shows that putSpaces leaves the encoding state as single
          // writes would.
          chars.push_back('b');
          MemoryFile memory;
          OutputStream* out = newOutputStream(memory.file(), Encoding(encoding), int(Newline::Lf));
          if (buffered) startBuffering(out);
          putChars(before.data(), before.size(), out);
          putSpaces(count, out);
          putChar('b', out);
          stopBuffering(out);
          const std::string bytes = memory.bytes();
          freeOutputStream(out);
          EXPECT_EQ(bytes, write(chars, Encoding(encoding), Newline::Lf, Writing::OneAtATime))
              << encodingName(Encoding(encoding)) << " " << count << " spaces after "
              << before.size() << (buffered ? ", buffered" : "");
        }
      }
    }
  }
}

TEST(BufferedOutput, HoldsBytesUntilBufferingStopsOrTheStreamIsFreed) {
  MemoryFile memory;
  OutputStream* out = newOutputStream(memory.file(), Encoding::Utf8, int(Newline::Lf));
  putChar('a', out);
  // bytes() flushes the stdio stream, so whatever is missing from its result is still held by the
  // OutputStream itself.
  EXPECT_EQ(memory.bytes(), "a");  // unbuffered: at once
  startBuffering(out);
  putChar('b', out);
  putChar(0xE9, out);
  EXPECT_EQ(memory.bytes(), "a");
  stopBuffering(out);
  EXPECT_EQ(memory.bytes(), "ab\xC3\xA9");
  putChar('c', out);
  // The literal is split because a 'c' right after \xA9 would be read as a further hex digit.
  EXPECT_EQ(memory.bytes(),
            "ab\xC3\xA9"
            "c");
  startBuffering(out);
  putChar('d', out);
  // Freeing hands on the pending 'd' but leaves the stdio file open, which the next check still
  // uses.
  freeOutputStream(out);
  EXPECT_EQ(memory.bytes(),
            "ab\xC3\xA9"
            "cd");
}

TEST(BufferedOutput, ReleaseWritesTheBufferBeforeClosingTheFile) {
  std::FILE* file = std::tmpfile();
  ASSERT_NE(file, nullptr);
  OutputStream* out = newOutputStream(file, Encoding::Ascii, int(Newline::Crlf));
  // With this set the file outlives the release, so it can be rewound and read below.
  out->keepFile = true;
  startBuffering(out);
  for (char c : std::string("one\ntwo")) putChar(uint32_t(c), out);
  releaseOutputStream(out);
  std::rewind(file);
  // The zeroed array is longer than the output, so the bytes read end in a terminator. Seven
  // characters become eight bytes, as the newline turns into two.
  char read[16] = {};
  EXPECT_EQ(std::fread(read, 1, sizeof read, file), 8u);
  EXPECT_EQ(std::string(read), "one\r\ntwo");
  std::fclose(file);
}

TEST(BufferedOutput, TheStandardErrorStreamStaysUnbuffered) {
  startBuffering(standardErrorStream());
  // A capacity of zero shows that the request to buffer had no effect on this stream.
  EXPECT_EQ(standardErrorStream()->sink.capacity, 0u);
  stopBuffering(standardErrorStream());
}

}  // namespace
}  // namespace quarv
