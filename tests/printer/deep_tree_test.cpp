#include <gtest/gtest.h>

#include <string>

#include "print_fixture.h"

namespace quarv::test {
namespace {

constexpr int kDepth = 100000;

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
  for (int i = 0; i < kDepth; ++i) node = fixture.element(node, TagId::B);
  fixture.text(node, "x");
  std::string out;
  runWithLargeStack([&] { out = fixture.print(); });
  const int fullLines = kDepth / 23;
  const std::string expected = repeat(repeat("<b>", 23) + "\n", fullLines) +
                               repeat("<b>", kDepth - fullLines * 23) + "x" +
                               repeat("</b>", kDepth) + "\n";
  EXPECT_TRUE(out == expected) << "sizes " << out.size() << " and " << expected.size();
}

TEST(PrintDeepTrees, NestedBlockElements) {
  PrintFixture fixture;
  Node* node = fixture.root();
  for (int i = 0; i < kDepth; ++i) node = fixture.element(node, TagId::Div);
  fixture.text(node, "x");
  std::string out;
  runWithLargeStack([&] { out = fixture.print(); });
  const std::string expected =
      repeat("<div>\n", kDepth - 1) + "<div>x</div>\n" + repeat("</div>\n", kDepth - 1) + "\n";
  EXPECT_TRUE(out == expected) << "sizes " << out.size() << " and " << expected.size();
}

TEST(PrintDeepTrees, NestedXmlElementsPreservedAndNot) {
  for (const bool preserved : {false, true}) {
    PrintFixture fixture({{"input-xml", "yes"}});
    Node* node = fixture.root();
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

}  // namespace
}  // namespace quarv::test
