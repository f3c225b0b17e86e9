/*
 * Checks the findings on frames, inline frames and framesets: titles, sources, long descriptions
 * and the noframes section. Most cases are markup that is put into a frameset page, parsed and
 * checked at priorities 1 to 3, with the results kept by checkpoint prefix so that findings of
 * other checks do not disturb them. Two tests add hand-built nodes to the parsed tree, to place
 * attributes and children exactly as they need them.
 */
#include <gtest/gtest.h>

#include <string>

#include "access_fixture.h"
#include "lexer/node_ops.h"

namespace quarv::test {
namespace {

// The frameset starts at line 2, column 41; the frames on line 3.
std::string framesetPage(std::string_view frames, std::string_view after = "") {
  std::string page =
      "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Frameset//EN\">\n"
      "<html><head><title>Frames</title></head><frameset cols=\"50%,50%\">\n";
  page.append(frames).append("\n").append(after).append("</frameset></html>\n");
  return page;
}

Lines framesetFindings(const char* priority, std::string_view frames, std::string_view after,
                       std::initializer_list<std::string_view> checkpoints) {
  AccessRun run(priority);
  run.parsePage(framesetPage(frames, after));
  return run.check(checkpoints);
}

struct Case {
  const char* frames;
  Lines expected;
};

const std::string kMissingTitle = "[12.1.1.1]: <frame> missing title.";
const std::string kMayNeedLongdesc = "[1.1.8.1]: <frame> may require 'longdesc'.";
const std::string kSourceInvalid = "[6.2.1.1]: <frame> source invalid.";

TEST(AccessFrames, FramesNeedATitleAndAPageAsSource) {
  // The source is judged by its file extension without regard to case: menu.PL passes, while menu
  // and a.gif do not. A frame with no src at all gets no source finding. In the last case the
  // first frame is 29 columns long, which puts the second at column 30.
  const Case cases[] = {
      {"<frame src=\"a.html\" title=\"A\">", {}},
      {"<frame src=\"menu\" title=\"Menu\">", {finding(3, 1, kSourceInvalid)}},
      {"<frame src=\"cgi/menu.PL\" title=\"Menu\">", {}},
      {"<frame src=\"a.html\">", {finding(3, 1, kMissingTitle)}},
      {"<frame>", {finding(3, 1, kMissingTitle)}},
      {"<frame src=\"a.html\" title=\" \">",
       {finding(3, 1, "[12.1.1.3]: <frame> title invalid (spaces).")}},
      {"<frame src=\"a.html\" title=\"\">",
       {finding(3, 1, "[12.1.1.2]: <frame> title invalid (null).")}},
      {"<frame title=\"A\" src=\"a.gif\"><frame src=\"b.html\">",
       {finding(3, 1, kSourceInvalid), finding(3, 30, kMissingTitle)}},
  };
  for (const char* priority : {"1", "2", "3"})
    for (const Case& c : cases)
      EXPECT_EQ(framesetFindings(priority, c.frames, "<noframes><p>Menu</p></noframes>",
                                 {"[12.1.", "[6.2.1."}),
                c.expected)
          << priority << ": " << c.frames;
}

TEST(AccessFrames, OnlyTheFirstBadTitleIsReported) {
  AccessRun run("1");
  run.parsePage(framesetPage("<frame src=\"a.html\" title=\"A\">"));
  // The frameset is expected as the last child of html; the assertion stops the test before nodes
  // are added to anything else.
  Node* frameset = findHtml(run.root())->lastChild;
  ASSERT_TRUE(nodeIs(frameset, TagId::Frameset));
  // Each frame has two title attributes, and the one given first decides. A null followed by a
  // space is reported as null, a good title hides the empty one after it, and a blank one is
  // reported although a good one follows.
  run.add(frameset, {run.element(TagId::Frame, {{"title", nullptr}, {"title", " "}}, 9, 1),
                     run.element(TagId::Frame, {{"title", "B"}, {"title", ""}}, 9, 20),
                     run.element(TagId::Frame, {{"title", " "}, {"title", "C"}}, 9, 40)});
  EXPECT_EQ(run.check({"[12.1."}),
            (Lines{finding(9, 1, "[12.1.1.2]: <frame> title invalid (null)."),
                   finding(9, 40, "[12.1.1.3]: <frame> title invalid (spaces).")}));
}

TEST(AccessFrames, EveryThirdFrameMayNeedALongDescription) {
  const std::string frame = "<frame src=\"a.html\" title=\"A\">";  // 30 columns
  const std::string described = "<frame src=\"a.html\" title=\"A\" longdesc=\"d.html\">";
  // A longdesc of a single character does not count as a description, so three of these frames
  // still bring the reminder.
  const std::string oneByte = "<frame src=\"a.html\" title=\"A\" longdesc=\"d\">";
  struct FramesCase {
    std::string frames;
    Lines expected;
  };
  // The third and sixth frames start at 2 * 30 + 1 = 61 and 5 * 30 + 1 = 151. A described frame is
  // 48 columns long, so after two of them the third frame is at 97. In that last case the fourth
  // frame is the third described one, and the sixth gives no second reminder.
  const FramesCase cases[] = {
      {frame + frame, {}},
      {frame + frame + frame, {finding(3, 61, kMayNeedLongdesc)}},
      {frame + frame + frame + frame + frame + frame,
       {finding(3, 61, kMayNeedLongdesc), finding(3, 151, kMayNeedLongdesc)}},
      // Three frames with a long description end the reminders for good.
      {described + described + described + frame + frame + frame, {}},
      {oneByte + oneByte + oneByte, {finding(3, 87, kMayNeedLongdesc)}},
      // Not yet three described frames when the count reaches three.
      {described + described + frame + described + frame + frame,
       {finding(3, 97, kMayNeedLongdesc)}},
  };
  for (const char* priority : {"1", "2", "3"})
    for (const FramesCase& c : cases)
      EXPECT_EQ(framesetFindings(priority, c.frames, "", {"[1.1.8."}), c.expected)
          << priority << ": " << c.frames;
  // At priority 4 even the third frame brings no reminder.
  EXPECT_EQ(framesetFindings("4", frame + frame + frame, "", {"[1."}), Lines{});
}

TEST(AccessFrames, InlineFramesNeedAPageAsSource) {
  struct BodyCase {
    const char* snippet;
    Lines expected;
  };
  // Only a src that is present and has no page extension is reported; an iframe without one
  // passes.
  const BodyCase cases[] = {
      {"<iframe src=\"menu\" title=\"Menu\">Menu</iframe>", {finding(3, 1, kSourceInvalid)}},
      {"<iframe src=\"menu.shtml\" title=\"Menu\">Menu</iframe>", {}},
      {"<iframe title=\"Menu\">Menu</iframe>", {}},
  };
  for (const char* priority : {"1", "2", "3"})
    for (const BodyCase& c : cases)
      EXPECT_EQ(bodyFindings(priority, c.snippet, {"[6.2.1.", "[12.1."}), c.expected)
          << priority << ": " << c.snippet;
}

TEST(AccessFrames, FramesetsNeedAMeaningfulNoframesSection) {
  const std::string frame = "<frame src=\"a.html\" title=\"A\">";
  struct FramesetCase {
    const char* noframes;
    Lines expected;
  };
  const FramesetCase cases[] = {
      {"<noframes><p>See the <a href=\"a.html\">menu</a></p></noframes>", {}},
      {"", {finding(2, 41, "[6.5.1.1]: <frameset> missing <noframes> section.")}},
      {"<noframes><p>Your browser lacks frames</p></noframes>",
       {finding(4, 11, "[6.5.1.3]: <noframes> section invalid (content).")}},
      // The body the parser puts in noframes is an element, without text of its own.
      {"<noframes>Plain text</noframes>",
       {finding(4, 1, "[6.5.1.2]: <noframes> section invalid (no value).")}},
  };
  for (const char* priority : {"1", "2", "3"})
    for (const FramesetCase& c : cases)
      EXPECT_EQ(framesetFindings(priority, frame, c.noframes, {"[6.5."}), c.expected)
          << priority << ": " << c.noframes;
  EXPECT_EQ(framesetFindings("4", frame, "", {"[6.5."}), Lines{});
}

TEST(AccessFrames, FramesetChildrenBuiltByHand) {
  AccessRun run("1");
  run.parsePage(framesetPage("<frame src=\"a.html\" title=\"A\">"));
  Node* html = findHtml(run.root());
  // Three more framesets for one tree: one with no children, one with a link beside an empty
  // noframes, and one whose noframes has its text inside a div.
  Node* empty = run.element(TagId::Frameset, {}, 8, 1);
  Node* linked = run.add(run.element(TagId::Frameset, {}, 9, 1),
                         {run.element(TagId::A, {{"href", "x.html"}}, 9, 11),
                          run.element(TagId::Noframes, {}, 9, 30)});
  Node* wrapped =
      run.add(run.element(TagId::Frameset, {}, 10, 1),
              {run.add(run.element(TagId::Noframes, {}, 10, 11),
                       {run.add(run.element(TagId::Div), {run.text("Text", 10, 30)})})});
  run.add(html, {empty, linked, wrapped});
  // The page's own frameset has no noframes either, so it comes first. The linked frameset gives
  // two findings, one on the link and one on the empty section. Text one level down in a div does
  // not count as a value of the section, hence the finding at 10:11.
  EXPECT_EQ(run.check({"[6.5."}),
            (Lines{finding(2, 41, "[6.5.1.1]: <frameset> missing <noframes> section."),
                   finding(8, 1, "[6.5.1.1]: <frameset> missing <noframes> section."),
                   finding(9, 11, "[6.5.1.4]: <noframes> section invalid (link)."),
                   finding(9, 30, "[6.5.1.2]: <noframes> section invalid (no value)."),
                   finding(10, 11, "[6.5.1.2]: <noframes> section invalid (no value).")}));
}

}  // namespace
}  // namespace quarv::test
