// The family operations: each gathers what it knows about a problem and the
// code's rule picks the values that fill the text, the level and the
// position.
#include <cstdio>
#include <string>

#include "charsets/encoding_names.h"
#include "charsets/input_stream.h"
#include "config/option_store.h"
#include "reporting/message_reporter.h"
#include "reporting/message_rules.h"
#include "reporting/messages.h"
#include "reporting/report.h"
#include "tree/tree.h"

namespace quarv {
namespace {

// Building a std::string from a null pointer is undefined, so absent text becomes the visible word
// "NULL".
const char* orNull(const char* text) {
  return text ? text : "NULL";
}

const char* nameOf(const Node* node) {
  return node && node->elementName ? node->elementName : "";
}

// Turns one argument kind of a rule into text. The result is an owned string, so the local number
// buffer can be returned from: its content is copied first.
std::string argumentText(const MessageReporter* rep, MessageArgument argument,
                         const Problem& context) {
  char number[32];
  switch (argument) {
    case MessageArgument::None:
      return {};
    case MessageArgument::Entity:
      return orNull(context.entity);
    case MessageArgument::NodeDescription:
      return describeNode(context.node, context.descriptionSize);
    case MessageArgument::NodeName:
      return nameOf(context.node);
    case MessageArgument::ElementDescription:
      return describeNode(context.element, context.descriptionSize);
    case MessageArgument::ElementName:
      return nameOf(context.element);
    case MessageArgument::AttributeName:
      // The attribute's own name wins; attributeName serves problems that have no attribute
      // object.
      return orNull(context.attribute ? context.attribute->name : context.attributeName);
    case MessageArgument::AttributeValue:
      return orNull(context.attribute ? context.attribute->value : nullptr);
    case MessageArgument::Action:
      return context.discarded ? "discarding" : "replacing";
    case MessageArgument::CharacterDecimal:
      // Character 128 gives "128" here and "U+0080" in the hexadecimal form below. Even the
      // largest 32-bit value needs ten characters, well within the buffer.
      std::snprintf(number, sizeof number, "%u", context.character);
      return number;
    case MessageArgument::CharacterHex:
      std::snprintf(number, sizeof number, "U+%04X", context.character);
      return number;
    case MessageArgument::SpecifiedEncoding:
      return charsetName(context.specifiedEncoding
                             ? *context.specifiedEncoding
                             : getOptionEncoding(rep->options, OptionId::InputEncoding));
    case MessageArgument::DetectedEncoding:
      return charsetName(context.detectedEncoding);
  }
  return {};
}

// Without a node the message is placed where the lexer stands, so a rule may ask for a node that
// the problem lacks.
ReportPosition nodePosition(const MessageReporter* rep, const Node* node) {
  return node ? ReportPosition{node->line, nodeColumn(rep->tree, node)} : lexerPosition(rep);
}

ReportPosition positionOf(const MessageReporter* rep, MessagePosition position,
                          const Problem& context) {
  switch (position) {
    case MessagePosition::Node:
      return nodePosition(rep, context.node);
    case MessagePosition::ElementElseNode:
      return nodePosition(rep, context.element ? context.element : context.node);
    // Does not fall back to the node, unlike the case above: with no element, the lexer's position
    // is used.
    case MessagePosition::Element:
      return nodePosition(rep, context.element);
    case MessagePosition::Lexer:
      return lexerPosition(rep);
    case MessagePosition::Input:
      if (rep->input) return {rep->input->line, rep->input->column};
      return lexerPosition(rep);
  }
  return {};
}

// A rule can only be raised to Error here. DiscardingUnexpected, for one, is a Warning until form
// advice is owed, so the order of addFormAdvice and report matters.
MessageLevel levelOf(const MessageReporter* rep, const MessageRule& rule, const Problem& context) {
  if (context.asError || (rule.errorAfterFormAdvice && rep->formAdvice)) return MessageLevel::Error;
  return rule.level;
}

}  // namespace

void MessageReporter::report(MessageCode code, const Problem& problem) {
  const MessageRule* rule = findMessageRule(code);
  const char* format = messageFormat(code);
  // A code without a rule or a text is dropped whole: no message, no count and no advice.
  if (!rule || !format) return;

  // Advice is owed for every problem met, whether or not its message is shown.
  encodingAdvice |= rule->encodingAdvice;
  accessAdvice |= rule->accessAdvice;

  // The strings live until the end of the function, which keeps the c_str pointers valid during
  // the call below. That call passes three by hand, so a larger kMaxMessageArguments needs a
  // change there too.
  std::string arguments[kMaxMessageArguments];
  for (int i = 0; i < kMaxMessageArguments; ++i)
    arguments[i] = argumentText(this, rule->arguments[i], problem);
  reportCoded(this, levelOf(this, *rule, problem), int(code),
              positionOf(this, rule->position, problem), format, arguments[0].c_str(),
              arguments[1].c_str(), arguments[2].c_str());
}

// Bypasses the rules: the level is fixed and the text has no values to fill in.
void MessageReporter::reportAccess(const Node* node, AccessCode code) {
  const char* text = messageFormat(int(code));
  // Any finding selects the general accessibility paragraph alone.
  accessAdvice = 1;
  if (text)
    reportCoded(this, MessageLevel::Access, int(code), nodePosition(this, node), "%s", text);
}

}  // namespace quarv
