/*
 * Pins the findings about script handlers that work with the mouse or the keyboard alone. One
 * table puts handler attributes on a paragraph; the other tests build nodes by hand to get
 * repeated attributes and an element without a tag definition. The findings appear at priorities 2
 * and 3 and are absent at 1.
 */
#include <gtest/gtest.h>

#include <string>

#include "access_fixture.h"
#include "lexer/node_ops.h"

namespace quarv::test {
namespace {

// Holds just the attributes; the test wraps them in a paragraph, so findings are at column 1.
struct Case {
  const char* handlers;
  Lines expected;
};

TEST(AccessKeyboard, LoneMouseOrKeyboardHandlersAreReportedFromPriorityTwo) {
  // Four pairs cancel out: click with keypress, mousedown with keydown, mouseup with keyup,
  // mouseout with blur. Either half alone gives the message named after the mouse handler. A focus
  // handler does not cancel mouseover, and mousemove is reported without regard to a partner. The
  // order of findings is fixed, not that of the attributes: move, out, over, click in the markup
  // come out as click, out, over, move.
  const Case cases[] = {
      {"onclick=\"go()\"",
       {finding(3, 1, "[9.3.1.3]: <script> not keyboard accessible (onClick).")}},
      {"onkeypress=\"go()\"",
       {finding(3, 1, "[9.3.1.3]: <script> not keyboard accessible (onClick).")}},
      {"onclick=\"go()\" onkeypress=\"go()\"", {}},
      {"onmousedown=\"a()\"",
       {finding(3, 1, "[9.3.1.1]: <script> not keyboard accessible (onMouseDown).")}},
      {"onmousedown=\"a()\" onkeydown=\"b()\"", {}},
      {"onkeyup=\"a()\"",
       {finding(3, 1, "[9.3.1.2]: <script> not keyboard accessible (onMouseUp).")}},
      {"onmouseup=\"a()\" onkeyup=\"b()\"", {}},
      {"onblur=\"a()\"",
       {finding(3, 1, "[9.3.1.5]: <script> not keyboard accessible (onMouseOut).")}},
      {"onmouseout=\"a()\" onblur=\"b()\"", {}},
      {"onmouseover=\"a()\"",
       {finding(3, 1, "[9.3.1.4]: <script> not keyboard accessible (onMouseOver).")}},
      {"onmouseover=\"a()\" onfocus=\"b()\"",
       {finding(3, 1, "[9.3.1.4]: <script> not keyboard accessible (onMouseOver).")}},
      {"onmousemove=\"a()\"",
       {finding(3, 1, "[9.3.1.6]: <script> not keyboard accessible (onMouseMove).")}},
      {"onmousemove=\"a()\" onmouseout=\"b()\" onmouseover=\"c()\" onclick=\"d()\"",
       {finding(3, 1, "[9.3.1.3]: <script> not keyboard accessible (onClick)."),
        finding(3, 1, "[9.3.1.5]: <script> not keyboard accessible (onMouseOut)."),
        finding(3, 1, "[9.3.1.4]: <script> not keyboard accessible (onMouseOver)."),
        finding(3, 1, "[9.3.1.6]: <script> not keyboard accessible (onMouseMove).")}},
      {"ondblclick=\"a()\" onfocus=\"b()\"", {}},
  };
  for (const Case& c : cases) {
    const std::string snippet = "<p " + std::string(c.handlers) + ">Text</p>";
    for (const char* priority : {"2", "3"})
      EXPECT_EQ(bodyFindings(priority, snippet, {"[9.3."}), c.expected)
          << priority << ": " << snippet;
    EXPECT_EQ(bodyFindings("1", snippet, {"[9.3."}), Lines{}) << snippet;
  }
}

TEST(AccessKeyboard, RepeatedHandlersCountOneEach) {
  AccessRun run("2");
  run.parseBody("<p>x</p>");
  // Two onclick handlers on one element are no longer a lone handler, and neither are two with a
  // keypress between them, so both elements stay without a finding. Building them by hand keeps
  // the result independent of how the parser treats duplicate attributes.
  run.add(run.body(),
          {run.element(TagId::Div, {{"onclick", "a()"}, {"onclick", "b()"}}, 9, 1),
           run.element(TagId::Div, {{"onclick", "a()"}, {"onkeypress", "b()"}, {"onclick", "c()"}},
                       9, 20)});
  EXPECT_EQ(run.check({"[9.3."}), Lines{});
}

TEST(AccessKeyboard, EveryNodeIsLookedAtInDocumentOrderBeforeTheWalk) {
  AccessRun run("2");
  run.parseBody(
      "<div onclick=\"a()\"><p onmouseover=\"b()\">Nested</p></div>"
      "<a href=\"x.html\" onmousedown=\"c()\">x</a>");
  // The user-declared element has no row of its own but is looked at too.
  Node* unknown = run.element(TagId::Div, {{"onmousemove", "d()"}}, 9, 1);
  unknown->tagDef = nullptr;
  // Appended last, so it follows the link in document order. Its handler finding still comes
  // before the link text finding, which shows that the handler pass is complete before the walk
  // begins.
  run.add(run.body(), {unknown});
  EXPECT_EQ(run.check({"[9.3.", "[13.1."}),
            (Lines{finding(3, 1, "[9.3.1.3]: <script> not keyboard accessible (onClick)."),
                   finding(3, 20, "[9.3.1.4]: <script> not keyboard accessible (onMouseOver)."),
                   finding(3, 57, "[9.3.1.1]: <script> not keyboard accessible (onMouseDown)."),
                   finding(9, 1, "[9.3.1.6]: <script> not keyboard accessible (onMouseMove)."),
                   finding(3, 57, "[13.1.1.1]: link text not meaningful.")}));
}

}  // namespace
}  // namespace quarv::test
