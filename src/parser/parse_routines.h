// The parse routines that the tag table attaches to elements. Each builds
// the content of one element: it pulls tokens with getToken in the mode it is
// given, links them under the element and repairs what is misplaced.
#pragma once

#include "dictionaries/routines.h"
#include "lexer/lexer.h"

namespace quarv {

struct Document;
struct Node;

using ParseFunction = void (*)(Document* doc, Node* element, LexerMode mode);

// The function of a routine named in the tag tables; null for None.
ParseFunction parseFunctionFor(ParseRoutine routine);

// Document structure.
void parseHtml(Document* doc, Node* element, LexerMode mode);
void parseHead(Document* doc, Node* element, LexerMode mode);
void parseTitle(Document* doc, Node* element, LexerMode mode);
void parseScript(Document* doc, Node* element, LexerMode mode);
void parseBody(Document* doc, Node* element, LexerMode mode);
void parseFrameSet(Document* doc, Node* element, LexerMode mode);
void parseNoFrames(Document* doc, Node* element, LexerMode mode);

// Block, inline, list and preformatted content.
void parseBlock(Document* doc, Node* element, LexerMode mode);
void parseInline(Document* doc, Node* element, LexerMode mode);
void parseEmpty(Document* doc, Node* element, LexerMode mode);
void parseList(Document* doc, Node* element, LexerMode mode);
void parseDefList(Document* doc, Node* element, LexerMode mode);
void parsePre(Document* doc, Node* element, LexerMode mode);
void parseText(Document* doc, Node* element, LexerMode mode);
// An svg or math subtree in HTML5 mode, kept as written.
void parseForeign(Document* doc, Node* element, LexerMode mode);

// Tables and forms.
void parseTable(Document* doc, Node* element, LexerMode mode);
void parseColGroup(Document* doc, Node* element, LexerMode mode);
void parseRowGroup(Document* doc, Node* element, LexerMode mode);
void parseRow(Document* doc, Node* element, LexerMode mode);
void parseSelect(Document* doc, Node* element, LexerMode mode);
void parseOptGroup(Document* doc, Node* element, LexerMode mode);

}  // namespace quarv
