// Entry points of the parsers: the error-correcting HTML parser and the XML
// parser, each reading the document's whole token stream into its root.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "lexer/lexer.h"
#include "parser/open_elements.h"

namespace quarv {

class Reporter;
struct AttributeDictionary;
struct Parser;
struct Node;
struct NodeAttribute;
struct OptionStore;
struct TagDef;
struct TagDictionary;
struct Tree;

// An inline element that is open: re-created after a block boundary cuts it.
struct InlineEntry {
  const TagDef* tagDef = nullptr;
  const char* elementName = nullptr;
  NodeAttribute* attributes = nullptr;  // a copy of the element's attribute list
};

// The options the parse routines consult, read once when the parse begins.
// output-xml and output-xhtml are not among them: what the parse meets can
// turn them on, so they are asked of the options.
struct ParseSettings {
  uint32_t accessibilityCheck = 0;
  bool outputHtml = false;
  bool inputXml = false;
  uint32_t html5 = 0;
  bool encloseText = false;
  bool encloseBlockText = false;
  bool addXmlDecl = false;
};

// The parser's record for one parse: what it reads its tokens from and
// builds the tree in, the token given back, the inline elements waiting to be
// re-opened and the elements whose parse routines are running.
struct Parser {
  Lexer* lexer = nullptr;
  Tree* tree = nullptr;
  TagDictionary* tags = nullptr;
  AttributeDictionary* attributes = nullptr;
  Reporter* reporter = nullptr;
  OptionStore* options = nullptr;
  ParseSettings settings;

  Node* token = nullptr;  // the token most recently given to a parse routine
  bool pushed = false;    // that token was given back with ungetToken
  Node* insertNode = nullptr;
  std::size_t insertPoint = SIZE_MAX;  // index into inlineStack of the next element to re-open
  std::vector<InlineEntry> inlineStack;
  std::size_t inlineStackBase = 0;
  OpenElements openElements;
  bool excludeBlocks = false;
  bool exiled = false;
  // The parent of a heading that a block start tag ended, and the index of
  // the parent's open-elements frame (heading_scope.h); null when none.
  const Node* headingLeftOpenIn = nullptr;
  std::size_t headingLeftOpenFrame = 0;
  bool seenEndBody = false;
  bool seenEndHtml = false;

  bool hasInsertPoint() const { return insertPoint != SIZE_MAX; }
};

// A parser over the lexer, for one parse: it reads and builds what the
// lexer does, with its settings read from the lexer's options.
Parser parserFor(Lexer* lexer);
// Frees the token given back and not taken again.
void finishParser(Parser* parser);

void parseDocument(Parser* parser);
void parseXmlDocument(Parser* parser);
void parseXmlElement(Parser* parser, Node* element, LexerMode mode);
// True when the element's content keeps its white space as written.
bool preservesWhitespace(const Lexer* lexer, const Node* element);
// True when every link of the document's tree agrees with its neighbours'.
bool checkTreeIntegrity(const Lexer* lexer);
// The versions the tree as it stands would be given when it is read back.
VersionMask writtenVersions(const Lexer* lexer);
// The same, worked out in a walk that checks every link of the tree too:
// none when a link disagrees.
std::optional<VersionMask> checkedWrittenVersions(const Lexer* lexer);
// Removes empty elements that carry nothing, over the whole tree.
void dropEmptyElements(Lexer* lexer);

}  // namespace quarv
