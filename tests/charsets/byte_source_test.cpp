#include "charsets/byte_source.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace quarv {
namespace {

TEST(ByteSource, FileSourceReturnsBytesGivenBackLastInFirstOut) {
  std::FILE* file = std::tmpfile();
  ASSERT_NE(file, nullptr);
  std::fputs("xy", file);
  std::rewind(file);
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
  std::FILE* file = std::tmpfile();
  ASSERT_NE(file, nullptr);
  std::fputs("abcdef", file);
  std::rewind(file);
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
