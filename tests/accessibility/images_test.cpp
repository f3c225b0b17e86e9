#include <gtest/gtest.h>

#include <string>

#include "access_fixture.h"
#include "dictionaries/tag_id.h"

namespace quarv::test {
namespace {

// The unnamed namespace is needed: other test files define a Case in quarv::test too, one with
// different members, and with external linkage these would clash. The snippet is borrowed, so a
// string behind it must outlive the table.
struct Case {
  const char* snippet;
  Lines expected;
};

const std::string kMissingAlt = "[1.1.1.1]: <img> missing 'alt' text.";
// The last digit tells what is absent: 1 for both the long description and the d-link, 2 for the
// d-link alone, 3 for the long description alone.
const std::string kNoLongdescNoDLink = "[1.1.2.1]: <img> missing 'longdesc' and d-link.";
const std::string kNoDLink = "[1.1.2.2]: <img> missing d-link.";
const std::string kNoLongdesc = "[1.1.2.3]: <img> missing 'longdesc'.";

// Takes a pointer range so that tables of different lengths can share it. Checkpoints are prefixes
// such as "[1.1.1.", and findings outside them are not compared.
void expectCases(const char* priority, const Case* begin, const Case* end,
                 std::initializer_list<std::string_view> checkpoints) {
  for (const Case* c = begin; c != end; ++c)
    EXPECT_EQ(bodyFindings(priority, c->snippet, checkpoints), c->expected)
        << "priority " << priority << ": " << c->snippet;
}

TEST(AccessImages, AltTextIsMissingSuspiciousOrAcceptable) {
  // The two lengths sit on either side of the limit: 151 characters are reported as too long, 150
  // are not. Both snippets stay in named strings because the table keeps their c_str().
  const std::string alt150(150, 'x');
  const std::string alt151(151, 'x');
  const std::string at150 = "<img src=\"a.jpg\" alt=\"" + alt150 + "\">";
  const std::string at151 = "<img src=\"a.jpg\" alt=\"" + alt151 + "\">";
  // Letter case is ignored for the filename sign ("logo.GIF") but not for the placeholder sign:
  // "an image" is reported and "An Image" is not. A single space is accepted as alt text.
  const Case cases[] = {
      {"<img src=\"a.jpg\">", {finding(3, 1, kMissingAlt)}},
      // An empty quoted value is read as no value at all.
      {"<img src=\"a.jpg\" alt=\"\">", {finding(3, 1, kMissingAlt)}},
      {"<img src=\"a.jpg\" alt=\" \">", {}},
      {"<img src=\"a.jpg\" alt=\"Sales by month\">", {}},
      {"<img src=\"a.jpg\" alt=\"logo.GIF\">",
       {finding(3, 1, "[1.1.1.2]: suspicious 'alt' text (filename).")}},
      {"<img src=\"a.jpg\" alt=\"photo of us\">",
       {finding(3, 1, "[1.1.1.4]: suspicious 'alt' text (placeholder).")}},
      {"<img src=\"a.jpg\" alt=\"an image\">",
       {finding(3, 1, "[1.1.1.4]: suspicious 'alt' text (placeholder).")}},
      {"<img src=\"a.jpg\" alt=\"An Image\">", {}},
      {"<img src=\"a.jpg\" alt=\"12 kbytes\">",
       {finding(3, 1, "[1.1.1.3]: suspicious 'alt' text (file size).")}},
      {"<img src=\"a.jpg\" alt=\"bytes\">",
       {finding(3, 1, "[1.1.1.3]: suspicious 'alt' text (file size).")}},
      // The filename sign comes before the placeholder sign.
      {"<img src=\"a.jpg\" alt=\"image.png\">",
       {finding(3, 1, "[1.1.1.2]: suspicious 'alt' text (filename).")}},
      // A sign without a class of its own leaves the alt missing.
      {"<img src=\"a.jpg\" alt=\"object\">", {finding(3, 1, kMissingAlt)}},
      {at151.c_str(), {finding(3, 1, "[1.1.1.10]: suspicious 'alt' text (too long).")}},
      {at150.c_str(), {finding(3, 1, kMissingAlt)}},
  };
  for (const char* priority : {"1", "2", "3"})
    expectCases(priority, std::begin(cases), std::end(cases), {"[1.1.1."});
}

TEST(AccessImages, AnEmptyAltIsAcceptable) {
  // The parser turns alt="" into no value, so the empty string has to be set on a node built by
  // hand. The columns 1 and 30 tell the two images apart: the one with a null value is reported,
  // the one with "" is not.
  AccessRun run("1");
  run.parseBody("<p>x</p>");
  run.add(run.body(), {run.element(TagId::Img, {{"src", "a.jpg"}, {"alt", ""}}, 9, 1),
                       run.element(TagId::Img, {{"src", "b.jpg"}, {"alt", nullptr}}, 9, 30)});
  EXPECT_EQ(run.check({"[1.1.1."}), Lines{finding(9, 30, kMissingAlt)});
}

// A d-link is a link after the image whose text is just "d" or "D"; "details" does not count.
// White text between the image and the link is skipped.
TEST(AccessImages, LongDescriptionsAndDLinks) {
  // The image tag with alt="Chart" is 29 characters long, so what follows it starts at column 30,
  // or at 31 after a space. In the row with two links the first takes 22 columns and " or " four
  // more, which puts the second link, and the report, at 56. For the size rows, 10 by 200 and 10
  // by 20 need no description, while 10 by 100 and 40 by 200 do.
  const Case cases[] = {
      {"<img src=\"a.jpg\" alt=\"Chart\">", {finding(3, 1, kNoLongdescNoDLink)}},
      {"<img src=\"a.jpg\" alt=\"Chart\" longdesc=\"c.html\">", {finding(3, 1, kNoDLink)}},
      // A long description needs more than one byte.
      {"<img src=\"a.jpg\" alt=\"Chart\" longdesc=\"c\">", {finding(3, 1, kNoLongdescNoDLink)}},
      {"<img src=\"a.jpg\" alt=\"Chart\"><a href=\"d.html\">d</a>", {finding(3, 30, kNoLongdesc)}},
      {"<img src=\"a.jpg\" alt=\"Chart\"> <a href=\"d.html\">D</a>", {finding(3, 31, kNoLongdesc)}},
      {"<img src=\"a.jpg\" alt=\"Chart\" longdesc=\"c.html\"><a href=\"d.html\">d</a>", {}},
      // The report moves to the nodes the search passed, d-link or not.
      {"<img src=\"a.jpg\" alt=\"Chart\"><a href=\"d.html\">details</a>",
       {finding(3, 30, kNoLongdescNoDLink)}},
      {"<img src=\"a.jpg\" alt=\"Chart\"> see", {finding(3, 30, kNoLongdescNoDLink)}},
      // A d-link found first stays found when the search goes on past it.
      {"<img src=\"a.jpg\" alt=\"Chart\"><a href=\"d.html\">d</a> or <a href=\"x.html\">more</a>",
       {finding(3, 56, kNoLongdesc)}},
      // Low and narrow or wide: decoration, without a long description.
      {"<img src=\"a.jpg\" alt=\"Rule\" height=\"10\" width=\"200\">", {}},
      {"<img src=\"a.jpg\" alt=\"Dot\" height=\"10\" width=\"20\">", {}},
      {"<img src=\"a.jpg\" alt=\"Bar\" height=\"10\" width=\"100\">",
       {finding(3, 1, kNoLongdescNoDLink)}},
      {"<img src=\"a.jpg\" alt=\"Bar\" height=\"40\" width=\"200\">",
       {finding(3, 1, kNoLongdescNoDLink)}},
      {"<img src=\"a.jpg\" alt=\"Rule\" height=\"10\" width=\"200\" longdesc=\"r.html\">",
       {finding(3, 1, kNoDLink)}},
  };
  for (const char* priority : {"1", "2", "3"})
    expectCases(priority, std::begin(cases), std::end(cases), {"[1.1.2."});
}

TEST(AccessImages, ServerSideMapsNeedConversionAndTextLinks) {
  // One ismap attribute gives two findings, the conversion first. A client-side usemap gives
  // neither.
  const Case cases[] = {
      {"<img src=\"a.jpg\" alt=\"Map\" ismap>",
       {finding(3, 1, "[9.1.1.1]: image map (server-side) requires conversion."),
        finding(3, 1, "[1.2.1.1]: image map (server-side) requires text links.")}},
      {"<img src=\"a.jpg\" alt=\"Map\" usemap=\"#m\">", {}},
  };
  expectCases("1", std::begin(cases), std::end(cases), {"[9.1.", "[1.2."});
}

TEST(AccessImages, MissingAltComesBeforeTheLongDescriptionAndMapFindings) {
  // The image tag ends at column 23, so all three findings point at the text after it, the missing
  // alt included.
  EXPECT_EQ(bodyFindings("2", "<img src=\"a.jpg\" ismap> text", {"[1."}),
            (Lines{finding(3, 24, kMissingAlt), finding(3, 24, kNoLongdescNoDLink),
                   finding(3, 24, "[1.2.1.1]: image map (server-side) requires text links.")}));
}

TEST(AccessImages, GifSourcesMayFlickerAndEveryImageGetsTheColourReminder) {
  // The flicker finding needs the extension ".gif" in either letter case; a source named "gif"
  // without a dot has none. The colour reminder does not depend on the source.
  const Case cases[] = {
      {"<img src=\"anim.GIF\" alt=\"Logo\">",
       {finding(3, 1, "[7.1.1.5]: remove flicker (animated gif)."),
        finding(3, 1, "[2.1.1.1]: ensure information not conveyed through color alone (image).")}},
      {"<img src=\"a.png\" alt=\"Logo\">",
       {finding(3, 1, "[2.1.1.1]: ensure information not conveyed through color alone (image).")}},
      {"<img src=\"gif\" alt=\"Logo\">",
       {finding(3, 1, "[2.1.1.1]: ensure information not conveyed through color alone (image).")}},
  };
  expectCases("1", std::begin(cases), std::end(cases), {"[7.1.", "[2.1."});
}

TEST(AccessImages, ImageButtonsNeedAlt) {
  const std::string button = "[1.1.3.1]: <img> (button) missing 'alt' text.";
  // The type is compared without regard to letter case. Unlike on an img, an alt of one space
  // counts as missing here. The form tag takes 17 columns, so the input is at 18.
  const Case cases[] = {
      {"<form action=\"x\"><input type=\"image\" src=\"go.png\"></form>", {finding(3, 18, button)}},
      {"<form action=\"x\"><input type=\"IMAGE\" src=\"go.png\" alt=\" \"></form>",
       {finding(3, 18, button)}},
      {"<form action=\"x\"><input type=\"image\" src=\"go.png\" alt=\"Go\"></form>", {}},
      {"<form action=\"x\"><input type=\"submit\"></form>", {}},
      {"<form action=\"x\"><input></form>", {}},
  };
  for (const char* priority : {"1", "2", "3"})
    expectCases(priority, std::begin(cases), std::end(cases), {"[1.1.3."});
}

TEST(AccessImages, InputsGetTheColourReminder) {
  // The input has no type attribute and still gets the reminder.
  EXPECT_EQ(bodyFindings("1", "<form action=\"x\"><input name=\"q\"></form>", {"[2.1."}),
            Lines{finding(3, 18,
                          "[2.1.1.5]: ensure information not conveyed through color alone "
                          "(input).")});
}

}  // namespace
}  // namespace quarv::test
