/*
 * Checks the colour parser and the contrast test with tables of inputs and expected results. The
 * parser's table covers names, parts of names and hex values, along with the forms it has to
 * refuse. The contrast table works close to the limits, where one of the two differences is large
 * enough and the other is not.
 */
#include <gtest/gtest.h>

#include "accessibility/access_colors.h"

namespace quarv {
namespace {

TEST(AccessColors, ParseColorMatchesPartsOfNamesAndHexValues) {
  struct Case {
    const char* text;
    bool parsed;
    AccessColor color;
  };
  // Names match by substring and by exact case, and a hex value needs the # and six characters
  // after it. The -17 for GG is the sum that -1 for each digit gives: -1 * 16 - 1.
  const Case cases[] = {
      {"black", true, {0, 0, 0}},
      {"silver", true, {128, 128, 128}},
      {"grey", true, {192, 192, 192}},
      {"maroon", true, {192, 0, 0}},
      {"red", true, {255, 0, 0}},
      {"navy", true, {0, 0, 128}},
      {"aqua", true, {0, 255, 255}},
      {"e", true, {128, 128, 128}},  // first name holding it: silver
      {"la", true, {0, 0, 0}},       // black
      {"Red", false, {}},
      {"Black", false, {}},
      {"#FFFFFF", true, {255, 255, 255}},
      {"#00ff80", true, {0, 255, 128}},
      {"#GG0000", true, {-17, 0, 0}},
      {"ffffff", false, {}},
      {"#FFFFF", false, {}},
      {"#FFFFFFF", false, {}},
      {"orange", false, {}},
  };
  for (const Case& c : cases) {
    // Starts from a value that no case expects, so a refused text also proves that the output was
    // left untouched.
    AccessColor color{7, 7, 7};
    EXPECT_EQ(parseColor(c.text, &color), c.parsed) << c.text;
    const AccessColor expected = c.parsed ? c.color : AccessColor{7, 7, 7};
    EXPECT_EQ(color.red, expected.red) << c.text;
    EXPECT_EQ(color.green, expected.green) << c.text;
    EXPECT_EQ(color.blue, expected.blue) << c.text;
  }
}

TEST(AccessColors, ContrastNeedsBothDifferencesAboveTheirLimits) {
  struct Case {
    AccessColor background;
    AccessColor foreground;
    bool good;
  };
  // In the notes the first number is the difference in weighted brightness, the second the sum of
  // the three channel differences. They have to be above 180 and 500, and equal is not enough.
  const Case cases[] = {
      {{255, 255, 255}, {0, 0, 0}, true},     // 255 and 765
      {{0, 0, 0}, {255, 255, 255}, true},     // either way round
      {{0, 0, 0}, {0, 0, 128}, false},        // navy on black
      {{0, 0, 0}, {255, 255, 0}, true},       // yellow: 225 and 510
      {{0, 0, 0}, {0, 255, 255}, false},      // aqua: 178 and 510
      {{255, 255, 255}, {255, 0, 0}, false},  // red on white: 179
      {{0, 0, 0}, {128, 255, 128}, true},     // 202 and 511
      {{0, 0, 0}, {128, 244, 128}, false},    // 196, but 500 is not above 500
      {{0, 0, 0}, {5, 255, 255}, false},      // 515, but 180 is not above 180
  };
  for (const Case& c : cases) {
    EXPECT_EQ(hasGoodContrast(c.background, c.foreground), c.good)
        << c.foreground.red << "," << c.foreground.green << "," << c.foreground.blue;
  }
}

}  // namespace
}  // namespace quarv
