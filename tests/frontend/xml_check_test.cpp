#include "frontend/xml_check.h"

#include <gtest/gtest.h>

namespace quarv::test {
namespace {

struct Case {
  const char* text;
  bool wellFormed;
};

constexpr Case kCases[] = {
    {"<?xml version=\"1.0\"?>\n<a x=\"1\">\n <b>t &amp; &#39; &#x41;</b>\n <c />\n</a>\n", true},
    {"<a><b></b></a>", true},
    {"<a><b></a></b>", false},           // crossed
    {"<a><b></b>", false},               // unclosed root
    {"<a>1 < 2</a>", false},             // bare less-than
    {"<a>AT&T</a>", false},              // bare ampersand
    {"<a>&nbsp;</a>", false},            // not a predefined entity
    {"<a x=1></a>", false},              // unquoted attribute
    {"<a x=\"1\" x=\"2\"></a>", false},  // repeated attribute
    {"<a></a><b></b>", false},           // two roots
    {"text<a></a>", false},              // text before the root
};

TEST(XmlCheck, TellsWellFormedFromBrokenTexts) {
  for (const Case& c : kCases)
    EXPECT_EQ(xmlProblem(c.text).empty(), c.wellFormed) << c.text << "\n" << xmlProblem(c.text);
}

}  // namespace
}  // namespace quarv::test
