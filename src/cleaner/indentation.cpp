// Indentation clean-ups that run for every HTML document: a list that only
// holds an inferred item was used for indenting and becomes a blockquote,
// and such inferred blockquotes become divs with a left margin.
#include <cstdio>

#include "cleaner/cleaner.h"
#include "cleaner/node_edits.h"
#include "dictionaries/tag_def.h"
#include "document/document.h"
#include "lexer/node_ops.h"
#include "parser/tree_repairs.h"

namespace quarv {
namespace {

bool isList(const Node* node) {
  return node->tagDef && node->tagDef->parse == ParseRoutine::List;
}

void listsToBlockquotes(Document* doc, Node* node) {
  for (; node; node = node->next) {
    if (node->firstChild) listsToBlockquotes(doc, node->firstChild);
    if (isList(node) && hasOneChild(node) && node->firstChild->implicit) {
      stripOnlyChild(doc, node);
      retagElement(doc, node, TagId::Blockquote);
      node->implicit = true;
    }
  }
}

void blockquotesToDivs(Document* doc, Node* node) {
  for (; node; node = node->next) {
    if (!(nodeIs(node, TagId::Blockquote) && node->implicit)) {
      if (node->firstChild) blockquotesToDivs(doc, node->firstChild);
      continue;
    }
    int levels = 1;
    while (hasOneChild(node) && nodeIs(node->firstChild, TagId::Blockquote)) {
      ++levels;
      stripOnlyChild(doc, node);
    }
    if (node->firstChild) blockquotesToDivs(doc, node->firstChild);
    retagElement(doc, node, TagId::Div);
    char margin[32];
    std::snprintf(margin, sizeof margin, "margin-left: %dem", 2 * levels);
    addStyleProperty(doc, node, margin);
  }
}

}  // namespace

void listToBlockquote(Document* doc) {
  if (doc) listsToBlockquotes(doc, doc->tree.root.firstChild);
}

void blockquoteToDiv(Document* doc) {
  if (doc) blockquotesToDivs(doc, doc->tree.root.firstChild);
}

}  // namespace quarv
