// Inferred blockquotes, which lists used for indenting became (see
// emphasis_and_lists.cpp), become divs with a left margin.
#include <cstdio>

#include "cleaner/cleaner.h"
#include "cleaner/cleaner_context.h"
#include "cleaner/node_edits.h"
#include "config/option_store.h"
#include "dictionaries/tag_def.h"
#include "lexer/held_tags.h"
#include "lexer/node_ops.h"
#include "parser/tree_repairs.h"

namespace quarv {
namespace {

void blockquotesToDivs(Cleaner* cleaner, Node* node) {
  for (; node; node = node->next) {
    if (!(nodeIs(node, TagId::Blockquote) && node->implicit)) {
      if (node->firstChild) blockquotesToDivs(cleaner, node->firstChild);
      continue;
    }
    int levels = 1;
    while (hasOneChild(node) && nodeIs(node->firstChild, TagId::Blockquote)) {
      ++levels;
      stripOnlyChild(cleaner, node);
    }
    if (node->firstChild) blockquotesToDivs(cleaner, node->firstChild);
    retagElement(cleaner, node, TagId::Div);
    char margin[32];
    std::snprintf(margin, sizeof margin, "margin-left: %dem", 2 * levels);
    addStyleProperty(cleaner->lexer, node, margin);
  }
}

}  // namespace

// Without an implicit blockquote there is nothing to turn into a div.
void blockquoteToDiv(Cleaner* cleaner) {
  if (cleaner && mayHoldInferred(cleaner->tree, TagId::Blockquote))
    blockquotesToDivs(cleaner, cleaner->tree->root.firstChild);
}

}  // namespace quarv
