#include <gtest/gtest.h>

#include <string>

#include "support/document_runner.h"

namespace quarv {
namespace {

// White space beside a line break or a block is trimmed, except inside
// preformatted content; what follows a pre at its own level, or after the
// element that holds it, is trimmed again.
TEST(BoundaryWhiteSpace, IsTrimmedOutsidePreformattedContentOnly) {
  struct Case {
    const char* body;
    const char* kept;     // a text the trimming must leave as it is
    const char* trimmed;  // the text that a trimmed one must become
  };
  const Case cases[] = {
      {"<div>y <br> z</div>", nullptr, "text(\"y\")"},
      {"<div>y <br> z</div>", nullptr, "text(\"z\")"},
      {"<div><pre>a <br> b</pre>y <br> z</div>", "text(\"a \")", "text(\"y\")"},
      {"<div><pre>a <br> b</pre>y <br> z</div>", "text(\" b\")", "text(\"z\")"},
      {"<div><div><pre>a <br> b</pre></div>y <br> z</div>", "text(\"a \")", "text(\"z\")"},
      {"<div><pre><b>a <br> b</b></pre></div><p>y <br> z</p>", "text(\" b\")", "text(\"y\")"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.body);
    test::DocumentRun run;
    ASSERT_GE(run.parse(std::string("<title>t</title>") + c.body), 0);
    const std::string tree = run.tree();
    if (c.kept) {
      EXPECT_NE(tree.find(c.kept), std::string::npos) << tree;
    }
    EXPECT_NE(tree.find(c.trimmed), std::string::npos) << tree;
  }
}

}  // namespace
}  // namespace quarv
