// How every layer reports what it meets: a problem is a message code and
// what is known about it, handed to a Reporter. The reporting layer
// implements Reporter with the catalogue, the rules that pick each code's
// level, position and text, the show limits and the counts; the layers below
// it see only this interface.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "base/advice_bits.h"
#include "base/message_codes.h"
#include "quarv/quarv.h"

namespace quarv {

struct Node;
struct NodeAttribute;
enum class Encoding : uint32_t;  // charsets/encoding.h
enum class AccessCode : int;     // accessibility/access_codes.h

// Sizes of the node descriptions quoted in messages.
inline constexpr std::size_t kAttributeDescriptionSize = 64;
inline constexpr std::size_t kTagDescriptionSize = 256;

// What the family operations know about a problem; the code's rule picks
// which of these fill its text.
struct Problem {
  Node* element = nullptr;  // the element being processed
  Node* node = nullptr;     // the node the report is about
  const NodeAttribute* attribute = nullptr;
  const char* attributeName = nullptr;  // of a missing attribute, which has no record
  const char* entity = nullptr;
  uint32_t character = 0;
  bool discarded = false;
  Encoding detectedEncoding{};
  std::optional<Encoding> specifiedEncoding = std::nullopt;  // none: the input-encoding option
  std::size_t descriptionSize = kTagDescriptionSize;
  bool asError = false;  // reported at Error whatever the code's level
};

class Reporter {
 public:
  // A code of the general catalogue.
  virtual void report(MessageCode code, const Problem& problem) = 0;
  // An accessibility finding, codes 1001 to 1131, at the node's position.
  virtual void reportAccess(const Node* node, AccessCode code) = 0;
  // Text written as it is (help paragraphs); nothing when quiet.
  virtual void writeText(const char* text) = 0;
  // Advice owed at the end for what was met, each kind a set of bits.
  virtual void addEncodingAdvice(uint32_t bits) = 0;
  virtual void addAccessAdvice(uint32_t bits) = 0;
  virtual void addLayoutAdvice(uint32_t bits) = 0;
  virtual void addFormAdvice(uint32_t bits) = 0;
  // Where the reports made from now on are placed (the character being read).
  virtual void setPosition(uint32_t line, uint32_t column) = 0;
  // The three messages about the run rather than the markup.
  virtual void reportCannotOpen(MessageLevel level, const char* path) = 0;
  virtual void reportUnknownOption(const char* name) = 0;
  virtual void reportMalformedOption(const char* name) = 0;

 protected:
  ~Reporter() = default;
};

// The family operations: each builds its problem in one fixed way. A null
// reporter takes every report and says nothing.

// Reported at the lexer's position; a null entity is shown as "NULL".
void reportEntityProblem(Reporter* reporter, MessageCode code, const char* entity);
// A character that was discarded or replaced; also owes the code's encoding
// advice, shown or not.
void reportEncodingProblem(Reporter* reporter, MessageCode code, uint32_t c, bool discarded);
// The input-encoding option against the encoding found in the input.
// No specifiedEncoding: the document's input-encoding.
void reportEncodingMismatch(Reporter* reporter, MessageCode code, Encoding detectedEncoding,
                            std::optional<Encoding> specifiedEncoding = std::nullopt);
void reportAttributeProblem(Reporter* reporter, Node* node, const NodeAttribute* attribute,
                            MessageCode code);
void reportMissingAttribute(Reporter* reporter, Node* node, const char* name);
// element: the element being processed (may be null); node: the node the
// report is about.
void reportNestingProblem(Reporter* reporter, Node* element, Node* node, MessageCode code);
void reportReplacement(Reporter* reporter, Node* element, Node* node, MessageCode code);
void reportTagWarning(Reporter* reporter, Node* element, Node* node, MessageCode code);
void reportTagError(Reporter* reporter, Node* element, Node* node, MessageCode code);
// An accessibility finding, codes 1001 to 1131.
void reportAccessProblem(Reporter* reporter, Node* node, AccessCode code);

}  // namespace quarv
