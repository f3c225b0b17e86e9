// The output passes that change characters: typographic punctuation to
// ASCII and no-break spaces to spaces.
#include "cleaner/text_passes.h"

#include "charsets/utf8.h"
#include "cleaner/cleaner.h"
#include "cleaner/cleaner_context.h"
#include "config/option_store.h"
#include "dictionaries/tag_def.h"
#include "lexer/held_tags.h"
#include "lexer/node_ops.h"

namespace quarv {
namespace {

// The ASCII character that replaces c, or 0 to keep it.
using Replacement = char (*)(uint32_t c);

char asciiPunctuation(uint32_t c) {
  switch (c) {
    case 0x2013:
    case 0x2014:
      return '-';
    case 0x2018:
    case 0x2019:
    case 0x201A:
      return '\'';
    case 0x201C:
    case 0x201D:
    case 0x201E:
      return '"';
    default:
      return 0;
  }
}

char plainSpace(uint32_t c) {
  return c == 0xA0 ? ' ' : 0;
}

// Bytes of the UTF-8 sequence that the lead byte opens.
uint32_t sequenceLength(unsigned char lead) {
  if (lead < 0xC0) return 1;
  if (lead < 0xE0) return 2;
  if (lead < 0xF0) return 3;
  return 4;
}

// Rewrites the node's text in place. A character is decoded only when its
// whole sequence lies inside the text, and one that is kept is copied byte
// for byte, so text that is not valid UTF-8 passes unchanged.
void replaceInText(Lexer* lexer, Node* node, Replacement replace) {
  char* bytes = lexer->tree->text.data();
  uint32_t from = node->textStart;
  uint32_t to = node->textStart;
  const uint32_t end = node->textEnd;
  while (from < end) {
    const auto lead = static_cast<unsigned char>(bytes[from]);
    uint32_t length = 1;
    char ascii = 0;
    if (lead >= 0x80 && from + sequenceLength(lead) <= end) {
      uint32_t c = 0;
      length = getUtf8(bytes + from, &c) + 1;
      if (length > end - from) length = end - from;
      ascii = replace(c);
    }
    if (ascii) {
      bytes[to++] = ascii;
      from += length;
      continue;
    }
    for (uint32_t i = 0; i < length; ++i) bytes[to++] = bytes[from++];
  }
  node->textEnd = to;
}

bool parsedAsPre(const Node* node) {
  return isPreformatted(node->tagDef);
}

// Over first, its following siblings and all their descendants, in
// document order; only inside pre-like elements when onlyInsidePre is asked
// for. Without recursion: the tree may be very deep.
void replaceInTree(Lexer* lexer, Node* first, Replacement replace, bool onlyInsidePre) {
  const Node* top = first ? first->parent : nullptr;
  uint32_t preAbove = 0;  // pre-like elements between the node and top
  for (Node* node = first; node;) {
    if (nodeIsText(node) && (preAbove || !onlyInsidePre)) replaceInText(lexer, node, replace);
    if (node->firstChild) {
      preAbove += parsedAsPre(node) ? 1 : 0;
      node = node->firstChild;
      continue;
    }
    while (!node->next) {
      node = node->parent;
      if (!node || node == top) return;
      preAbove -= parsedAsPre(node) ? 1 : 0;
    }
    node = node->next;
  }
}

void replaceInDocument(Cleaner* cleaner, Replacement replace, bool onlyInsidePre) {
  if (cleaner && cleaner->lexer)
    replaceInTree(cleaner->lexer, cleaner->tree->root.firstChild, replace, onlyInsidePre);
}

}  // namespace

void nbspToSpace(Lexer* lexer, Node* node) {
  replaceInTree(lexer, node, plainSpace, false);
}

void downgradeTypography(Cleaner* cleaner) {
  replaceInDocument(cleaner, asciiPunctuation, false);
}

void nbspToSpace(Cleaner* cleaner) {
  replaceInDocument(cleaner, plainSpace, false);
}

void preNbspToSpace(Cleaner* cleaner) {
  // No text is inside a pre-like element while the tree never had one.
  if (cleaner && mayHoldTagWhere(cleaner->tree, isPreformatted))
    replaceInDocument(cleaner, plainSpace, true);
}

}  // namespace quarv
