/*
 * Checks how a TextBuffer grows, gives bytes back and tells borrowed bytes from its own. A buffer
 * either allocates a block on its first append or starts on bytes lent by initTextBuffer, and the
 * borrowed ones must survive every later append and pop. The size, the allocated count and the
 * unused tail are checked directly, because they are part of what the functions guarantee.
 */
#include "base/text_buffer.h"

#include <gtest/gtest.h>

#include <cstring>

#include "base/memory.h"

namespace quarv {
namespace {

TEST(TextBuffer, FirstAppendAllocatesTwoHundredFiftySixZeroedBytes) {
  TextBuffer buffer;
  appendByte(&buffer, 'a');
  EXPECT_EQ(buffer.allocated, 256u);
  EXPECT_EQ(buffer.size, 1u);
  EXPECT_EQ(buffer.data[0], 'a');
  for (uint32_t i = 1; i < buffer.allocated; ++i) ASSERT_EQ(buffer.data[i], 0) << i;
}

TEST(TextBuffer, GrowsByDoublingWhenFewerThanTwoBytesAreFree) {
  TextBuffer buffer;
  for (int i = 0; i < 254; ++i) appendByte(&buffer, 'x');
  EXPECT_EQ(buffer.allocated, 256u);  // 254 + 2 still fits
  appendByte(&buffer, 'x');
  EXPECT_EQ(buffer.allocated, 256u);
  appendByte(&buffer, 'y');  // 255 + 2 does not
  EXPECT_EQ(buffer.allocated, 512u);
  EXPECT_EQ(buffer.size, 256u);
  EXPECT_EQ(buffer.data[255], 'y');
  // The doubled block must be zeroed beyond the content too, so growth has to clear the half it
  // adds.
  for (uint32_t i = buffer.size; i < buffer.allocated; ++i) ASSERT_EQ(buffer.data[i], 0) << i;
}

TEST(TextBuffer, PopByteReturnsBytesLastInFirstOut) {
  TextBuffer buffer;
  appendByte(&buffer, 1);
  appendByte(&buffer, 2);
  EXPECT_EQ(popByte(&buffer), 2);
  EXPECT_EQ(popByte(&buffer), 1);
  // An empty buffer yields -1, and its unsigned size must stay at 0 and not wrap around.
  EXPECT_EQ(popByte(&buffer), -1);
  EXPECT_EQ(buffer.size, 0u);
}

TEST(TextBuffer, BorrowsBytesWithoutCopyingOrWritingThem) {
  const char text[] = "abc";
  TextBuffer buffer;
  initTextBuffer(&buffer, text, 3);
  EXPECT_EQ(static_cast<const void*>(buffer.data), static_cast<const void*>(text));
  EXPECT_EQ(buffer.size, 3u);
  EXPECT_EQ(buffer.allocated, 3u);
  EXPECT_EQ(buffer.next, 0u);

  // Appending to a borrowed buffer moves it to a block of its own.
  appendByte(&buffer, 'd');
  EXPECT_NE(static_cast<const void*>(buffer.data), static_cast<const void*>(text));
  EXPECT_EQ(std::memcmp(buffer.data, "abcd", 4), 0);
  EXPECT_STREQ(text, "abc");
  EXPECT_EQ(buffer.allocated, 6u);  // doubling starts from what was there
}

TEST(TextBuffer, PoppingABorrowedBufferLeavesTheBorrowedBytesAlone) {
  char text[] = "ab";
  TextBuffer buffer;
  initTextBuffer(&buffer, text, 2);
  EXPECT_EQ(popByte(&buffer), 'b');
  // One byte is left and two are allocated, and 1 + 2 exceeds 2, so the append moves to a new
  // block first. Written in place, 'z' would land on the lender's 'b'.
  appendByte(&buffer, 'z');
  EXPECT_STREQ(text, "ab");
  EXPECT_EQ(std::memcmp(buffer.data, "az", 2), 0);
}

TEST(TextBuffer, ClearForgetsTheBytesAndFreeReleasesThem) {
  TextBuffer buffer;
  appendByte(&buffer, 'a');
  // The address is kept because clearing drops the pointer without releasing the block.
  uint8_t* block = buffer.data;
  clearTextBuffer(&buffer);
  EXPECT_EQ(buffer.data, nullptr);
  EXPECT_EQ(buffer.size + buffer.allocated + buffer.next, 0u);
  freeMemory(block);  // a cleared buffer no longer owns it

  // A cleared buffer is ready for use again, and the next append allocates afresh.
  appendByte(&buffer, 'b');
  freeTextBuffer(&buffer);
  EXPECT_EQ(buffer.data, nullptr);
  EXPECT_EQ(buffer.allocated, 0u);
}

}  // namespace
}  // namespace quarv
