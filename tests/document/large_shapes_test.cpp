// Inputs whose cost once grew with the square of their size: repeated
// attributes joined into one, end tags matched against deep nesting, many
// inline elements closed at once, and indentation of deep nesting. Each runs
// at a size that took seconds (or gigabytes) before; the checks are on the
// result, the time is left to the benchmarks.
#include <gtest/gtest.h>

#include <string>

#include "base/large_stack.h"
#include "quarv/quarv.h"
#include "support/document_runner.h"

namespace quarv {
namespace {

bool dropReport(Document*, MessageLevel, uint32_t, uint32_t, const char*) {
  return false;
}

std::string repeat(std::string_view piece, std::size_t count) {
  std::string out;
  out.reserve(piece.size() * count);
  for (std::size_t i = 0; i < count; ++i) out += piece;
  return out;
}

std::string process(const std::string& input, std::initializer_list<test::OptionSetting> options) {
  std::string output;
  runWithLargeStack([&] {
    test::DocumentPtr doc(createDocument());
    setReportFilter(doc.get(), dropReport);
    for (const test::OptionSetting& option : options)
      EXPECT_TRUE(setOptionByName(doc.get(), option.name, option.value));
    int status = parseBuffer(doc.get(), input.data(), input.size());
    if (status >= 0) status = cleanAndRepair(doc.get());
    if (status >= 0) status = runDiagnostics(doc.get());
    if (status >= 0) {
      EXPECT_GE(saveString(doc.get(), &output), 0);
    }
    return 0;
  });
  return output;
}

TEST(LargeShapes, RepeatedStylesJoinIntoOne) {
  constexpr std::size_t kCount = 80000;
  const std::string output = process("<p" + repeat(" style=\"a:1\"", kCount) + ">x</p>",
                                     {{"show-body-only", "yes"}, {"wrap", "0"}});
  EXPECT_NE(output.find("<p style=\"a:1" + repeat("; a:1", kCount - 1) + "\">x</p>"),
            std::string::npos)
      << output.size();
}

TEST(LargeShapes, RepeatedClassesJoinIntoOne) {
  constexpr std::size_t kCount = 80000;
  const std::string output =
      process("<p" + repeat(" class=\"c\"", kCount) + ">x</p>",
              {{"show-body-only", "yes"}, {"join-classes", "yes"}, {"wrap", "0"}});
  EXPECT_NE(output.find("<p class=\"c" + repeat(" c", kCount - 1) + "\">x</p>"), std::string::npos)
      << output.size();
}

// A failed comparison of such long texts would make the test framework
// diff them line by line, at a cost of the square of the line count.
#define EXPECT_SAME_TEXT(a, b) \
  EXPECT_TRUE((a) == (b)) << "sizes " << (a).size() << " and " << (b).size()

TEST(LargeShapes, UnmatchedEndTagsUnderDeepNesting) {
  constexpr std::size_t kDepth = 40000;
  const std::string output = process(repeat("<div>", kDepth) + repeat("</span>", 400000) + "x",
                                     {{"show-body-only", "yes"}, {"indent", "no"}, {"wrap", "0"}});
  EXPECT_SAME_TEXT(output, repeat("<div>\n", kDepth - 1) + "<div>x</div>\n" +
                               repeat("</div>\n", kDepth - 1) + "\n");
}

// Frames have no place in body content outside noframes; each is dropped.
TEST(LargeShapes, StrayFramesUnderDeepNesting) {
  constexpr std::size_t kDepth = 40000;
  const std::string output = process(repeat("<div>", kDepth) + repeat("<frame>", 200000) + "x",
                                     {{"show-body-only", "yes"}, {"indent", "no"}, {"wrap", "0"}});
  EXPECT_SAME_TEXT(output, repeat("<div>\n", kDepth - 1) + "<div>x</div>\n" +
                               repeat("</div>\n", kDepth - 1) + "\n");
}

// The elements left open are re-opened, once, for the text after the block.
TEST(LargeShapes, ManyInlineElementsClosedByOneBlockEnd) {
  constexpr std::size_t kCount = 80000;
  const std::string output = process("<div>" + repeat("<em>", kCount) + "x</div>y",
                                     {{"show-body-only", "yes"}, {"wrap", "0"}});
  EXPECT_SAME_TEXT(output, "<div>" + repeat("<em>", kCount) + "x" + repeat("</em>", kCount) +
                               "</div>\n<em>y</em>\n");
}

// Past the level limit each line is as long as at the limit, so the output
// grows with the input, not with the square of the depth.
TEST(LargeShapes, DeepInlineNestingBesideAPre) {
  // One pre anywhere made every text and inline element ask all its
  // ancestors whether one of them was a pre.
  constexpr std::size_t kDepth = 40000;
  const std::string output = process("<pre> a </pre>" + repeat("<span> t ", kDepth),
                                     {{"show-body-only", "yes"}, {"indent", "no"}, {"wrap", "0"}});
  EXPECT_EQ(output.rfind("<pre>\n a \n</pre>\n", 0), 0u) << output.substr(0, 40);
  EXPECT_NE(output.find(repeat("<span>t ", 3)), std::string::npos) << output.substr(0, 80);
  EXPECT_NE(output.find("t</span>" + repeat("</span>", 3)), std::string::npos);
}

TEST(LargeShapes, IndentedDeepNestingStaysLinear) {
  constexpr std::size_t kDepth = 10000;
  const std::string input = repeat("<div>", kDepth) + "x";
  const std::string output = process(input, {{"indent", "auto"}, {"wrap", "0"}});
  EXPECT_NE(output.find(std::string(512, ' ') + "<div>"), std::string::npos);
  EXPECT_EQ(output.find(std::string(513, ' ') + "<div>"), std::string::npos);
  EXPECT_LT(output.size(), 2 * kDepth * (512 + 8));
}

}  // namespace
}  // namespace quarv
