// Per-parse tokenizer state: the position of the token being read, the
// state of the character loop, the versions the document can still be, and
// what the tokens are read from and made for. The text of every token goes
// into the tree's character data.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "charsets/encoding.h"
#include "dictionaries/versions.h"
#include "tree/tree.h"

namespace quarv {

struct AttributeDictionary;
struct EntityDef;
struct InputStream;
struct OptionStore;
class Reporter;
struct TagDictionary;
struct Node;
struct NodeAttribute;
struct TagDef;
struct Tree;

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

// The options the tokenizer and the attribute checks consult, read once
// when the parse begins. output-xml and output-xhtml are not among them: what
// the lexer reads can turn them on, so they are asked of the options.
struct LexerSettings {
  bool inputXml = false;
  bool outputHtml = false;
  bool lowerLiterals = false;
  bool joinClasses = false;
  bool joinStyles = false;
  uint32_t repeatedAttributes = 0;
  bool clean = false;
  bool literalAttributes = false;
  bool fixBadComments = false;
  bool assumeXmlProcins = false;
  bool replaceColor = false;
  uint32_t accessibilityCheck = 0;
  bool fixBackslash = false;
  bool fixUri = false;
  bool ncr = false;
  bool quoteAmpersand = false;
  bool dropProprietaryAttributes = false;
  Encoding inputEncoding{};
};

struct Lexer {
  uint32_t line = 1;  // position of the first character of the token being read
  int32_t column = 1;
  bool wasWhite = false;           // the last character appended to the text was white space
  bool insertSpace = false;        // one space is owed to the next text
  bool droppedSpace = false;       // the text token read last began with white space, dropped
  bool spaceBeforeEndTag = false;  // the text before the last end tag lost its final space
  bool noAspEnd = false;           // no "%>" follows: "<%" is text
  bool noJsteEnd = false;          // no "#>" follows: "<#" is text
  bool isXhtml = false;
  bool isHtml5 = false;    // the document is read, repaired and written as HTML5
  bool inForeign = false;  // an svg or math subtree is being read
  VersionMask versions = VersionBit::AllReadVersions;  // versions the document can still be
  VersionMask givenVersion = 0;                        // the version its DOCTYPE names
  VersionMask apparentVersion = 0;
  uint32_t textStart = 0;  // the current token's text in the buffer
  uint32_t textEnd = 0;
  LexerState state = LexerState::InText;
  Node* token = nullptr;         // the token most recently made (reports about a tag name it)
  Node* rawContainer = nullptr;  // element whose raw content is being read
  // From its start tag to its first end tag, the element whose content
  // browsers read as text (see browser_text.cpp); null elsewhere.
  const TagDef* browserText = nullptr;

  // What the lexer reads from and makes its tokens for.
  Tree* tree = nullptr;  // the tree the tokens are made for; holds their text
  InputStream* input = nullptr;
  TagDictionary* tags = nullptr;
  AttributeDictionary* attributes = nullptr;
  Reporter* reporter = nullptr;
  // The document's options; reading a DOCTYPE or an xmlns turns XHTML
  // output on in them.
  OptionStore* options = nullptr;
  LexerSettings settings;  // see loadLexerSettings
  // The charset the input declares when its bytes are kept undecoded
  // (charsets/kept_bytes.h); empty otherwise.
  std::string keptCharset;

  // Entities found by name, for the references that name them again (see
  // char_refs.cpp); a cell may be empty or hold another name.
  std::array<const EntityDef*, 64> recentEntities{};

  // State of constructs read over several characters.
  uint32_t badCommentHyphens = 0;              // "--" pairs inside the comment being read
  NodeAttribute* xmlDeclAttributes = nullptr;  // XML declaration being read
};

// Reads the lexer's settings from its options; the parse stage calls it
// once the input's encodings are settled.
void loadLexerSettings(Lexer* lexer);

// Switches HTML5 mode for the lexer and the dictionaries it looks names up
// in.
void setHtml5Mode(Lexer* lexer, bool on);

// Narrows the versions the document can be to `mask`, keeping the
// proprietary bits.
inline void constrainVersions(Lexer* lexer, VersionMask mask) {
  if (lexer) lexer->versions &= mask | VersionBit::Proprietary;
}

inline void appendLexerByte(Lexer* lexer, uint8_t byte) {
  lexer->tree->text.push_back(char(byte));
}
// appendLexerChar's path for characters beyond ASCII.
void appendLexerMultibyte(Lexer* lexer, uint32_t c);
// Appends the character's UTF-8 form; characters without one become U+FFFD.
// Inline since nearly every character of the input passes through here.
inline void appendLexerChar(Lexer* lexer, uint32_t c) {
  if (c < 0x80)
    lexer->tree->text.push_back(char(c));
  else
    appendLexerMultibyte(lexer, c);
}

}  // namespace quarv
