// The family operations: each gathers what it knows about a problem and the
// code's rule picks the values that fill the text, the level and the
// position.
#include <cstdio>
#include <string>

#include "charsets/encoding_names.h"
#include "charsets/input_stream.h"
#include "config/option_store.h"
#include "document/document.h"
#include "reporting/message_rules.h"
#include "reporting/messages.h"
#include "reporting/report.h"

namespace quarv {
namespace {

struct ReportContext {
  Node* element = nullptr;
  Node* node = nullptr;
  const char* entity = nullptr;
  const char* attributeName = nullptr;
  const char* attributeValue = nullptr;
  uint32_t character = 0;
  bool discarded = false;
  Encoding detectedEncoding = Encoding::Raw;
  std::optional<Encoding> specifiedEncoding = std::nullopt;
  std::size_t descriptionSize = kTagDescriptionSize;
  bool asError = false;
};

const char* orNull(const char* text) {
  return text ? text : "NULL";
}

const char* nameOf(const Node* node) {
  return node && node->elementName ? node->elementName : "";
}

std::string argumentText(const Document* doc, MessageArgument argument,
                         const ReportContext& context) {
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
      return orNull(context.attributeName);
    case MessageArgument::AttributeValue:
      return orNull(context.attributeValue);
    case MessageArgument::Action:
      return context.discarded ? "discarding" : "replacing";
    case MessageArgument::CharacterDecimal:
      std::snprintf(number, sizeof number, "%u", context.character);
      return number;
    case MessageArgument::CharacterHex:
      std::snprintf(number, sizeof number, "U+%04X", context.character);
      return number;
    case MessageArgument::SpecifiedEncoding:
      return charsetName(context.specifiedEncoding
                             ? *context.specifiedEncoding
                             : getOptionEncoding(doc, OptionId::InputEncoding));
    case MessageArgument::DetectedEncoding:
      return charsetName(context.detectedEncoding);
  }
  return {};
}

ReportPosition nodePosition(const Document* doc, const Node* node) {
  return node ? ReportPosition{node->line, node->column} : lexerPosition(doc);
}

ReportPosition positionOf(const Document* doc, MessagePosition position,
                          const ReportContext& context) {
  switch (position) {
    case MessagePosition::Node:
      return nodePosition(doc, context.node);
    case MessagePosition::ElementElseNode:
      return nodePosition(doc, context.element ? context.element : context.node);
    case MessagePosition::Element:
      return nodePosition(doc, context.element);
    case MessagePosition::Lexer:
      return lexerPosition(doc);
    case MessagePosition::Input:
      if (doc->input) return {doc->input->line, doc->input->column};
      return lexerPosition(doc);
  }
  return {};
}

MessageLevel levelOf(const Document* doc, const MessageRule& rule, const ReportContext& context) {
  if (context.asError || (rule.errorAfterFormAdvice && doc->formAdvice)) return MessageLevel::Error;
  return rule.level;
}

void issue(Document* doc, MessageCode code, const ReportContext& context) {
  if (!doc) return;
  const MessageRule* rule = findMessageRule(code);
  const char* format = messageFormat(code);
  if (!rule || !format) return;

  // Advice is owed for every problem met, whether or not its message is shown.
  doc->encodingAdvice |= rule->encodingAdvice;
  doc->accessAdvice |= rule->accessAdvice;

  std::string arguments[kMaxMessageArguments];
  for (int i = 0; i < kMaxMessageArguments; ++i)
    arguments[i] = argumentText(doc, rule->arguments[i], context);
  reportCoded(doc, levelOf(doc, *rule, context), int(code),
              positionOf(doc, rule->position, context), format, arguments[0].c_str(),
              arguments[1].c_str(), arguments[2].c_str());
}

void issueTagFamily(Document* doc, Node* element, Node* node, MessageCode code, bool asError) {
  issue(doc, code, {.element = element, .node = node, .asError = asError});
}

}  // namespace

void reportEntityProblem(Document* doc, MessageCode code, const char* entity) {
  issue(doc, code, {.entity = entity});
}

void reportEncodingProblem(Document* doc, MessageCode code, uint32_t c, bool discarded) {
  issue(doc, code, {.character = c, .discarded = discarded});
}

void reportEncodingMismatch(Document* doc, MessageCode code, Encoding detectedEncoding,
                            std::optional<Encoding> specifiedEncoding) {
  issue(doc, code, {.detectedEncoding = detectedEncoding, .specifiedEncoding = specifiedEncoding});
}

void reportAttributeProblem(Document* doc, Node* node, const NodeAttribute* attribute,
                            MessageCode code) {
  issue(doc, code,
        {.node = node,
         .attributeName = attribute ? attribute->name : nullptr,
         .attributeValue = attribute ? attribute->value : nullptr,
         .descriptionSize = kAttributeDescriptionSize});
}

void reportMissingAttribute(Document* doc, Node* node, const char* name) {
  issue(doc, MessageCode::MissingAttribute,
        {.node = node, .attributeName = name, .descriptionSize = kAttributeDescriptionSize});
}

void reportNestingProblem(Document* doc, Node* element, Node* node, MessageCode code) {
  issueTagFamily(doc, element, node, code, false);
}

void reportReplacement(Document* doc, Node* element, Node* node, MessageCode code) {
  issueTagFamily(doc, element, node, code, false);
}

void reportTagWarning(Document* doc, Node* element, Node* node, MessageCode code) {
  issueTagFamily(doc, element, node, code, false);
}

void reportTagError(Document* doc, Node* element, Node* node, MessageCode code) {
  issueTagFamily(doc, element, node, code, true);
}

void reportAccessProblem(Document* doc, Node* node, AccessCode code) {
  if (!doc) return;
  const char* text = messageFormat(int(code));
  // Any finding selects the general accessibility paragraph alone.
  doc->accessAdvice = 1;
  if (text) reportCoded(doc, MessageLevel::Access, int(code), nodePosition(doc, node), "%s", text);
}

}  // namespace quarv
