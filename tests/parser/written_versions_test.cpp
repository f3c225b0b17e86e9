#include <gtest/gtest.h>

#include <string>

#include "document/document.h"
#include "lexer/doctype.h"
#include "support/document_runner.h"

namespace quarv {
namespace {

using test::DocumentRun;

// The version chosen is the one the written tree is read back as: what the
// repairs insert counts, what they discard or move away does not.
TEST(WrittenVersions, TheDoctypeFollowsTheTreeAsWritten) {
  struct Case {
    const char* input;
    VersionMask apparent;
  };
  const Case cases[] = {
      {"<title>x</title><p>a</p>", VersionBit::Html32},
      // The inserted type attribute is not HTML 3.2.
      {"<title>x</title><script></script><p>a</p>", VersionBit::Html401Strict},
      {"<title>x</title><style>p {}</style><p>a</p>", VersionBit::Html401Strict},
      // An empty s is pruned: it does not make the document Transitional.
      {"<title>x</title><p>a<s></s></p>", VersionBit::Html32},
      {"<title>x</title><p>a<s>b</s></p>", VersionBit::Html401Transitional},
      // Text moved out of the table lands directly in body.
      {"<title>x</title><table><col>b</table>", VersionBit::Html401Transitional},
      // Ruby fits XHTML 1.1 only: HTML output names no version.
      {"<title>x</title><p><ruby>a<rt>b</rt></ruby></p>", 0},
      {"<title>x</title><p align=center>a</p>", VersionBit::Html32},
      {"<title>x</title><table><caption align=left>c</caption><tr><td>a</td></tr></table>",
       VersionBit::Html401Transitional},
      // title is HTML 3.2 on a only: what one element allows is not taken
      // for another, whichever comes first.
      {"<title>x</title><p><a href=x title=t>a</a></p>", VersionBit::Html32},
      {"<title>x</title><p><a href=x title=t>a</a></p><p title=t>b</p>", VersionBit::Html401Strict},
      {"<title>x</title><p title=t>b</p><p><a href=x title=t>a</a></p>", VersionBit::Html401Strict},
  };
  for (const Case& c : cases) {
    DocumentRun run({{"quarv-mark", "no"}});
    run.parse(c.input);
    run.clean();
    EXPECT_EQ(run.doc()->lexer->apparentVersion, c.apparent) << c.input;
  }
}

}  // namespace
}  // namespace quarv
