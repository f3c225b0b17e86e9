// Two clean-ups that run for every HTML document, alone or in one walk:
// nested b and i elements collapse, and a list that only holds an inferred
// node was used for indenting and becomes an inferred blockquote.
#include "cleaner/cleaner.h"
#include "cleaner/cleaner_context.h"
#include "cleaner/node_edits.h"
#include "dictionaries/tag_def.h"
#include "lexer/held_tags.h"
#include "lexer/node_ops.h"

namespace quarv {
namespace {

bool repeatsParentEmphasis(const Node* node) {
  return (nodeIs(node, TagId::B) && nodeIs(node->parent, TagId::B)) ||
         (nodeIs(node, TagId::I) && nodeIs(node->parent, TagId::I));
}

bool isList(const Node* node) {
  return node->tagDef && node->tagDef->parse == ParseRoutine::List;
}

// Over node and its following siblings. A repeated emphasis is removed
// before its children are examined, in its place, so a chain of repeats
// collapses in one walk; a list is examined after its children, so inner
// lists turn first.
//
// The two edits never change what the other looks at: removing a b or i
// whose parent is the same element leaves every list's children as they
// were (a list is never that parent), and folding a list's only child into
// the list gives its children a list, a blockquote afterwards, for parent,
// never a b or i, after they were examined under the same parent as when
// the emphasis walk ran alone. One walk thus leaves what two would.
void collapseAndTurn(Cleaner* cleaner, Node* node, bool emphasis, bool lists) {
  while (node) {
    if (emphasis && repeatsParentEmphasis(node)) {
      node = discardContainer(cleaner, node);
      continue;
    }
    if (node->firstChild) collapseAndTurn(cleaner, node->firstChild, emphasis, lists);
    if (lists && isList(node) && hasOneChild(node) && node->firstChild->implicit) {
      stripOnlyChild(cleaner, node);
      retagElement(cleaner, node, TagId::Blockquote);
      node->implicit = true;
      noteTagDef(cleaner->tree, node);
    }
    node = node->next;
  }
}

bool mayHoldEmphasis(const Cleaner* cleaner) {
  return mayHoldAnyTag(cleaner->tree, {TagId::B, TagId::I});
}

// Without an implicit node no list holds one.
bool mayHoldIndentingList(const Cleaner* cleaner) {
  return mayHoldAnyInferred(cleaner->tree);
}

void collapseAndTurn(Cleaner* cleaner, bool emphasis, bool lists) {
  if (cleaner && (emphasis || lists))
    collapseAndTurn(cleaner, cleaner->tree->root.firstChild, emphasis, lists);
}

}  // namespace

void fixNestedEmphasis(Cleaner* cleaner) {
  if (cleaner) collapseAndTurn(cleaner, mayHoldEmphasis(cleaner), false);
}

void listToBlockquote(Cleaner* cleaner) {
  if (cleaner) collapseAndTurn(cleaner, false, mayHoldIndentingList(cleaner));
}

void fixNestedEmphasisAndLists(Cleaner* cleaner) {
  if (cleaner) collapseAndTurn(cleaner, mayHoldEmphasis(cleaner), mayHoldIndentingList(cleaner));
}

}  // namespace quarv
