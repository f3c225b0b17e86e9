// Repairs and helpers that several parse routines and cleaning passes share:
// turning one element into another, moving boundary spaces, placing nodes
// that need no parsing, moving misplaced head content, pruning empty
// elements, and style declarations on elements.
#pragma once

#include "dictionaries/tag_id.h"
#include "lexer/lexer.h"

namespace quarv {

struct Parser;
struct Node;

bool hasAncestor(const Node* node, TagId id);
bool isInsidePre(const Node* node);

void coerceElement(Lexer* lexer, Node* node, TagId id, bool obsolete, bool unexpected);
void trimSpaces(Lexer* lexer, Node* element);
// The same while the element is being parsed: its open ancestors tell
// whether it is inside a pre.
void trimSpaces(Parser* parser, Node* element);
// insidePre: the element has a preformatted ancestor, whose space stays.
void trimSpacesUnlessPreserved(Lexer* lexer, Node* element, bool insidePre);
void trimInitialSpace(Lexer* lexer, Node* element, Node* text);
void trimTrailingSpace(Lexer* lexer, Node* element, Node* lastText);
// The text is white space alone and its neighbour inside the element is a
// block: at a block's edge such space means nothing and is not moved out of
// the element (it would come back as a space that was not there).
bool isSpaceBesideBlock(const Lexer* lexer, const Node* text, const Node* beside);
// Appends comments, instructions, sections and declared empty elements;
// false for anything that needs parsing.
bool insertMiscNode(Node* element, Node* node);
void parseElement(Parser* parser, Node* node, LexerMode mode);
void moveToHead(Parser* parser, Node* element, Node* node);
void moveToBody(Parser* parser, Node* node);
void placeLateDocType(Parser* parser, Node* element, Node* doctype);
bool isPrunable(const Node* node, const Lexer* lexer);
// Returns the next sibling of the node, whether it was removed or not.
Node* trimEmptyElement(Lexer* lexer, Node* node);
void dropEmptyElements(Lexer* lexer, Node* node);
void decorateInferredList(Lexer* lexer, Node* ul);
// Merges CSS declarations into the element's style attribute; declarations
// already there win.
void addStyleProperty(Lexer* lexer, Node* node, const char* text);
bool checkTreeIntegrity(const Node* node);

}  // namespace quarv
