// The pretty printer: its state inside each Document and the entry points
// of the save stage. Every character printed passes through one line buffer
// that decides where lines break and how far they are indented; finished
// lines go to the document's output stream.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "charsets/encoding.h"
#include "config/auto_bool.h"
#include "dictionaries/html5_attributes.h"
#include "dictionaries/tag_id.h"

namespace quarv {

struct Lexer;
struct OptionStore;
struct OutputStream;
struct Tree;
struct Node;

// The indentation of a line and the open marks of an attribute value on it.
// A negative value means "not set".
struct IndentRecord {
  int32_t spaces = -1;
  int32_t valueStart = -1;    // where the attribute value being printed begins
  int32_t literalStart = -1;  // where a string literal inside a script value begins
};

// The options the printers read, taken from the option store when a walk
// starts. The printers' own temporary changes (wrapping switched off around
// sections, upper-case attributes off in the XML declaration) go to the
// store and here together.
struct PrintSettings {
  uint32_t wrap = 0;
  uint32_t indentSpaces = 0;
  AutoBool indentMode = AutoBool::No;  // of indent
  Encoding outputEncoding = Encoding::Raw;
  uint32_t entityVersions = 0;  // versions whose entity names may be written
  bool indentAttributes = false;
  bool numericEntities = false;
  bool inputXml = false;
  bool outputXml = false;
  bool outputXhtml = false;
  bool quoteMarks = false;
  bool quoteNbsp = false;
  bool quoteAmpersand = false;
  bool punctuationWrap = false;
  bool uppercaseTags = false;
  bool uppercaseAttributes = false;
  bool wrapAttributes = false;
  bool wrapScriptLiterals = false;
  bool wrapSections = false;
  bool wrapAsp = false;
  bool wrapJste = false;
  bool wrapPhp = false;
  bool indentCdata = false;
  bool addXmlSpace = false;
  bool hideEndtags = false;
  bool verticalSpace = false;
  bool breakBeforeBr = false;
  bool clean = false;
};

// Indentation stops growing at this nesting depth: deeper content is
// indented as far as this level, so that the output stays linear in the
// size of the input however deep it nests.
inline constexpr uint32_t kIndentLevelLimit = 256;

// The indentation of an element's content, one step in from indent.
inline uint32_t deeperIndent(const PrintSettings& settings, uint32_t indent) {
  const uint64_t limit = uint64_t(kIndentLevelLimit) * settings.indentSpaces;
  const uint64_t deeper = uint64_t(indent) + settings.indentSpaces;
  return uint32_t(deeper < limit ? deeper : indent > limit ? indent : limit);
}

struct PrettyPrinter {
  // The line without its indentation, in the line form (line_form.h);
  // size() is the capacity. Widths and marks count characters, cuts bytes.
  std::vector<char> lineText;
  uint32_t lineLength = 0;    // characters on the line
  std::size_t lineBytes = 0;  // bytes of lineText in use
  uint32_t breakPoint = 0;    // characters before the place the line may be broken; 0: nowhere
  std::size_t breakByte = 0;  // bytes before that place
  uint32_t activeRecord = 0;  // which record receives new marks
  IndentRecord indent[2];     // 0: the line being composed; 1: the line after a pending break
  PrintSettings settings;

  // What is printed and where: set by the save stage before each walk.
  Tree* tree = nullptr;
  // The versions and the mode the document was read in; XML output may
  // still give an element its xml:space attribute.
  Lexer* lexer = nullptr;
  OptionStore* options = nullptr;
  OutputStream* out = nullptr;

  // The lengths of the dictionaries' names, by id, measured when first
  // printed; 0: not yet.
  std::array<uint8_t, std::size_t(TagId::Count)> tagNameLengths{};
  std::array<uint8_t, kAnyModeAttributeCount> attributeNameLengths{};

  // State of one walk over the tree, so that questions about ancestors cost
  // no walk up the tree per node.
  uint32_t openHeads = 0;                // head elements around the node being printed
  const Node* spaceChainNode = nullptr;  // last node followsSpace answered for ...
  const Node* spaceChainTop = nullptr;   // ... and the top of its chain of first children
  const Node* blockScanNode = nullptr;   // last element searched for a block child ...
  bool blockScanFound = false;           // ... and whether it has one
};

void initPrinter(PrettyPrinter& printer);
void freePrinter(PrettyPrinter& printer);

// The three walks of the save stage, each from the given node with mode 0
// at indentation 0: HTML and XHTML layout, the body's content only, XML.
void printTree(PrettyPrinter& printer, Node* node);
void printBodyOnly(PrettyPrinter& printer);
void printXmlTree(PrettyPrinter& printer, Node* node);
// Writes the line being composed and a newline; the next line starts at
// indentation 0.
void endLine(PrettyPrinter& printer);

}  // namespace quarv
