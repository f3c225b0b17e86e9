/*
 * Pins the findings for scripts, objects, embeds and applets: the reminders each kind gets, the
 * deprecation of applets, and the rules for alternate content, multimedia and <noscript>. Snippets
 * are checked through bodyFindings and filtered by checkpoint prefix, so a row speaks only for the
 * checkpoints its test names. Apart from the applet deprecation, which starts at priority 2, the
 * snippet tests expect the same findings at priorities 1, 2 and 3. Order is part of the
 * comparison.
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

TEST(AccessObjects, EachProgrammaticElementGetsItsRemindersInOrder) {
  // The order is not numeric and differs by kind: a script starts with the 6.2 reminder, the
  // others with 6.3. An embed gets only three, without the text equivalent and colour reminders.
  // The <noscript> and the inner text are alternate content, whose findings the filter leaves out
  // anyway.
  const Case cases[] = {
      {"<script type=\"text/javascript\">go()</script><noscript>Static</noscript>",
       {finding(3, 1, "[6.2.2.2]: text equivalents require updating (script)."),
        finding(3, 1, "[6.3.1.1]: programmatic objects require testing (script)."),
        finding(3, 1, "[8.1.1.1]: ensure programmatic objects are accessible (script)."),
        finding(3, 1, "[7.1.1.1]: remove flicker (script)."),
        finding(3, 1, "[2.1.1.4]: ensure information not conveyed through color alone (script).")}},
      {"<object data=\"o.swf\">Animation</object>",
       {finding(3, 1, "[6.3.1.2]: programmatic objects require testing (object)."),
        finding(3, 1, "[6.2.2.3]: text equivalents require updating (object)."),
        finding(3, 1, "[8.1.1.2]: ensure programmatic objects are accessible (object)."),
        finding(3, 1, "[7.1.1.2]: remove flicker (object)."),
        finding(3, 1, "[2.1.1.3]: ensure information not conveyed through color alone (object).")}},
      {"<embed src=\"e.bin\">",
       {finding(3, 1, "[6.3.1.3]: programmatic objects require testing (embed)."),
        finding(3, 1, "[8.1.1.4]: ensure programmatic objects are accessible (embed)."),
        finding(3, 1, "[7.1.1.3]: remove flicker (embed).")}},
      {"<applet code=\"a.class\">Clock</applet>",
       {finding(3, 1, "[6.3.1.4]: programmatic objects require testing (applet)."),
        finding(3, 1, "[6.2.2.1]: text equivalents require updating (applet)."),
        finding(3, 1, "[8.1.1.3]: ensure programmatic objects are accessible (applet)."),
        finding(3, 1, "[7.1.1.4]: remove flicker (applet)."),
        finding(3, 1, "[2.1.1.2]: ensure information not conveyed through color alone (applet).")}},
  };
  // The filter lists "[2." first, yet that finding comes last: the results keep the order in which
  // the check reports them, not the order of the prefixes.
  for (const char* priority : {"1", "2", "3"})
    for (const Case& c : cases)
      EXPECT_EQ(bodyFindings(priority, c.snippet, {"[2.", "[6.", "[7.", "[8."}), c.expected)
          << priority << ": " << c.snippet;
}

TEST(AccessObjects, AppletsAreDeprecatedFromPriorityTwo) {
  const std::string deprecated = "[11.2.1.1]: replace deprecated html <applet>.";
  EXPECT_EQ(bodyFindings("1", "<applet code=\"a\">Clock</applet>", {"[11."}), Lines{});
  // The 6.3 prefix is added to fix the order of the two: the deprecation comes before the testing
  // reminder.
  for (const char* priority : {"2", "3"})
    EXPECT_EQ(bodyFindings(priority, "<applet code=\"a\">Clock</applet>", {"[11.", "[6.3."}),
              (Lines{finding(3, 1, deprecated),
                     finding(3, 1, "[6.3.1.4]: programmatic objects require testing (applet).")}))
        << priority;
}

TEST(AccessObjects, AppletsNeedAlternateContent) {
  const std::string missing = "[1.1.4.1]: <applet> missing alternate content.";
  // Text counts at depth, as in a paragraph, while an empty paragraph does not. An alt attribute
  // replaces the content. A comment with words in it is accepted for an applet, but one of white
  // space alone is not.
  const Case cases[] = {
      {"<applet code=\"a\">Clock</applet>", {}},
      {"<applet code=\"a\"><p>A clock</p></applet>", {}},
      {"<applet code=\"a\" alt=\"Clock\"></applet>", {}},
      {"<applet code=\"a\"></applet>", {finding(3, 1, missing)}},
      {"<applet code=\"a\"><p></p></applet>", {finding(3, 1, missing)}},
      {"<applet code=\"a\"><!-- clock --></applet>", {}},
      {"<applet code=\"a\"><!--   --></applet>", {finding(3, 1, missing)}},
  };
  for (const char* priority : {"1", "2", "3"})
    for (const Case& c : cases)
      EXPECT_EQ(bodyFindings(priority, c.snippet, {"[1.1.4."}), c.expected)
          << priority << ": " << c.snippet;
}

TEST(AccessObjects, AnAppletAltWithoutValueStillCounts) {
  AccessRun run("1");
  run.parseBody("<p>x</p>");
  run.add(run.body(), {run.element(TagId::Applet, {{"code", "a"}, {"alt", ""}}),
                       run.element(TagId::Applet, {{"code", "b"}, {"alt", nullptr}}, 9, 20)});
  EXPECT_EQ(run.check({"[1.1.4."}),
            Lines{finding(9, 20, "[1.1.4.1]: <applet> missing alternate content.")});
}

TEST(AccessObjects, ObjectsNeedAlternateContent) {
  const std::string missing = "[1.1.5.1]: <object> missing alternate content.";
  // Stricter than for applets in one respect: a comment does not count as content. An embed inside
  // the object is accepted even though its alt has no value.
  const Case cases[] = {
      {"<object data=\"o\">Animation</object>", {}},
      {"<object data=\"o\"><p>Animation</p></object>", {}},
      {"<object data=\"o\"><embed src=\"e\" alt></object>", {}},
      {"<object data=\"o\"></object>", {finding(3, 1, missing)}},
      {"<object data=\"o\"><p></p></object>", {finding(3, 1, missing)}},
      {"<object data=\"o\"><!-- Animation --></object>", {finding(3, 1, missing)}},
  };
  for (const char* priority : {"1", "2", "3"})
    for (const Case& c : cases)
      EXPECT_EQ(bodyFindings(priority, c.snippet, {"[1.1.5."}), c.expected)
          << priority << ": " << c.snippet;
}

TEST(AccessObjects, EmbeddedMultimediaNeedsTextEquivalents) {
  const std::string multimedia = "[1.4.1.1]: multimedia requires synchronized text equivalents.";
  // The extension of src decides, without regard to letter case. In "show.swf/x" the slash ends
  // the search before the dot is reached, so there is no extension, and a blank src is passed
  // over.
  const Case cases[] = {
      {"<embed src=\"movie.MPG\">", {finding(3, 1, multimedia)}},
      {"<embed src=\"show.swf\">", {finding(3, 1, multimedia)}},
      {"<embed src=\"show.swf/x\">", {}},
      {"<embed src=\"page.html\">", {}},
      {"<embed src=\" \">", {}},
  };
  for (const char* priority : {"1", "2", "3"})
    for (const Case& c : cases)
      EXPECT_EQ(bodyFindings(priority, c.snippet, {"[1.4."}), c.expected)
          << priority << ": " << c.snippet;
}

TEST(AccessObjects, ScriptsNeedANoscriptRightAfterThem) {
  const std::string missing = "[1.1.10.1]: <script> missing <noscript> section.";
  // Only the node directly after the script is accepted. In the last row a paragraph stands
  // between the two, so the script is reported although the page has a <noscript>.
  const Case cases[] = {
      {"<script type=\"text/javascript\">go()</script><noscript>Static</noscript>", {}},
      {"<script type=\"text/javascript\">go()</script>", {finding(3, 1, missing)}},
      {"<script type=\"text/javascript\">go()</script><p>Static</p><noscript>Static</noscript>",
       {finding(3, 1, missing)}},
  };
  for (const char* priority : {"1", "2", "3"})
    for (const Case& c : cases)
      EXPECT_EQ(bodyFindings(priority, c.snippet, {"[1.1.10."}), c.expected)
          << priority << ": " << c.snippet;
}

}  // namespace
}  // namespace quarv::test
