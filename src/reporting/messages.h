// Message codes of the general catalogue and the family operations through
// which the parser, the lexer, the streams and the checks report problems.
// Each family builds the arguments of its codes' texts in one fixed way.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "charsets/encoding.h"
#include "quarv/quarv.h"

namespace quarv {

struct Node;
struct NodeAttribute;
// The accessibility codes, listed with their checks.
enum class AccessCode : int;

// Codes 43, 67 and 81 are unused.
enum class MessageCode : int {
  MissingSemicolon = 1,
  MissingSemicolonNumeric = 2,
  UnknownEntity = 3,
  UnescapedAmpersand = 4,
  AposUndefined = 5,
  MissingEndTag = 6,
  MissingEndTagBefore = 7,
  DiscardingUnexpected = 8,
  NestedEmphasis = 9,
  NonMatchingEndTag = 10,
  TagNotAllowedIn = 11,
  MissingStartTag = 12,
  UnexpectedEndTag = 13,
  UsingBr = 14,
  InsertingTag = 15,
  SuspectedMissingQuote = 16,
  MissingTitleElement = 17,
  DuplicateFrameset = 18,
  CantBeNested = 19,
  ObsoleteElement = 20,
  ProprietaryElement = 21,
  UnknownElement = 22,
  TrimEmptyElement = 23,
  CoerceToEndTag = 24,
  IllegalNesting = 25,
  NoframesContent = 26,
  ContentAfterBody = 27,
  InconsistentVersion = 28,
  AdjacentHyphensInComment = 29,
  MalformedComment = 30,
  XmlCommentHyphens = 31,
  SlashLetterInRawContent = 32,
  InconsistentNamespace = 33,
  DoctypeAfterTags = 34,
  MalformedDoctype = 35,
  UnexpectedEndOfFile = 36,
  DtdNotUpperCase = 37,
  TooManyElements = 38,
  UnescapedElement = 39,
  NestedQuotation = 40,
  ElementNotEmpty = 41,
  EncodingIoConflict = 42,
  MissingDoctype = 44,
  SpacePrecedingXmlDeclaration = 45,
  TooManyElementsIn = 46,
  UnexpectedEndTagIn = 47,
  UnknownAttribute = 48,
  InsertingAttribute = 49,
  MissingAttributeValue = 50,
  BadAttributeValue = 51,
  UnexpectedGt = 52,
  ProprietaryAttribute = 53,
  ProprietaryAttributeValue = 54,
  RepeatedAttribute = 55,
  MissingImageMap = 56,
  XmlAttributeValue = 57,
  UnexpectedQuoteMark = 58,
  MissingQuoteMark = 59,
  IdNameMismatch = 60,
  BackslashInUri = 61,
  FixedBackslash = 62,
  IllegalUriReference = 63,
  EscapedIllegalUri = 64,
  NewlineInUri = 65,
  AnchorNotUnique = 66,
  JoiningAttribute = 68,
  UnexpectedEqualsSign = 69,
  AttributeValueNotLowerCase = 70,
  XmlIdSyntax = 71,
  InvalidAttributeName = 72,
  BadAttributeValueReplaced = 73,
  CannotCopyNameToId = 74,
  UnexpectedEndOfFileInAttributes = 75,
  VendorSpecificChars = 76,
  InvalidSgmlChars = 77,
  InvalidUtf8 = 78,
  InvalidUtf16 = 79,
  EncodingMismatch = 80,
  InvalidNumericReference = 82,
  ReplacingElement = 83,
  ReplacingUnexpectedElement = 84,
  CoerceToEndTagNesting = 85,
  MissingAttribute = 86,
  ObsoleteInHtml5 = 87,
  ObsoleteAttributeInHtml5 = 88,
  UndeclaredAttributePrefix = 89,
};

// Reported at the lexer's position; a null entity is shown as "NULL".
void reportEntityProblem(Document* doc, MessageCode code, const char* entity);
// A character that was discarded or replaced; also sets the code's bit of
// Document::encodingAdvice, shown or not.
void reportEncodingProblem(Document* doc, MessageCode code, uint32_t c, bool discarded);
// The input-encoding option against the encoding found in the input.
// Without a specified encoding: the document's input-encoding.
void reportEncodingMismatch(Document* doc, MessageCode code, Encoding detectedEncoding,
                            std::optional<Encoding> specifiedEncoding = std::nullopt);
void reportAttributeProblem(Document* doc, Node* node, const NodeAttribute* attribute,
                            MessageCode code);
void reportMissingAttribute(Document* doc, Node* node, const char* name);
// element: the element being processed (may be null); node: the node the
// report is about.
void reportNestingProblem(Document* doc, Node* element, Node* node, MessageCode code);
void reportReplacement(Document* doc, Node* element, Node* node, MessageCode code);
void reportTagWarning(Document* doc, Node* element, Node* node, MessageCode code);
void reportTagError(Document* doc, Node* element, Node* node, MessageCode code);
// An accessibility finding, codes 1001 to 1131.
void reportAccessProblem(Document* doc, Node* node, AccessCode code);

// The text of a code, first entry wins; null for a code without one.
const char* messageFormat(int code);
inline const char* messageFormat(MessageCode code) {
  return messageFormat(int(code));
}

inline constexpr std::size_t kAttributeDescriptionSize = 64;
inline constexpr std::size_t kTagDescriptionSize = 256;

// Short description of a node for use inside messages ("<td>", "plain
// text"...), cut to bufferSize - 1 bytes as a buffer of that size would.
std::string describeNode(const Node* node, std::size_t bufferSize);

}  // namespace quarv
