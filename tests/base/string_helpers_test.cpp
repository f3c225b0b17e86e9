/*
 * Pins down the edge cases of the string helpers: null pointers, zero lengths, cut copies and
 * bytes above 127. The comparison functions share one table, so each pair of strings is checked
 * both with and without regard to case, while the other helpers are called directly. Strings
 * allocated by the copy helpers are held in OwnedString, which returns them through freeMemory.
 * Case folding is expected to touch ASCII letters alone.
 */
#include "base/string_helpers.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "base/ascii.h"
#include "base/memory.h"

namespace quarv {
namespace {

// Owns a string made by the copy helpers.
struct OwnedString {
  char* s;
  // Such an object must not be copied, since both copies would free the same block.
  ~OwnedString() { freeMemory(s); }
};

TEST(AsciiFolding, ChangesOnlyTheTwentySixLettersOfEachCase) {
  // The loop starts at -1 so that the usual end-of-input value is shown to pass through unchanged
  // along with all 256 byte values.
  for (int c = -1; c < 256; ++c) {
    const bool upper = c >= 'A' && c <= 'Z';
    const bool lower = c >= 'a' && c <= 'z';
    EXPECT_EQ(toLowerAscii(c), upper ? c + 32 : c) << c;
    EXPECT_EQ(toUpperAscii(c), lower ? c - 32 : c) << c;
  }
}

TEST(CopyString, MakesAnIndependentCopyAndKeepsNullAsNull) {
  char source[] = "wrap";
  OwnedString copy{copyString(source)};
  // Changing the source after the copy proves that the two share no memory.
  source[0] = 'x';
  EXPECT_STREQ(copy.s, "wrap");
  EXPECT_EQ(copyString(nullptr), nullptr);
}

TEST(CopyStringN, CopiesAtMostNBytesAndStopsAtTheEndOfTheSource) {
  OwnedString whole{copyStringN("abc", 10)};
  OwnedString part{copyStringN("abc", 2)};
  EXPECT_STREQ(whole.s, "abc");
  EXPECT_STREQ(part.s, "ab");
  // A count of zero gives null, not an empty string, so callers cannot tell it from a null source.
  EXPECT_EQ(copyStringN("abc", 0), nullptr);
  EXPECT_EQ(copyStringN(nullptr, 3), nullptr);
}

TEST(CopyStringBounded, ReportsTheRoomLeftOrZeroWhenTheSourceWasCut) {
  char buffer[8];
  // With no zero byte left in the buffer, the terminator found below must have been written by the
  // function.
  std::memset(buffer, 'x', sizeof buffer);
  // The result counts the terminator's byte as room: 8 - 3 = 5. A source that just fits therefore
  // gives 1, which leaves 0 free to mean that it was cut.
  EXPECT_EQ(copyStringBounded(buffer, "abc", sizeof buffer), 5u);
  EXPECT_STREQ(buffer, "abc");

  EXPECT_EQ(copyStringBounded(buffer, "abcdefghij", sizeof buffer), 0u);
  EXPECT_STREQ(buffer, "abcdefg");

  // Exactly size - 1 bytes fit, so nothing was cut.
  EXPECT_EQ(copyStringBounded(buffer, "abcdefg", sizeof buffer), 1u);
  // A null on either side copies nothing and reports the full size.
  EXPECT_EQ(copyStringBounded(nullptr, "abc", 8), 8u);
  EXPECT_EQ(copyStringBounded(buffer, nullptr, 8), 8u);
}

TEST(CopyStringToAndAppendString, ReturnTheLengthTheyWrote) {
  char buffer[16];
  EXPECT_EQ(copyStringTo(buffer, "ab"), 2u);
  // The result is the length added, 3, and not the total of 5.
  EXPECT_EQ(appendString(buffer, "cde"), 3u);
  EXPECT_STREQ(buffer, "abcde");
  EXPECT_EQ(stringLength(buffer), 5u);
  EXPECT_EQ(stringLength(nullptr), 0u);
}

// Results are compared as exact values, so the functions must return -1, 0 or 1 and not just any
// number of the right sign.
struct CompareCase {
  const char* a;
  const char* b;
  int exact;     // compareStrings
  int ignoring;  // compareStringsNoCase
};

// In the second row 'W' (87) is below 'w' (119), hence -1, while folding makes the strings equal.
// Null equals null and orders before the empty string.
constexpr CompareCase kCompareCases[] = {
    {"wrap", "wrap", 0, 0},
    {"Wrap", "wRAP", -1, 0},
    {"abc", "abd", -1, -1},
    {"abd", "abc", 1, 1},
    {"ab", "abc", -1, -1},
    // The sign comes from the bytes as they stand, not folded: 'a' > 'B'.
    {"a", "B", 1, 1},
    {"B", "a", -1, -1},
    // Bytes are signed, so a byte above 127 orders before every ASCII byte.
    {"\xE9", "e", -1, -1},
    {"abc", "abc\xE9", 1, 1},
    // Bytes above 127 never fold, not even to the byte 32 below them.
    {"\xC9", "\xE9", -1, -1},
    {nullptr, nullptr, 0, 0},
    {nullptr, "", -1, -1},
    {"", nullptr, 1, 1},
};

TEST(CompareStrings, OrderByTheFirstDifferingSignedByte) {
  for (const CompareCase& c : kCompareCases) {
    const std::string label = std::string(c.a ? c.a : "(null)") + " vs " + (c.b ? c.b : "(null)");
    EXPECT_EQ(compareStrings(c.a, c.b), c.exact) << label;
    EXPECT_EQ(compareStringsNoCase(c.a, c.b), c.ignoring) << label;
  }
}

TEST(CompareStringsN, LookAtNoMoreThanNBytes) {
  EXPECT_EQ(compareStringsN("abcX", "abcY", 3), 0);
  EXPECT_EQ(compareStringsN("abcX", "abcY", 4), -1);
  EXPECT_EQ(compareStringsN("abc", "xyz", 0), 0);
  EXPECT_EQ(compareStringsNoCaseN("HTTP-equiv", "http-EQUIV-x", 10), 0);
  // The fifth position compares the terminator of the shorter string with 'S', so the shorter one
  // orders first.
  EXPECT_EQ(compareStringsNoCaseN("HTTP", "HTTPS", 5), -1);
  // Equal strings shorter than n compare equal.
  EXPECT_EQ(compareStringsN("ab", "ab", 100), 0);
}

TEST(EqualsNoCase, MatchesViewsThatDifferOnlyInAsciiCase) {
  EXPECT_TRUE(equalsNoCase("UTF8", "utf8"));
  EXPECT_FALSE(equalsNoCase("utf8", "utf"));
  // These bytes differ by 32, as the two cases of an ASCII letter do, yet they must not match.
  EXPECT_FALSE(equalsNoCase("\xC9", "\xE9"));
}

TEST(FindSubstringN, FindsTheFirstExactMatchWithinTheLength) {
  const char text[] = "xabcabc";
  EXPECT_EQ(findSubstringN(text, 7, "abc"), text + 1);
  EXPECT_EQ(findSubstringN(text, 7, "ABC"), nullptr);
  // The match must lie wholly within the length.
  EXPECT_EQ(findSubstringN(text, 3, "abc"), nullptr);
  // Four bytes cover offsets 0 to 3 and the match fills 1 to 3, so it just fits; with three bytes
  // its last letter falls outside.
  EXPECT_EQ(findSubstringN(text, 4, "abc"), text + 1);
  EXPECT_EQ(findSubstringN(text, 2, "longer than that"), nullptr);
  EXPECT_EQ(findSubstringN(nullptr, 2, "a"), nullptr);
}

TEST(FindSubstringNoCase, FindsTheFirstMatchIgnoringAsciiCase) {
  const char text[] = "<META http-Equiv>";
  EXPECT_EQ(findSubstringNoCase(text, "HTTP-EQUIV"), text + 6);
  EXPECT_EQ(findSubstringNoCase(text, "equiv>"), text + 11);
  EXPECT_EQ(findSubstringNoCase(text, "equiv>x"), nullptr);
  // An empty pattern matches at the very start.
  EXPECT_EQ(findSubstringNoCase(text, ""), text);
  EXPECT_EQ(findSubstringNoCase(nullptr, "a"), nullptr);
}

TEST(FoldInPlace, ChangesAsciiLettersOnlyAndReturnsTheString) {
  char text[] = "MiXeD \xC9t\xE9 42";
  EXPECT_EQ(toLowerInPlace(text), text);
  EXPECT_STREQ(text, "mixed \xC9t\xE9 42");
  EXPECT_STREQ(toUpperInPlace(text), "MIXED \xC9T\xE9 42");
  EXPECT_EQ(toLowerInPlace(nullptr), nullptr);
}

TEST(FormatString, WritesAtMostSizeMinusOneCharactersAndTerminates) {
  char buffer[8];
  std::memset(buffer, 'x', sizeof buffer);
  // The whole text would be 16 + 1 + 3 = 20 characters. The result is the 7 that were stored,
  // where snprintf would return 20.
  EXPECT_EQ(formatString(buffer, sizeof buffer, "%s-%d", "abcdefghijklmnop", 123), 7u);
  EXPECT_STREQ(buffer, "abcdefg");
}

TEST(FormatString, AlwaysClearsTheLastByteOfTheBuffer) {
  char buffer[8];
  std::memset(buffer, 'x', sizeof buffer);
  // The text fills bytes 0 to 3 and its terminator byte 4.
  EXPECT_EQ(formatString(buffer, sizeof buffer, "%04x", 0xBEu), 4u);
  EXPECT_STREQ(buffer, "00be");
  EXPECT_EQ(buffer[5], 'x');   // bytes after the result are untouched...
  EXPECT_EQ(buffer[7], '\0');  // ...except the last one
}

}  // namespace
}  // namespace quarv
