#include "charsets/encoding_names.h"

#include <gtest/gtest.h>

namespace quarv {
namespace {

TEST(EncodingNames, CharsetNamesAreThoseWrittenInMessagesAndMetaElements) {
  EXPECT_STREQ(charsetName(int(Encoding::Utf16le)), "utf-16");
  EXPECT_STREQ(charsetName(int(Encoding::Latin1)), "iso-8859-1");
  EXPECT_STREQ(charsetName(int(Encoding::Ibm858)), "ibm00858");
  EXPECT_STREQ(charsetName(int(Encoding::Iso2022)), "unknown");
  EXPECT_STREQ(charsetName(int(Encoding::Raw)), "unknown");
  EXPECT_STREQ(charsetName(99), "unknown");
  EXPECT_STREQ(encodingName(int(Encoding::ShiftJis)), "shiftjis");
  EXPECT_STREQ(encodingName(-1), "unknown");
}

TEST(EncodingNames, EveryOptionNameLeadsBackToItsCodeIgnoringCase) {
  for (int code = 0; code < int(Encoding::Count); ++code)
    EXPECT_EQ(encodingByName(encodingName(code)), code) << code;
  EXPECT_EQ(encodingByName("UTF8"), int(Encoding::Utf8));
  EXPECT_EQ(encodingByName("utf-8"), -1);
  EXPECT_EQ(encodingByName(""), -1);
}

}  // namespace
}  // namespace quarv
