/*
 * Checks the two name tables of Encoding, one for messages and meta elements and one for options,
 * and the lookup from option name back to code.
 */
#include "charsets/encoding_names.h"

#include <gtest/gtest.h>

namespace quarv {
namespace {

TEST(EncodingNames, CharsetNamesAreThoseWrittenInMessagesAndMetaElements) {
  EXPECT_STREQ(charsetName(Encoding::Utf16le), "utf-16");
  EXPECT_STREQ(charsetName(Encoding::Latin1), "iso-8859-1");
  EXPECT_STREQ(charsetName(Encoding::Ibm858), "ibm00858");
  EXPECT_STREQ(charsetName(Encoding::Iso2022), "unknown");
  EXPECT_STREQ(charsetName(Encoding::Raw), "unknown");
  // A code outside the enumeration must give "unknown" too.
  EXPECT_STREQ(charsetName(Encoding(99)), "unknown");
  EXPECT_STREQ(encodingName(Encoding::ShiftJis), "shiftjis");
  EXPECT_STREQ(encodingName(Encoding::Count), "unknown");
}

TEST(EncodingNames, EveryOptionNameLeadsBackToItsCodeIgnoringCase) {
  for (int code = 0; code < int(Encoding::Count); ++code)
    EXPECT_EQ(encodingByName(encodingName(Encoding(code))), Encoding(code)) << code;
  EXPECT_EQ(encodingByName("UTF8"), Encoding::Utf8);
  // Option names have no hyphen, so this charset name is not accepted.
  EXPECT_EQ(encodingByName("utf-8"), std::nullopt);
  EXPECT_EQ(encodingByName(""), std::nullopt);
}

}  // namespace
}  // namespace quarv
