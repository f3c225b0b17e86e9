/*
 * Builds trees for cleaner tests by parsing markup as XML, which keeps the nesting as written
 * instead of applying HTML repairs, and then giving the elements their HTML entries. build() has
 * to run before the queries, which read the finished tree and the reports added since.
 */
#include "cleaner_fixture.h"

#include <gtest/gtest.h>

#include <cstring>

#include "dictionaries/tag_dictionary.h"
#include "document/document.h"
#include "lexer/held_tags.h"
#include "lexer/node_ops.h"
#include "tree/node_dump.h"

namespace quarv::test {
namespace {

// Markup carries this attribute to ask for an implicit node; it is removed once read, so dumps
// don't show it.
constexpr const char* kImplicitMark = "_implicit";

void giveHtmlEntries(Document* doc, Node* node) {
  for (; node; node = node->next) {
    if (nodeIsElement(node)) {
      node->tagDef = lookupTag(&doc->tagDictionary, node->elementName);
      if (NodeAttribute* mark = findAttributeByName(node, kImplicitMark)) {
        removeAttribute(doc->lexer.get(), node, mark);
        node->implicit = true;
      }
      noteTagDef(doc->lexer->tree, node);  // as the parser notes each entry it gives
    }
    if (node->firstChild) giveHtmlEntries(doc, node->firstChild);
  }
}

// Searches depth first, so the first match in document order wins; null gives null.
Node* findElement(Node* node, TagId id) {
  for (; node; node = node->next) {
    if (nodeIs(node, id)) return node;
    if (Node* found = findElement(node->firstChild, id)) return found;
  }
  return nullptr;
}

}  // namespace

CleanerRun::CleanerRun(std::initializer_list<OptionSetting> options)
    : run_(options), options_(options) {}

void CleanerRun::build(std::string_view markup) {
  EXPECT_TRUE(setOptionByName(doc(), "input-xml", "yes"));
  run_.parse(markup);
  EXPECT_TRUE(setOptionByName(doc(), "input-xml", "no"));
  EXPECT_TRUE(setOptionByName(doc(), "output-xml", "no"));
  // Applied again after the resets, so a test's own choice for these options wins.
  for (const OptionSetting& option : options_)
    EXPECT_TRUE(setOptionByName(doc(), option.name, option.value)) << option.name;
  giveHtmlEntries(doc(), doc()->tree.root.firstChild);
  reportsBefore_ = run_.reports().size();
}

Node* CleanerRun::find(TagId id) const {
  return findElement(doc()->tree.root.firstChild, id);
}

std::string CleanerRun::tree(const Node* node) const {
  if (!node) node = &doc()->tree.root;
  std::string out;
  for (const Node* child = node->firstChild; child; child = child->next)
    out += dumpTree(&doc()->tree, child);
  return out;
}

std::string CleanerRun::body() const {
  const Node* body = findBody(&doc()->tree.root);
  // The check matters because tree() takes null to mean the whole document.
  return body ? tree(body) : std::string();
}

std::vector<std::string> CleanerRun::reports() const {
  const std::vector<std::string>& all = run_.reports();
  return {all.begin() + long(reportsBefore_), all.end()};
}

}  // namespace quarv::test
