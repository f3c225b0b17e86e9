// Selection lists, option groups, options and text areas.
#include <gtest/gtest.h>

#include "content_parser_support.h"

namespace quarv {
namespace {

using test::ContentCase;
using test::expectContentCases;

// Text and a p directly in the select are dropped and reported one by one: the select tag fills
// columns 1 to 8, so the text is at 3:9, the p at 3:13 and its text at 3:16. A nested optgroup is
// reported but stays nested.
TEST(FormParser, SelectsKeepOnlyOptionsGroupsAndScripts) {
  expectContentCases({
      // An option ends at the next one silently.
      {"<select>text<p>p<option>a<option>b</select>",
       R"(select(option("a") option("b")))",
       {"3:9 Warning: discarding unexpected plain text", "3:13 Warning: discarding unexpected <p>",
        "3:16 Warning: discarding unexpected plain text"}},
      {R"(<select><optgroup label="g"><option>a</optgroup></select>)",
       R"(select(optgroup[label="g"](option("a"))))",
       {}},
      {"<select><optgroup><optgroup><option>a</optgroup></optgroup></select>",
       R"(select(optgroup(optgroup(option("a")))))",
       {"3:19 Warning: <optgroup> can't be nested"}},
      {R"(<select><script type="text/javascript">x</script><option>a</select>)",
       R"(select(script[type="text/javascript"]("x") option("a")))",
       {}},
  });
}

// Dropping the b tags leaves their text behind as separate nodes, hence three strings in the
// option. A textarea loses its outer blanks but keeps the two inside, and a div ends it.
TEST(FormParser, FieldsKeepTextAndDropFormatting) {
  expectContentCases({
      {"<select><option>a<b>x</b>y</select>",
       R"(select(option("a" "x" "y")))",
       {"3:18 Warning: discarding unexpected <b>", "3:22 Warning: discarding unexpected </b>"}},
      {"<textarea> a  b </textarea>", R"(textarea("a  b"))", {}},
      {"<textarea>a<div>b",
       R"(textarea("a") div("b"))",
       {"3:1 Warning: missing </textarea> before <div>", "3:12 Warning: missing </div>"}},
  });
}

// The missing end tag is reported where the select starts, 3:7, not where the form ends. An option
// and optgroup still open at the select's end tag close without a report.
TEST(FormParser, AnUnclosedSelectEndsWithTheElementAroundIt) {
  expectContentCases({
      {"<form><select><option>a</form><p>b</p>",
       R"(form(select(option("a"))) p("b"))",
       {"3:7 Warning: missing </select> before </form>"}},
      {"<select><optgroup><option>a</select>b", R"(select(optgroup(option("a"))) "b")", {}},
  });
}

}  // namespace
}  // namespace quarv
