/*
 * Prints trees nested far deeper than ordinary pages and compares the result with text computed
 * from the depth. Each test chains elements into one another, puts a single x into the innermost,
 * and prints inside runWithLargeStack, whose callback leaves its result in a string read after the
 * call. Three tests compare the complete output; the last measures only the indentation of the
 * lines, which has to stop growing at a limit.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/large_stack.h"
#include "printer/printer.h"

#include "print_fixture.h"

namespace quarv::test {
namespace {

constexpr int kDepth = 100000;

// The count must not be negative: the cast would turn it into a huge size for reserve. The final
// size is known, so the string is allocated once.
std::string repeat(std::string_view piece, int count) {
  std::string out;
  out.reserve(piece.size() * std::size_t(count));
  for (int i = 0; i < count; ++i) out += piece;
  return out;
}

TEST(PrintDeepTrees, NestedInlineElements) {
  // Start tags run on until the line is full (23 tags of 3 characters make
  // 69 > 68); the end tags never break the line.
  PrintFixture fixture;
  Node* node = fixture.root();
  // Each new element becomes the parent of the next, so the tree is a single chain.
  for (int i = 0; i < kDepth; ++i) node = fixture.element(node, TagId::B);
  fixture.text(node, "x");
  std::string out;
  runWithLargeStack([&] { out = fixture.print(); });
  // 100000 / 23 gives 4347 full lines with 99981 start tags. The 19 left over share the last line
  // with x and all the end tags.
  const int fullLines = kDepth / 23;
  const std::string expected = repeat(repeat("<b>", 23) + "\n", fullLines) +
                               repeat("<b>", kDepth - fullLines * 23) + "x" +
                               repeat("</b>", kDepth) + "\n";
  // Compared as a bool because EXPECT_EQ would print both strings on a failure, here about 700000
  // characters each.
  EXPECT_TRUE(out == expected) << "sizes " << out.size() << " and " << expected.size();
}

TEST(PrintDeepTrees, NestedBlockElements) {
  PrintFixture fixture;
  Node* node = fixture.root();
  for (int i = 0; i < kDepth; ++i) node = fixture.element(node, TagId::Div);
  fixture.text(node, "x");
  std::string out;
  runWithLargeStack([&] { out = fixture.print(); });
  // Only the innermost div stays on one line with its text; the other 99999 have a line for each
  // tag. The last newline is the empty line after the outermost block.
  const std::string expected =
      repeat("<div>\n", kDepth - 1) + "<div>x</div>\n" + repeat("</div>\n", kDepth - 1) + "\n";
  EXPECT_TRUE(out == expected) << "sizes " << out.size() << " and " << expected.size();
}

TEST(PrintDeepTrees, NestedXmlElementsPreservedAndNot) {
  for (const bool preserved : {false, true}) {
    PrintFixture fixture({{"input-xml", "yes"}});
    Node* node = fixture.root();
    // Set on the outermost element only, so the e elements have to inherit it. Their output is
    // then one line, since a newline between the tags would become part of the preserved content.
    if (preserved) node = fixture.named(node, "p", {{"xml:space", "preserve"}});
    for (int i = 0; i < kDepth; ++i) node = fixture.named(node, "e");
    fixture.text(node, "x");
    std::string out;
    runWithLargeStack([&] { out = fixture.printXml(); });
    const std::string expected =
        preserved ? "<p xml:space=\"preserve\">" + repeat("<e>", kDepth) + "x" +
                        repeat("</e>", kDepth) + "</p>\n"
                  : repeat("<e>\n", kDepth - 1) + "<e>x</e>\n" + repeat("</e>\n", kDepth - 1);
    EXPECT_TRUE(out == expected) << preserved << ": sizes " << out.size() << " and "
                                 << expected.size();
  }
}

// Leading spaces of each line of the text, without the empty lines at the
// end.
std::vector<std::size_t> indentations(const std::string& text) {
  // For "a", then "b" after two spaces, then an empty line, the result is 0 and 2. Empty lines
  // between filled ones stay, as 0.
  std::vector<std::size_t> result;
  std::size_t start = 0;
  std::size_t lastFilled = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    const std::size_t spaces = text.find_first_not_of(' ', start) - start;
    // If nothing but spaces is left in the text, the search finds no position and the difference
    // is meaningless; the minimum then gives the length of the line.
    result.push_back(std::min(spaces, end - start));
    if (end > start) lastFilled = result.size();
    start = end + 1;
  }
  result.resize(lastFilled);
  return result;
}

// Indented output of a tree nested deeper than the level limit: each start
// tag line is one step in from the one before, up to the limit, and then
// stays there; the end tags come back out the same way.
TEST(PrintDeepTrees, IndentationStopsGrowingAtTheLevelLimit) {
  // 50 levels past the limit, so both the growing and the constant part are covered.
  constexpr uint32_t kLevels = kIndentLevelLimit + 50;
  for (const char* spaces : {"1", "2", "5"}) {
    for (const bool xml : {false, true}) {
      SCOPED_TRACE(std::string(spaces) + (xml ? " xml" : " html"));
      PrintFixture fixture =
          xml ? PrintFixture({{"input-xml", "yes"},
                              {"indent", "yes"},
                              {"indent-spaces", spaces},
                              {"wrap", "0"}})
              : PrintFixture({{"indent", "yes"}, {"indent-spaces", spaces}, {"wrap", "0"}});
      Node* node = fixture.root();
      for (uint32_t i = 0; i < kLevels; ++i)
        node = xml ? fixture.named(node, "e") : fixture.element(node, TagId::Div);
      fixture.text(node, "x");
      std::string out;
      runWithLargeStack([&] {
        out = xml ? fixture.printXml() : fixture.print();
        return 0;
      });
      const std::vector<std::size_t> found = indentations(out);
      // Each element but the innermost has two lines of its own, and the innermost at least one.
      // The test must stop here if lines are missing, as the loop below would index outside the
      // vector.
      ASSERT_GE(found.size(), 2 * std::size_t(kLevels) - 1);
      const std::size_t last = found.size() - 1;
      const std::size_t step = std::stoul(spaces);
      // The innermost element is left out, since its text shares its lines. Start tags are counted
      // from the first line and end tags from the last, so level 3 with a step of 2 expects 6
      // spaces at both ends.
      for (uint32_t level = 0; level < kLevels - 1; ++level) {
        const std::size_t expected = std::min(level, kIndentLevelLimit) * step;
        EXPECT_EQ(found[level], expected) << "start tag at level " << level;
        EXPECT_EQ(found[last - level], expected) << "end tag at level " << level;
      }
    }
  }
}

}  // namespace
}  // namespace quarv::test
