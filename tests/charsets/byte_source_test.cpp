#include "charsets/byte_source.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <string_view>

namespace quarv {
namespace {

// A temporary file holding the bytes, read from its start; the source that
// reads it closes it.
std::FILE* fileHolding(std::string_view bytes) {
  std::FILE* file = std::tmpfile();
  if (file) {
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::rewind(file);
  }
  return file;
}

TEST(ByteSource, FileSourceReturnsBytesGivenBackLastInFirstOut) {
  std::FILE* file = fileHolding("xy");
  ASSERT_NE(file, nullptr);
  ByteSource source;
  initFileSource(&source, file);
  EXPECT_EQ(source.getByte(), 'x');
  source.ungetByte('b');
  source.ungetByte('a');
  EXPECT_EQ(source.getByte(), 'a');
  EXPECT_EQ(source.getByte(), 'b');
  EXPECT_EQ(source.getByte(), 'y');
  EXPECT_FALSE(source.isEnd());  // the end is known only once a read meets it
  EXPECT_EQ(source.getByte(), -1);
  EXPECT_TRUE(source.isEnd());
  source.ungetByte('z');
  EXPECT_FALSE(source.isEnd());
  EXPECT_EQ(source.getByte(), 'z');
  closeByteSource(&source, true);
}

// A file longer than the window: every byte comes once, in order, whether it
// is taken singly or as part of a run, and a byte given back right after a
// new window began still comes back first.
TEST(ByteSource, FileSourceReadsAcrossWindowsSinglyAndInRuns) {
  std::string written;
  for (uint32_t i = 0; i < ByteSource::kWindowSize * 2 + 17; ++i)
    written.push_back(char('a' + i % 23));
  std::FILE* file = fileHolding(written);
  ASSERT_NE(file, nullptr);
  ByteSource source;
  initFileSource(&source, file);
  std::string read;
  bool single = true;
  while (!source.isEnd()) {
    if (single) {
      const int byte = source.getByte();
      if (byte < 0) break;
      source.ungetByte(byte);  // given back and read again
      EXPECT_EQ(source.getByte(), byte);
      read.push_back(char(byte));
    } else {
      const ByteRun run = source.peekRun();
      if (run.size == 0) break;
      const uint32_t take = run.size < 1000 ? run.size : 1000;
      read.append(reinterpret_cast<const char*>(run.data), take);
      source.skipRun(take);
    }
    single = !single;
  }
  EXPECT_EQ(read, written);
  EXPECT_TRUE(source.isEnd());
  EXPECT_EQ(source.peekRun().size, 0u);
  closeByteSource(&source, true);
}

// Bytes given back that are not the ones last read come first, and no run
// is handed out past them.
TEST(ByteSource, RunsWaitForBytesGivenBack) {
  std::FILE* file = fileHolding("xyz");
  ASSERT_NE(file, nullptr);
  ByteSource source;
  initFileSource(&source, file);
  EXPECT_EQ(source.getByte(), 'x');
  source.ungetByte('q');
  EXPECT_EQ(source.peekRun().size, 0u);
  EXPECT_EQ(source.getByte(), 'q');
  const ByteRun run = source.peekRun();
  ASSERT_EQ(run.size, 2u);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(run.data), run.size), "yz");
  source.skipRun(1);
  EXPECT_EQ(source.getByte(), 'z');
  EXPECT_FALSE(source.isEnd());
  EXPECT_EQ(source.getByte(), -1);
  EXPECT_TRUE(source.isEnd());
  closeByteSource(&source, true);
}

TEST(ByteSource, BufferSourceStepsBackWhateverValueIsGiven) {
  const char bytes[] = "ab";
  TextBuffer text;
  initTextBuffer(&text, bytes, 2);
  ByteSource source;
  initBufferSource(&source, &text);
  source.ungetByte('q');  // nothing read yet: nothing to step back over
  EXPECT_EQ(source.getByte(), 'a');
  source.ungetByte('q');
  EXPECT_EQ(source.getByte(), 'a');
  EXPECT_EQ(source.getByte(), 'b');
  EXPECT_TRUE(source.isEnd());
  EXPECT_EQ(source.getByte(), -1);
  EXPECT_EQ(text.next, 2u);
}

TEST(ByteSource, MissingFileOrBufferReadsAsEmpty) {
  ByteSource fromFile, fromBuffer;
  initFileSource(&fromFile, nullptr);
  initBufferSource(&fromBuffer, nullptr);
  for (ByteSource* source : {&fromFile, &fromBuffer}) {
    EXPECT_TRUE(source->isEnd());
    EXPECT_EQ(source->getByte(), -1);
    source->ungetByte('x');
    EXPECT_EQ(source->getByte(), -1);
  }
}

TEST(ByteSource, ClosingLeavesTheFileOpenUnlessAsked) {
  std::FILE* file = std::tmpfile();
  ASSERT_NE(file, nullptr);
  ByteSource source;
  initFileSource(&source, file);
  source.ungetByte('a');
  closeByteSource(&source);
  EXPECT_EQ(source.pushedBack.size, 0u);
  EXPECT_EQ(std::fputc('k', file), 'k');  // still usable
  std::fclose(file);
}

}  // namespace
}  // namespace quarv

namespace quarv {
namespace {

// Peeking must leave every byte to be read again, in order, including bytes
// already given back and a source shorter than the limit.
TEST(PeekBytes, LeavesTheBytesInPlaceForBothKinds) {
  std::FILE* file = fileHolding("abcdef");
  ASSERT_NE(file, nullptr);
  ByteSource source;
  initFileSource(&source, file);
  EXPECT_EQ(source.getByte(), 'a');
  source.ungetByte('a');
  EXPECT_EQ(peekBytes(&source, 4), "abcd");
  EXPECT_EQ(peekBytes(&source, 100), "abcdef");
  std::string all;
  for (int byte; (byte = source.getByte()) >= 0;) all.push_back(char(byte));
  EXPECT_EQ(all, "abcdef");
  EXPECT_EQ(peekBytes(&source, 4), "");
  closeByteSource(&source, true);

  TextBuffer text;
  initTextBuffer(&text, "xyz", 3);
  ByteSource buffer;
  initBufferSource(&buffer, &text);
  EXPECT_EQ(buffer.getByte(), 'x');
  EXPECT_EQ(peekBytes(&buffer, 5), "yz");
  EXPECT_EQ(buffer.getByte(), 'y');
  closeByteSource(&buffer);
}

}  // namespace
}  // namespace quarv
