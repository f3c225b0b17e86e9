/*
 * Holds, as constant data, how each listed problem is reported: its level, where it is placed,
 * which values fill its text and what advice it leaves for the end of the run.
 * MessageReporter::report looks up the row with findMessageRule, then argumentText, positionOf and
 * levelOf turn its entries into the actual values for the problem at hand. The argument kinds
 * stand in the order of the conversions in the message's text, so the two must be changed
 * together. Nothing here changes at run time, and reporters share the table without affecting one
 * another.
 */
#include "reporting/message_rules.h"

#include "base/advice_bits.h"
#include "reporting/report.h"

namespace quarv {
namespace {

using A = MessageArgument;
using C = MessageCode;
using L = MessageLevel;
using P = MessagePosition;

// In code order. Columns: code, level, position, arguments, encodingAdvice bits,
// accessAdvice bits, Error once formAdvice is set.
// clang-format off
constexpr MessageRule kMessageRules[] = {
    {C::MissingSemicolon, L::Warning, P::Lexer, {A::Entity}, 0, 0, false},
    {C::MissingSemicolonNumeric, L::Warning, P::Lexer, {A::Entity}, 0, 0, false},
    {C::UnknownEntity, L::Warning, P::Lexer, {A::Entity}, 0, 0, false},
    {C::UnescapedAmpersand, L::Warning, P::Lexer, {}, 0, 0, false},
    {C::AposUndefined, L::Warning, P::Lexer, {}, 0, 0, false},
    {C::MissingEndTag, L::Warning, P::ElementElseNode, {A::ElementName}, 0, 0, false},
    {C::MissingEndTagBefore, L::Warning, P::ElementElseNode, {A::ElementName, A::NodeDescription}, 0, 0, false},
    {C::DiscardingUnexpected, L::Warning, P::Node, {A::NodeDescription}, 0, 0, true},
    {C::NestedEmphasis, L::Warning, P::ElementElseNode, {A::NodeDescription}, 0, 0, false},
    {C::NonMatchingEndTag, L::Warning, P::ElementElseNode, {A::NodeName, A::NodeName}, 0, 0, false},
    {C::TagNotAllowedIn, L::Warning, P::ElementElseNode, {A::NodeDescription, A::ElementName}, 0, 0, false},
    {C::MissingStartTag, L::Warning, P::Node, {A::NodeName}, 0, 0, false},
    {C::UnexpectedEndTag, L::Warning, P::Node, {A::NodeName}, 0, 0, false},
    {C::UsingBr, L::Warning, P::Node, {A::NodeDescription}, 0, 0, false},
    {C::InsertingTag, L::Warning, P::Node, {A::NodeName}, 0, 0, false},
    {C::SuspectedMissingQuote, L::Error, P::ElementElseNode, {}, 0, 0, false},
    {C::MissingTitleElement, L::Warning, P::ElementElseNode, {}, 0, 0, false},
    {C::DuplicateFrameset, L::Error, P::ElementElseNode, {}, 0, 0, false},
    {C::CantBeNested, L::Warning, P::Node, {A::NodeDescription}, 0, 0, false},
    {C::ObsoleteElement, L::Warning, P::ElementElseNode, {A::ElementDescription, A::NodeDescription}, 0, 0, false},
    {C::ProprietaryElement, L::Warning, P::Node, {A::NodeDescription}, 0, 0, false},
    {C::UnknownElement, L::Error, P::Node, {A::NodeDescription}, 0, 0, false},
    {C::TrimEmptyElement, L::Warning, P::Element, {A::ElementDescription}, 0, 0, false},
    {C::CoerceToEndTag, L::Warning, P::ElementElseNode, {A::NodeName, A::NodeName}, 0, 0, false},
    {C::IllegalNesting, L::Warning, P::Element, {A::ElementDescription}, 0, 0, false},
    {C::NoframesContent, L::Warning, P::Node, {A::NodeDescription}, 0, 0, false},
    {C::ContentAfterBody, L::Warning, P::ElementElseNode, {}, 0, 0, false},
    {C::InconsistentVersion, L::Warning, P::ElementElseNode, {}, 0, 0, false},
    {C::AdjacentHyphensInComment, L::Warning, P::ElementElseNode, {}, 0, 0, false},
    {C::MalformedComment, L::Warning, P::ElementElseNode, {}, 0, 0, false},
    {C::XmlCommentHyphens, L::Warning, P::ElementElseNode, {}, 0, 0, false},
    {C::SlashLetterInRawContent, L::Warning, P::ElementElseNode, {}, 0, 0, false},
    {C::InconsistentNamespace, L::Warning, P::ElementElseNode, {}, 0, 0, false},
    {C::DoctypeAfterTags, L::Warning, P::ElementElseNode, {}, 0, 0, false},
    {C::MalformedDoctype, L::Warning, P::ElementElseNode, {}, 0, 0, false},
    {C::UnexpectedEndOfFile, L::Warning, P::Element, {A::ElementDescription}, 0, 0, false},
    {C::DtdNotUpperCase, L::Warning, P::ElementElseNode, {}, 0, 0, false},
    {C::TooManyElements, L::Warning, P::Node, {A::NodeName}, 0, 0, false},
    {C::UnescapedElement, L::Warning, P::Node, {A::NodeDescription}, 0, 0, false},
    {C::NestedQuotation, L::Warning, P::ElementElseNode, {}, 0, 0, false},
    {C::ElementNotEmpty, L::Warning, P::Element, {A::ElementDescription}, 0, 0, false},
    {C::EncodingIoConflict, L::Warning, P::Node, {}, 0, 0, false},
    {C::MissingDoctype, L::Warning, P::Node, {}, 0, 0, false},
    {C::SpacePrecedingXmlDeclaration, L::Warning, P::Node, {}, 0, 0, false},
    {C::TooManyElementsIn, L::Warning, P::Node, {A::NodeName, A::ElementName}, 0, 0, false},
    {C::UnexpectedEndTagIn, L::Warning, P::Node, {A::NodeName, A::ElementName}, 0, 0, false},
    {C::UnknownAttribute, L::Warning, P::Node, {A::NodeDescription, A::AttributeName}, 0, 0, false},
    {C::InsertingAttribute, L::Warning, P::Node, {A::NodeDescription, A::AttributeName}, 0, 0, false},
    {C::MissingAttributeValue, L::Warning, P::Node, {A::NodeDescription, A::AttributeName}, 0, 0, false},
    {C::BadAttributeValue, L::Warning, P::Node, {A::NodeDescription, A::AttributeName, A::AttributeValue}, 0, 0, false},
    {C::UnexpectedGt, L::Warning, P::Node, {A::NodeDescription}, 0, 0, false},
    {C::ProprietaryAttribute, L::Warning, P::Node, {A::NodeDescription, A::AttributeName}, 0, 0, false},
    {C::ProprietaryAttributeValue, L::Warning, P::Node, {A::NodeDescription, A::AttributeValue}, 0, 0, false},
    {C::RepeatedAttribute, L::Warning, P::Node, {A::NodeDescription, A::AttributeValue, A::AttributeName}, 0, 0, false},
    {C::MissingImageMap, L::Warning, P::Node, {A::NodeDescription}, 0, AccessAdviceBit::ServerSideImageMap, false},
    {C::XmlAttributeValue, L::Warning, P::Node, {A::NodeDescription, A::AttributeName}, 0, 0, false},
    {C::UnexpectedQuoteMark, L::Warning, P::Node, {A::NodeDescription}, 0, 0, false},
    {C::MissingQuoteMark, L::Warning, P::Node, {A::NodeDescription}, 0, 0, false},
    {C::IdNameMismatch, L::Warning, P::Node, {A::NodeDescription}, 0, 0, false},
    {C::BackslashInUri, L::Warning, P::Node, {A::NodeDescription}, 0, 0, false},
    {C::FixedBackslash, L::Warning, P::Node, {A::NodeDescription}, 0, 0, false},
    {C::IllegalUriReference, L::Warning, P::Node, {A::NodeDescription}, 0, 0, false},
    {C::EscapedIllegalUri, L::Warning, P::Node, {A::NodeDescription}, 0, 0, false},
    {C::NewlineInUri, L::Warning, P::Node, {A::NodeDescription}, 0, 0, false},
    {C::AnchorNotUnique, L::Warning, P::Node, {A::NodeDescription, A::AttributeValue}, 0, 0, false},
    {C::JoiningAttribute, L::Warning, P::Node, {A::NodeDescription, A::AttributeName}, 0, 0, false},
    {C::UnexpectedEqualsSign, L::Warning, P::Node, {A::NodeDescription}, 0, 0, false},
    {C::AttributeValueNotLowerCase, L::Warning, P::Node, {A::NodeDescription, A::AttributeValue}, 0, 0, false},
    {C::XmlIdSyntax, L::Warning, P::Node, {A::NodeDescription, A::AttributeValue}, 0, 0, false},
    {C::InvalidAttributeName, L::Warning, P::Node, {A::NodeDescription, A::AttributeName, A::AttributeValue}, 0, 0, false},
    {C::BadAttributeValueReplaced, L::Warning, P::Node, {A::NodeDescription, A::AttributeName, A::AttributeValue}, 0, 0, false},
    {C::CannotCopyNameToId, L::Warning, P::Node, {A::NodeDescription}, 0, 0, false},
    {C::UnexpectedEndOfFileInAttributes, L::Warning, P::Input, {A::NodeDescription}, 0, 0, false},
    {C::VendorSpecificChars, L::Warning, P::Lexer, {A::Action, A::CharacterDecimal}, EncodingAdviceBit::VendorCharacterDiscarded, 0, false},
    {C::InvalidSgmlChars, L::Warning, P::Lexer, {A::Action, A::CharacterDecimal}, EncodingAdviceBit::Character128To159, 0, false},
    {C::InvalidUtf8, L::Warning, P::Lexer, {A::Action, A::CharacterHex}, EncodingAdviceBit::InvalidUtf8, 0, false},
    {C::InvalidUtf16, L::Warning, P::Lexer, {A::Action, A::CharacterHex}, EncodingAdviceBit::InvalidUtf16, 0, false},
    {C::EncodingMismatch, L::Warning, P::Lexer, {A::SpecifiedEncoding, A::DetectedEncoding}, EncodingAdviceBit::InputEncodingMismatch, 0, false},
    {C::InvalidNumericReference, L::Warning, P::Lexer, {A::Action, A::CharacterDecimal}, EncodingAdviceBit::InvalidNumericReference, 0, false},
    {C::ReplacingElement, L::Warning, P::ElementElseNode, {A::ElementDescription, A::NodeDescription}, 0, 0, false},
    {C::ReplacingUnexpectedElement, L::Warning, P::ElementElseNode, {A::ElementDescription, A::NodeDescription}, 0, 0, false},
    {C::CoerceToEndTagNesting, L::Warning, P::ElementElseNode, {A::NodeName, A::NodeName}, 0, 0, false},
    {C::MissingAttribute, L::Warning, P::Node, {A::NodeDescription, A::AttributeName}, 0, 0, false},
    {C::ObsoleteInHtml5, L::Warning, P::Node, {A::NodeDescription}, 0, 0, false},
    {C::ObsoleteAttributeInHtml5, L::Warning, P::Node, {A::NodeDescription, A::AttributeName}, 0, 0, false},
    {C::UndeclaredAttributePrefix, L::Warning, P::Node, {A::NodeDescription, A::AttributeName}, 0, 0, false},
};
// clang-format on

}  // namespace

// Returns a pointer into the static table, so it stays valid for the whole program and must not be
// freed. As an example, take InvalidUtf8 with a discarded character 0xFFFF: the row yields
// "discarding" and "U+FFFF", a Warning at the lexer's position, and the InvalidUtf8 bit, which
// later makes encodingAdvice write its UTF-8 paragraph. Argument order differs between rows and
// has to be kept: BadAttributeValue gives the attribute's name before its value, RepeatedAttribute
// the value before the name.
const MessageRule* findMessageRule(MessageCode code) {
  // Compares the codes themselves and does not use them as indexes, so gaps in the numbering do no
  // harm and a row can be inserted without disturbing the others. The code order of the rows is
  // for the reader; the search does not rely on it. The first match wins, so a second row for the
  // same code would have no effect. The scan runs once per reported problem over a table of under
  // a hundred rows, and a row near the end costs a pass over those before it.
  for (const MessageRule& rule : kMessageRules)
    if (rule.code == code) return &rule;
  // Null means the code has no row, and report then returns before it touches the advice fields or
  // writes anything. A new message code therefore needs a row here as well as a text in the
  // catalogue, or its problems vanish silently. Messages sent straight to reportCoded, such as
  // those of reportDocType, and the findings of reportAccess do not pass through this lookup and
  // need no row. Advice on layout and forms has no column either: it reaches the reporter through
  // addLayoutAdvice and addFormAdvice.
  return nullptr;
}

}  // namespace quarv
