// The parse routines that the tag table attaches to elements. Each builds
// the content of one element: it pulls tokens with getToken in the mode it is
// given, links them under the element and repairs what is misplaced.
#pragma once

#include "dictionaries/routines.h"
#include "lexer/lexer.h"

namespace quarv {

struct Parser;
struct Node;

using ParseFunction = void (*)(Parser* parser, Node* element, LexerMode mode);

// The function of a routine named in the tag tables; null for None.
ParseFunction parseFunctionFor(ParseRoutine routine);

// Document structure.
void parseHtml(Parser* parser, Node* element, LexerMode mode);
void parseHead(Parser* parser, Node* element, LexerMode mode);
void parseTitle(Parser* parser, Node* element, LexerMode mode);
void parseScript(Parser* parser, Node* element, LexerMode mode);
void parseBody(Parser* parser, Node* element, LexerMode mode);
void parseFrameSet(Parser* parser, Node* element, LexerMode mode);
void parseNoFrames(Parser* parser, Node* element, LexerMode mode);

// Block, inline, list and preformatted content.
void parseBlock(Parser* parser, Node* element, LexerMode mode);
void parseInline(Parser* parser, Node* element, LexerMode mode);
void parseEmpty(Parser* parser, Node* element, LexerMode mode);
void parseList(Parser* parser, Node* element, LexerMode mode);
void parseDefList(Parser* parser, Node* element, LexerMode mode);
void parsePre(Parser* parser, Node* element, LexerMode mode);
void parseText(Parser* parser, Node* element, LexerMode mode);
// An svg or math subtree in HTML5 mode, kept as written.
void parseForeign(Parser* parser, Node* element, LexerMode mode);

// Tables and forms.
void parseTable(Parser* parser, Node* element, LexerMode mode);
void parseColGroup(Parser* parser, Node* element, LexerMode mode);
void parseRowGroup(Parser* parser, Node* element, LexerMode mode);
void parseRow(Parser* parser, Node* element, LexerMode mode);
void parseSelect(Parser* parser, Node* element, LexerMode mode);
void parseOptGroup(Parser* parser, Node* element, LexerMode mode);

}  // namespace quarv
