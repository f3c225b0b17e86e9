/*
 * Pins the findings for links, areas and client-side maps: sound and video targets, new windows,
 * link text, area alt text and the text links that must repeat a map's areas. Snippets go through
 * bodyFindings at the listed priorities, filtered by checkpoint prefix and compared in order. Most
 * tables run at several priorities because some findings hold from priority 1 and others start at
 * 2, which separate checks at priority 1 confirm.
 */
#include <gtest/gtest.h>

#include <string>

#include "access_fixture.h"
#include "lexer/node_ops.h"

namespace quarv::test {
namespace {

struct Case {
  const char* snippet;
  Lines expected;
};

// Runs the whole table once for each priority, so a row's expected findings must be the same at
// all the priorities passed.
void expectCases(std::initializer_list<const char*> priorities, const Case* begin, const Case* end,
                 std::initializer_list<std::string_view> checkpoints) {
  for (const char* priority : priorities)
    for (const Case* c = begin; c != end; ++c)
      EXPECT_EQ(bodyFindings(priority, c->snippet, checkpoints), c->expected)
          << "priority " << priority << ": " << c->snippet;
}

TEST(AccessLinks, LinkedSoundNeedsATranscriptAndVideoTextEquivalents) {
  // Text directly after the link passes as the transcript; an element there does not, even if it
  // holds text, as the <b> row shows. The extension chooses the message without regard to letter
  // case. Video gets the multimedia finding instead.
  const Case cases[] = {
      {"<a href=\"song.wav\">Our song</a>",
       {finding(3, 1, "[1.1.6.1]: audio missing text transcript (wav).")}},
      {"<a href=\"song.wav\">Our song</a> Words: la la la", {}},
      {"<a href=\"sounds/bell.AU\">The bell</a>",
       {finding(3, 1, "[1.1.6.2]: audio missing text transcript (au).")}},
      {"<a href=\"talk.rm\">The talk</a><b>no transcript</b>",
       {finding(3, 1, "[1.1.6.6]: audio missing text transcript (rm).")}},
      {"<a href=\"movie.mpg\">The movie</a>",
       {finding(3, 1, "[1.4.1.1]: multimedia requires synchronized text equivalents.")}},
      {"<a href=\"page.html\">The page</a>", {}},
  };
  expectCases({"1", "2", "3"}, std::begin(cases), std::end(cases), {"[1.1.6.", "[1.4."});
}

TEST(AccessLinks, NewWindowTargetsFromPriorityTwo) {
  // The target is matched as a whole word without regard to letter case: "_BLANK" is reported,
  // "_blanks" is not.
  const Case cases[] = {
      {"<a href=\"x.html\" target=\"_BLANK\">Next page</a>",
       {finding(3, 1, "[10.1.1.2]: new windows require warning (_blank).")}},
      {"<a href=\"x.html\" target=\"_new\">Next page</a>",
       {finding(3, 1, "[10.1.1.1]: new windows require warning (_new).")}},
      {"<a href=\"x.html\" target=\"_top\">Next page</a>", {}},
      {"<a href=\"x.html\" target=\"_blanks\">Next page</a>", {}},
  };
  expectCases({"2", "3"}, std::begin(cases), std::end(cases), {"[10."});
  EXPECT_EQ(bodyFindings("1", "<a href=\"x.html\" target=\"_blank\">Next page</a>", {"[10."}),
            Lines{});
}

TEST(AccessLinks, LinkTextMustBeMeaningfulFromPriorityTwo) {
  // The limit is 60 characters: a text of 60 passes and one of 61 is too long.
  const std::string sixty(60, 'w');
  const std::string sixtyOne(61, 'w');
  const std::string atSixty = "<a href=\"x.html\">" + sixty + "</a>";
  const std::string atSixtyOne = "<a href=\"x.html\">" + sixtyOne + "</a>";
  // Letter case matters for the phrases: "More", "here" and "click here" are reported, "more" and
  // "Click here" are not. A link holding only an image is not reported as missing its text.
  const Case cases[] = {
      {"<a href=\"x.html\">more</a>", {}},
      {"<a href=\"x.html\">More</a>", {finding(3, 1, "[13.1.1.1]: link text not meaningful.")}},
      {"<a href=\"x.html\">here</a>", {finding(3, 1, "[13.1.1.1]: link text not meaningful.")}},
      {"<a href=\"x.html\">click here</a>",
       {finding(3, 1, "[13.1.1.4]: link text not meaningful (click here).")}},
      {"<a href=\"x.html\">Click here</a>", {}},
      {"<a href=\"x.html\">Prices</a>", {}},
      {atSixty.c_str(), {}},
      {atSixtyOne.c_str(), {finding(3, 1, "[13.1.1.3]: link text too long.")}},
      {"<a href=\"x.html\"></a>", {finding(3, 1, "[13.1.1.2]: link text missing.")}},
      {"<a href=\"x.html\"><img src=\"home.png\" alt=\"Home\"></a>", {}},
  };
  expectCases({"2", "3"}, std::begin(cases), std::end(cases), {"[13.1."});
  EXPECT_EQ(bodyFindings("1", "<a href=\"x.html\">here</a><a href=\"y\"></a>", {"[13."}), Lines{});
}

TEST(AccessLinks, LongLinkTextsAreCutBeforeTheyAreMeasured) {
  // Only the first 127 bytes are read; they are still over the limit.
  const std::string text(300, 'w');
  EXPECT_EQ(bodyFindings("2", "<a href=\"x.html\">" + text + "</a>", {"[13.1."}),
            Lines{finding(3, 1, "[13.1.1.3]: link text too long.")});
}

TEST(AccessLinks, AreasNeedAltAndWarnOfNewWindows) {
  // The map tag takes 14 columns, so the area is at 15. An alt of one space is accepted. The link
  // after the map repeats the area's address as text.
  const Case cases[] = {
      {"<map name=\"m\"><area href=\"a.html\" alt=\"A\"></map><a href=\"a.html\">A</a>", {}},
      {"<map name=\"m\"><area href=\"a.html\"></map><a href=\"a.html\">A</a>",
       {finding(3, 15, "[1.1.9.1]: <area> missing 'alt' text.")}},
      {"<map name=\"m\"><area href=\"a.html\" alt=\" \"></map><a href=\"a.html\">A</a>", {}},
  };
  expectCases({"1", "2", "3"}, std::begin(cases), std::end(cases), {"[1.1.9."});
  // The same markup at two priorities: the new window warning for an area starts at 2, as it does
  // for a link.
  const char* newWindow =
      "<map name=\"m\"><area href=\"a.html\" alt=\"A\" target=\"_blank\"></map>"
      "<a href=\"a.html\">A</a>";
  EXPECT_EQ(bodyFindings("1", newWindow, {"[10."}), Lines{});
  EXPECT_EQ(bodyFindings("2", newWindow, {"[10."}),
            Lines{finding(3, 15, "[10.1.1.2]: new windows require warning (_blank).")});
}

TEST(AccessLinks, ClientSideMapsNeedTextLinksAtEveryPriority) {
  const std::string missing = "[1.5.1.1]: image map (client-side) missing text links.";
  // The link may stand before or after the map and inside another element, but its address must
  // match exactly, so "A.html" does not serve "a.html". Each area without a link gives its own
  // finding, placed at the map and not at the area, hence two equal lines for two areas. An area
  // without href needs no link.
  const Case cases[] = {
      {"<map name=\"m\"><area href=\"a.html\" alt=\"A\"></map><p><a href=\"a.html\">A</a></p>", {}},
      {"<p><a href=\"a.html\">A</a></p><map name=\"m\"><area href=\"a.html\" alt=\"A\"></map>", {}},
      {"<map name=\"m\"><area href=\"a.html\" alt=\"A\"></map><a href=\"A.html\">A</a>",
       {finding(3, 1, missing)}},
      {"<map name=\"m\"><area href=\"a.html\" alt=\"A\"><area href=\"b.html\" alt=\"B\"></map>",
       {finding(3, 1, missing), finding(3, 1, missing)}},
      {"<map name=\"m\"><area nohref alt=\"A\"></map>", {}},
  };
  // Priority "4" is included to show that this check does not depend on the priority at all.
  expectCases({"1", "2", "3", "4"}, std::begin(cases), std::end(cases), {"[1.5."});
}

TEST(AccessLinks, TheTextLinkSearchDoesNotLookInsideLinks) {
  AccessRun run("1");
  run.parseBody("<map name=\"m\"><area href=\"a.html\" alt=\"A\"></map>");
  // HTML does not allow a link inside a link, so the nesting is built by hand. The inner link has
  // the address the area needs, but the search stops at the outer one and the map is still
  // reported.
  Node* outer = run.element(TagId::A, {{"href", "other.html"}});
  run.add(outer, {run.element(TagId::A, {{"href", "a.html"}})});
  run.add(run.body(), {outer});
  EXPECT_EQ(run.check({"[1.5."}),
            Lines{finding(3, 1, "[1.5.1.1]: image map (client-side) missing text links.")});
}

}  // namespace
}  // namespace quarv::test
