// Tag soup of every shape must parse to an end with a consistent tree: no
// token may circle between routines that push it back to each other.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "content_parser_support.h"
#include "dictionaries/tag_table.h"
#include "document/document.h"
#include "parser/parser.h"

namespace quarv {
namespace {

// Start, end and empty tags of every built-in element, mixed with text.
std::string tagSoup(std::mt19937& random, int tokens) {
  const auto tags = builtinTags();
  std::uniform_int_distribution<std::size_t> pickTag(0, tags.size() - 1);
  std::uniform_int_distribution<int> pickKind(0, 9);
  std::string soup;
  for (int i = 0; i < tokens; ++i) {
    const char* name = tags[pickTag(random)].name;
    switch (pickKind(random)) {
      case 0:
      case 1:
        soup += "x ";
        break;
      case 2:
        soup += std::string("</") + name + ">";
        break;
      case 3:
        soup += std::string("<") + name + "/>";
        break;
      case 4:
        soup += std::string("<") + name + " class=\"c\">";
        break;
      default:
        soup += std::string("<") + name + ">";
        break;
    }
  }
  return soup;
}

TEST(ContentParsers, TagSoupAlwaysParsesToAConsistentTree) {
  std::mt19937 random(20061402);
  for (int round = 0; round < 300; ++round) {
    const std::string soup = tagSoup(random, 40);
    test::DocumentRun run;
    run.parse(soup);
    EXPECT_TRUE(checkTreeIntegrity(run.doc()->lexer.get())) << soup;
  }
}

TEST(ContentParsers, NestedTablesListsAndFormsParseToAnEnd) {
  std::mt19937 random(7);
  static constexpr const char* kPieces[] = {
      "<table>",  "<tr>", "<td>",     "</td>",     "</tr>",  "</table>", "<ul>",
      "<li>",     "<dl>", "<dd>",     "<dt>",      "<form>", "</form>",  "<select>",
      "<option>", "<p>",  "<b>",      "</b>",      "<pre>",  "<div>",    "</div>",
      "text",     "<h1>", "<center>", "<caption>", "<tbody>"};
  std::uniform_int_distribution<std::size_t> pick(0, std::size(kPieces) - 1);
  for (int round = 0; round < 200; ++round) {
    std::string soup;
    for (int i = 0; i < 60; ++i) soup += kPieces[pick(random)];
    test::DocumentRun run;
    run.parse(soup);
    EXPECT_TRUE(checkTreeIntegrity(run.doc()->lexer.get())) << soup;
  }
}

}  // namespace
}  // namespace quarv
