// Per-parse tokenizer state: the position of the token being read, the
// character buffer that holds the text of every node, the state of the
// character loop, and parser state that the parsers keep here.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "lexer/open_elements.h"

namespace quarv {

struct Document;
struct Node;
struct NodeAttribute;
struct TagDef;

// An inline element that is open: re-created after a block boundary cuts it.
struct InlineEntry {
  const TagDef* tagDef = nullptr;
  char* elementName = nullptr;
  NodeAttribute* attributes = nullptr;  // a copy of the element's attributes
};

// The style rules the cleaner generates, each a class for one element name
// and one declaration text. They belong to the parse they were made for.
struct StyleRule {
  std::string elementName;
  std::string className;
  std::string declarations;
};

struct StyleRules {
  std::vector<StyleRule> rules;  // oldest first
  // Position in rules of each element name and declarations, joined by a NUL.
  std::unordered_map<std::string, std::size_t> index;
};

// How getToken treats text: the parser picks a mode for each element.
enum class LexerMode : uint32_t {
  SkipSpace = 0,  // drop leading white space, then collapse
  CollapseSpace,  // every run of white space becomes one space
  KeepSpace,      // preformatted: white space unchanged
  TextOnly,       // only end tags are markup; no character references
  RawContent,     // script and style content up to the end tag
};

// Where the character loop stands between characters and between calls.
enum class LexerState : uint32_t {
  InText = 0,
  TagOpen = 1,
  InEndTag = 2,
  InStartTag = 3,
  InComment = 4,
  InDocType = 5,
  InProcInstr = 6,
  InCData = 8,
  InSection = 9,
  InAsp = 10,
  InJste = 11,
  InPhp = 12,
  InXmlDecl = 13,
};

using VersionMask = uint32_t;

struct Lexer {
  uint32_t line = 1;  // position of the first character of the token being read
  int32_t column = 1;
  bool wasWhite = false;     // the last character appended to the text was white space
  bool pushed = false;       // the last token was given back with ungetToken
  bool insertSpace = false;  // one space is owed to the next text
  bool excludeBlocks = false;
  bool exiled = false;
  bool isXhtml = false;
  bool isHtml5 = false;           // the document is read, repaired and written as HTML5
  bool inForeign = false;         // an svg or math subtree is being read
  VersionMask versions = 0xffff;  // versions the document can still be
  VersionMask givenVersion = 0;   // the version its DOCTYPE names
  VersionMask apparentVersion = 0;
  uint32_t textStart = 0;  // the current token's text in the buffer
  uint32_t textEnd = 0;
  LexerState state = LexerState::InText;
  Node* token = nullptr;  // the token most recently returned
  Document* document = nullptr;
  Node* rawContainer = nullptr;  // element whose raw content is being read
  bool seenEndBody = false;
  bool seenEndHtml = false;
  std::string buffer;  // UTF-8 text of every token and node; c_str() keeps it NUL-terminated
  Node* insertNode = nullptr;
  std::size_t insertPoint = SIZE_MAX;  // index into inlineStack of the next element to re-open
  std::vector<InlineEntry> inlineStack;
  OpenElements openElements;
  std::size_t inlineStackBase = 0;
  StyleRules styleRules;  // made by the cleaner
  // The charset the input declares when its bytes are kept undecoded
  // (charsets/kept_bytes.h); empty otherwise.
  std::string keptCharset;

  // State of constructs read over several characters.
  uint32_t badCommentHyphens = 0;              // "--" pairs inside the comment being read
  NodeAttribute* xmlDeclAttributes = nullptr;  // XML declaration being read

  uint32_t bufferSize() const { return uint32_t(buffer.size()); }
  bool hasInsertPoint() const { return insertPoint != SIZE_MAX; }
};

// A fresh lexer for one parse of the document.
std::unique_ptr<Lexer> createLexer(Document* doc);
// Releases what the lexer owns that is not freed with it.
void freeLexer(Document* doc);

inline void appendLexerByte(Lexer* lexer, uint8_t byte) {
  lexer->buffer.push_back(char(byte));
}
// appendLexerChar's path for characters beyond ASCII.
void appendLexerMultibyte(Lexer* lexer, uint32_t c);
// Appends the character's UTF-8 form; characters without one become U+FFFD.
// Inline since nearly every character of the input passes through here.
inline void appendLexerChar(Lexer* lexer, uint32_t c) {
  if (c < 0x80)
    lexer->buffer.push_back(char(c));
  else
    appendLexerMultibyte(lexer, c);
}

}  // namespace quarv
