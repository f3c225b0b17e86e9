#include "frontend/columns.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontend/test_output.h"

namespace quarv {
namespace {

struct Case {
  const char* text;
  std::size_t width;
  std::vector<std::string> lines;  // until the text is used up
};

const Case kCases[] = {
    {"abc", 5, {"abc"}},
    {"abcde", 5, {"abcde"}},                 // exactly the width
    {"abcde fgh", 5, {"abcde", "fgh"}},      // a space right after the width
    {"ab cdefg", 5, {"ab", "cdefg"}},        // the last space within the width
    {"a b c d", 3, {"a b", "c d"}},          // the space at the width wins
    {"abcdefgh", 5, {"abcde", "fgh"}},       // no space: a hard cut
    {" abcdefg", 5, {" abcd", "efg"}},       // a space at position 0 is not a cut
    {"ab  cdefg", 3, {"ab ", "cde", "fg"}},  // only one space is dropped
    {"abc ", 3, {"abc", ""}},                // the cut may leave an empty rest
    {"-output <file>, -o <file>", 19, {"-output <file>, -o", "<file>"}},
    {"", 4, {""}},
};

TEST(Columns, CutsTextIntoLinesAtSpacesOrHard) {
  for (const Case& c : kCases) {
    const char* text = c.text;
    std::vector<std::string> lines;
    while (text && lines.size() < 10) lines.push_back(nextColumnLine(&text, c.width));
    EXPECT_EQ(lines, c.lines) << '"' << c.text << "\" width " << c.width;
  }
}

TEST(Columns, NullTextGivesEmptyLineAndStaysNull) {
  const char* text = nullptr;
  EXPECT_EQ(nextColumnLine(&text, 8), "");
  EXPECT_EQ(text, nullptr);
}

TEST(Columns, RowsRepeatWhileAnyColumnHasText) {
  const std::string out = test::captured([](std::FILE* stream) {
    printColumns<3>(stream, "[%-3s|%s|%s]\n", {3, 4, 2}, {"aa bb cc", "x", nullptr});
  });
  EXPECT_EQ(out, "[aa |x|]\n[bb ||]\n[cc ||]\n");
}

TEST(Columns, ColumnsWithoutTextPrintNothing) {
  const std::string out = test::captured([](std::FILE* stream) {
    printColumns<2>(stream, "%s%s\n", {3, 3}, {nullptr, nullptr});
  });
  EXPECT_EQ(out, "");
}

}  // namespace
}  // namespace quarv
