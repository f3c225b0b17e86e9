// How each general message code is issued: its level, whose position it is
// reported at, what fills its placeholders and which advice bits it sets.
// The family operations read these rules; the texts are in the catalogue.
#pragma once

#include <cstdint>

#include "quarv/quarv.h"
#include "reporting/messages.h"

namespace quarv {

// Whose line and column a message carries.
enum class MessagePosition : uint8_t {
  Node,             // the node's, or the lexer's when there is no node
  ElementElseNode,  // the element's, else as Node
  Element,          // the element's, or the lexer's when there is no element
  Lexer,            // the lexer's current position
  Input,            // the input stream's read position, else the lexer's
};

// What fills one "%s" of a text.
enum class MessageArgument : uint8_t {
  None = 0,
  Entity,              // entity or reference text as read
  NodeDescription,     // describeNode of the node
  NodeName,            // the node's element name
  ElementDescription,  // describeNode of the element
  ElementName,         // the element's name
  AttributeName,
  AttributeValue,
  Action,             // "discarding" or "replacing"
  CharacterDecimal,   // the character code in decimal
  CharacterHex,       // the character code as "U+%04X"
  SpecifiedEncoding,  // charset name of the input-encoding option
  DetectedEncoding,   // charset name of the encoding found in the input
};

inline constexpr int kMaxMessageArguments = 3;

struct MessageRule {
  MessageCode code;
  MessageLevel level;  // reportTagError always reports at Error
  MessagePosition position;
  MessageArgument arguments[kMaxMessageArguments];
  uint32_t encodingAdvice;    // bits set in Document::encodingAdvice, shown or not
  uint32_t accessAdvice;      // bits set in Document::accessAdvice
  bool errorAfterFormAdvice;  // an Error instead once formAdvice is set
};

// The rule of a general code; null for codes without one.
const MessageRule* findMessageRule(MessageCode code);

}  // namespace quarv
