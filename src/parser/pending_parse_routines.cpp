// Empty bodies for the parse routines until the parsers that own them exist,
// so that the tag table links. Each file that implements a routine removes
// its body here.
#include "parser/parse_routines.h"

namespace quarv {

// Parsing comes with the block and structure parsers.
void parseBlock(Document*, Node*, LexerMode) {}
// Parsing comes with the block and structure parsers.
void parseInline(Document*, Node*, LexerMode) {}
// Parsing comes with the block and structure parsers.
void parseEmpty(Document*, Node*, LexerMode) {}
// Parsing comes with the block and structure parsers.
void parseList(Document*, Node*, LexerMode) {}
// Parsing comes with the block and structure parsers.
void parseDefList(Document*, Node*, LexerMode) {}
// Parsing comes with the block and structure parsers.
void parsePre(Document*, Node*, LexerMode) {}
// Parsing comes with the block and structure parsers.
void parseText(Document*, Node*, LexerMode) {}
// Parsing comes with the block and structure parsers.
void parseTable(Document*, Node*, LexerMode) {}
// Parsing comes with the block and structure parsers.
void parseColGroup(Document*, Node*, LexerMode) {}
// Parsing comes with the block and structure parsers.
void parseRowGroup(Document*, Node*, LexerMode) {}
// Parsing comes with the block and structure parsers.
void parseRow(Document*, Node*, LexerMode) {}
// Parsing comes with the block and structure parsers.
void parseSelect(Document*, Node*, LexerMode) {}
// Parsing comes with the block and structure parsers.
void parseOptGroup(Document*, Node*, LexerMode) {}

}  // namespace quarv
