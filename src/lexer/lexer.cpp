/*
 * Encodes characters beyond ASCII into the tree's text, copies options into the lexer's plain
 * settings struct, and switches HTML5 mode in the lexer and its dictionaries together.
 */
#include "lexer/lexer.h"

#include "charsets/utf8.h"
#include "config/option_store.h"
#include "dictionaries/attribute_dictionary.h"
#include "dictionaries/tag_dictionary.h"

namespace quarv {

// The length comes from the end pointer that putUtf8 returns, not from a terminator: U+00E9 gives
// the bytes C3 A9, so two are appended.
void appendLexerMultibyte(Lexer* lexer, uint32_t c) {
  char bytes[8];
  const char* end = putUtf8(bytes, c);
  lexer->tree->text.append(bytes, std::size_t(end - bytes));
}

// Takes a snapshot: an option changed later does not reach the settings until this runs again.
void loadLexerSettings(Lexer* lexer) {
  const OptionStore* options = lexer->options;
  LexerSettings& s = lexer->settings;
  s.inputXml = getOptionBool(options, OptionId::InputXml);
  s.outputHtml = getOptionBool(options, OptionId::OutputHtml);
  s.lowerLiterals = getOptionBool(options, OptionId::LowerLiterals);
  s.joinClasses = getOptionBool(options, OptionId::JoinClasses);
  s.joinStyles = getOptionBool(options, OptionId::JoinStyles);
  s.repeatedAttributes = getOptionInt(options, OptionId::RepeatedAttributes);
  s.clean = getOptionBool(options, OptionId::Clean);
  s.literalAttributes = getOptionBool(options, OptionId::LiteralAttributes);
  s.fixBadComments = getOptionBool(options, OptionId::FixBadComments);
  s.assumeXmlProcins = getOptionBool(options, OptionId::AssumeXmlProcins);
  s.replaceColor = getOptionBool(options, OptionId::ReplaceColor);
  s.accessibilityCheck = getOptionInt(options, OptionId::AccessibilityCheck);
  s.fixBackslash = getOptionBool(options, OptionId::FixBackslash);
  s.fixUri = getOptionBool(options, OptionId::FixUri);
  s.ncr = getOptionBool(options, OptionId::Ncr);
  s.quoteAmpersand = getOptionBool(options, OptionId::QuoteAmpersand);
  s.dropProprietaryAttributes = getOptionBool(options, OptionId::DropProprietaryAttributes);
  s.inputEncoding = getOptionEncoding(options, OptionId::InputEncoding);
}

// Keeps the three flags equal. A null dictionary is skipped, so one attached afterwards needs
// another call.
void setHtml5Mode(Lexer* lexer, bool on) {
  lexer->isHtml5 = on;
  if (lexer->tags) lexer->tags->html5 = on;
  if (lexer->attributes) lexer->attributes->html5 = on;
}

}  // namespace quarv
