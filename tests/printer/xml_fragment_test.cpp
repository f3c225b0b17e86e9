#include "printer/xml_fragment.h"

#include <gtest/gtest.h>

namespace quarv {
namespace {

TEST(XmlFragment, TellsMarkupThatReadsAsXmlFromMarkupThatDoesNot) {
  struct Case {
    const char* text;
    bool wellFormed;
  };
  const Case kCases[] = {
      {"", true},
      {"plain text", true},
      {"<p class=\"a\" id='b'>x <b>y</b></p><br/><hr />", true},
      {"<!-- note --><![CDATA[a < b]]><?pi data?>", true},
      {"&amp;&lt;&gt;&quot;&apos;&#160;&#xA0;", true},
      {"<tr><td class=\"c\"></td></tr>", true},
      {"<p>a<p>b", false},              // elements left open
      {"<li>x</ul>", false},            // end tag of another element
      {"</p>", false},                  // end tag that closes nothing
      {"<br>", false},                  // an HTML void element stays open
      {"<input checked>", false},       // attribute without a value
      {"<td class=c>", false},          // unquoted value
      {"<a b=\"1\" b=\"2\"/>", false},  // repeated attribute
      {"<a b=\"1\"c=\"2\"/>", false},   // attributes not apart
      {"<a title=\"x<y\"/>", false},    // "<" in a value
      {"&nbsp;", false},                // named only by an HTML DTD
      {"&#0;", false},                  // no XML character
      {"a & b", false},                 // a bare ampersand
      {"a < b", false},                 // a bare less-than sign
      {"]]>", false},                   // the end of a section in text
      {"<!-- a -- b -->", false},       // double hyphen in a comment
      {"<!-- open", false},             // comment cut off
      {"<![CDATA[open", false},         // section cut off
      {"<svg:rect/>", false},           // a prefix declared nowhere here
  };
  for (const Case& c : kCases) EXPECT_EQ(isWellFormedXmlFragment(c.text), c.wellFormed) << c.text;
}

}  // namespace
}  // namespace quarv
