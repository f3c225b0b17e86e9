#include "lexer/char_refs.h"
#include "lexer/lexer.h"

#include <string>

#include "base/ascii.h"
#include "base/reporter.h"
#include "base/string_helpers.h"
#include "charsets/code_pages.h"
#include "charsets/encoding_names.h"
#include "dictionaries/entity_table.h"
#include "dictionaries/html5_entity_table.h"
#include "lexer/character_classes.h"
#include "lexer/tokenizer_internal.h"
#include "lexer/xml_names.h"

namespace quarv {

using namespace tokenizer;

namespace {

constexpr uint64_t kLargestNumber = 0x7FFFFFFF;

uint32_t numberOf(std::string_view digits, int base) {
  uint64_t number = 0;
  for (char c : digits) {
    int digit;
    if (c >= '0' && c <= '9')
      digit = c - '0';
    else if (base == 16 && isAsciiHexDigit(c))
      digit = (c | 0x20) - 'a' + 10;
    else
      break;
    number = std::min<uint64_t>(number * uint64_t(base) + uint64_t(digit), kLargestNumber);
  }
  return uint32_t(number);
}

// Reports at the "&" without moving the position of the text being read.
struct ReportPosition {
  ReportPosition(Lexer* lexer, uint32_t line, int32_t column)
      : lexer_(lexer), line_(lexer->line), column_(lexer->column) {
    lexer->line = line;
    lexer->column = column;
  }
  ~ReportPosition() {
    lexer_->line = line_;
    lexer_->column = column_;
  }
  Lexer* lexer_;
  uint32_t line_;
  int32_t column_;
};

bool numericReferencesAllowed(const Lexer* lexer) {
  const auto encoding = lexer->settings.inputEncoding;
  return lexer->settings.ncr && encoding != Encoding::Big5 && encoding != Encoding::ShiftJis;
}

// After "&#": an "x" (or "X" outside XML) for hexadecimal, then digits; the
// first character that cannot belong to the number ends the reference.
// Returns whether a ";" ended it.
bool scanNumericReference(Lexer* lexer, InputStream* in) {
  int32_t c = readChar(in);
  bool hex = false;
  if (c == 'x' || (c == 'X' && !isXmlInput(lexer))) {
    hex = true;
    appendLexerByte(lexer, uint8_t(c));
    c = readChar(in);
  }
  while (c >= 0 && c < 128 && (hex ? isAsciiHexDigit(c) : isDigitChar(c))) {
    appendLexerByte(lexer, uint8_t(c));
    c = readChar(in);
  }
  if (c == ';') return true;
  ungetChar(c, in);
  return false;
}

// Text of a numeric reference as scanned: "&#", an optional "x", then digits.
bool hasDigits(std::string_view text) {
  const std::string_view rest = text.substr(2);
  return !rest.empty() && (isDigitChar(static_cast<unsigned char>(rest[0])) || rest.size() > 1);
}

// The five entities every XML document has without declaring them.
bool isPredefinedXmlEntity(std::string_view name) {
  return name == "amp" || name == "lt" || name == "gt" || name == "quot" || name == "apos";
}

// XML text keeps "&amp;" as typed, so that every "&" in it starts a
// reference and the printer can write it unchanged.
void keepAmpersandEscaped(Lexer* lexer, uint32_t ampersand) {
  lexer->tree->text.insert(ampersand + 1, "amp;");
}

// Does a letter, digit or "=" come next? It is left to be read.
bool continuesValueWord(InputStream* in) {
  const int32_t c = readChar(in);
  ungetChar(c, in);
  return isAsciiLetter(c) || (c >= '0' && c <= '9') || c == '=';
}

// The longest name an old entity that browsers read without ";" has.
constexpr std::size_t kLongestLegacyName = 6;

// A browser reads "&notit;" as "¬it;": the longest Latin-1 entity name that
// begins the unknown name is the reference, the rest is text. In a value a
// letter, digit or "=" right after it keeps the whole as typed.
bool decodeLegacyPrefix(Lexer* lexer, const std::string& text, bool semicolon, bool inAttribute,
                        uint32_t line, int32_t column) {
  const std::size_t nameLength = text.size() - 1;
  for (std::size_t length = std::min(nameLength - (nameLength ? 1 : 0), kLongestLegacyName);
       length >= 2; --length) {
    const EntityDef* entity = lookupEntity(std::string_view(text).substr(1, length));
    if (!entity || entity->code >= 256 || entity->code == '\'') continue;
    const char next = text[length + 1];
    if (inAttribute && (isAsciiLetter(next) || (next >= '0' && next <= '9') || next == '='))
      return false;
    {
      const ReportPosition at(lexer, line, column);
      reportEntityProblem(lexer->reporter, MessageCode::MissingSemicolon,
                          text.substr(0, length + 1).c_str());
    }
    const std::string rest = text.substr(length + 1) + (semicolon ? ";" : "");
    const uint32_t start = lexer->tree->textSize() - uint32_t(text.size());
    lexer->tree->text.resize(start);
    appendLexerChar(lexer, entity->code);
    if (entity->code == '&' && !lexer->settings.quoteAmpersand) lexer->tree->text.append("amp;");
    lexer->tree->text.append(rest);
    lexer->versions &= entity->versions | VersionBit::Proprietary;
    return true;
  }
  return false;
}

// The character a found reference stands for, in place of its text: a
// no-break space is a space where white space is kept as typed, and "&"
// keeps its reference unless ampersands are to be quoted anyway.
void appendReferencedChar(Lexer* lexer, uint32_t c, LexerMode mode, bool xml) {
  if (c == 160 && mode == LexerMode::KeepSpace && !xml) c = ' ';
  appendLexerChar(lexer, c);
  if (c == '&' && (xml || !lexer->settings.quoteAmpersand)) lexer->tree->text.append("amp;");
}

// Browsers show the character of every name of the HTML5 list, whatever the
// document type, so one that the entity table lacks is decoded too. The
// printer writes it as the character or a numeric reference, which every
// version defines: the document's version is not narrowed.
bool decodeHtml5Name(Lexer* lexer, const std::string& text, bool semicolon, bool inAttribute,
                     LexerMode mode, uint32_t line, int32_t column) {
  const Html5EntityDef* entity = lookupHtml5Entity(std::string_view(text).substr(1));
  if (!entity || !(semicolon || entity->bare)) return false;
  if (!semicolon) {
    if (inAttribute && continuesValueWord(lexer->input)) return false;
    const ReportPosition at(lexer, line, column);
    reportEntityProblem(lexer->reporter, MessageCode::MissingSemicolon, text.c_str());
  }
  lexer->tree->text.resize(lexer->tree->textSize() - uint32_t(text.size()));
  appendReferencedChar(lexer, entity->first, mode, false);
  if (entity->second) appendReferencedChar(lexer, entity->second, mode, false);
  return true;
}

}  // namespace

namespace {

// What a reference to the entity (null: to no entity) stands for.
EntityRef entityRefOf(const EntityDef* entity, bool isXml) {
  EntityRef ref;
  if (entity) {
    ref.found = true;
    ref.code = entity->code;
    ref.versions = entity->versions;
    return ref;
  }
  ref.versions = isXml ? VersionBit::XmlOnly : VersionBit::Proprietary;
  return ref;
}

// Whether the NUL-terminated name is exactly `name`, which holds no NUL;
// reads nothing beyond the terminator.
bool spells(const char* spelt, std::string_view name) {
  for (std::size_t i = 0; i < name.size(); ++i)
    if (spelt[i] != name[i]) return false;
  return spelt[name.size()] == '\0';
}

// lookupEntity, answered from the entities the lexer found last where it
// can: a page names a few entities again and again.
const EntityDef* findEntity(Lexer* lexer, std::string_view name) {
  if (name.empty()) return nullptr;
  const EntityDef*& cell = lexer->recentEntities[nameEndsHash(name) % lexer->recentEntities.size()];
  if (cell && spells(cell->name, name)) return cell;
  const EntityDef* entity = lookupEntity(name);
  if (entity) cell = entity;
  return entity;
}

}  // namespace

EntityRef lookupEntityRef(std::string_view text, bool isXml) {
  if (text.starts_with("&#")) {
    EntityRef ref;
    const std::string_view rest = text.substr(2);
    const bool hex = !rest.empty() && (rest[0] == 'x' || (!isXml && rest[0] == 'X'));
    ref.found = true;
    ref.code = hex ? numberOf(rest.substr(1), 16) : numberOf(rest, 10);
    ref.versions = VersionBit::AllHtmlVersions;
    return ref;
  }
  return entityRefOf(lookupEntity(text.substr(text.empty() ? 0 : 1)), isXml);
}

void parseCharRef(Lexer* lexer, LexerMode mode, bool inAttribute) {
  InputStream* in = lexer->input;
  const uint32_t start = lexer->tree->textSize() - 1;  // the "&"
  const uint32_t line = in->line;
  const int32_t column = int32_t(in->column) - 1;

  bool semicolon = false;
  for (bool first = true;; first = false) {
    const int32_t c = readChar(in);
    if (c == ';') {
      semicolon = true;
      break;
    }
    if (first && c == '#') {
      if (!numericReferencesAllowed(lexer)) {
        ungetChar(c, in);
        if (isXmlInput(lexer)) keepAmpersandEscaped(lexer, start);
        return;
      }
      appendLexerByte(lexer, '#');
      semicolon = scanNumericReference(lexer, in);
      break;
    }
    if (!isNameChar(c)) {
      ungetChar(c, in);
      break;
    }
    appendLexerByte(lexer, uint8_t(c));
  }

  const std::string text = lexer->tree->text.substr(start);
  const bool xml = isXmlInput(lexer);
  // An XML reference to any other entity is declared by the document's DTD
  // or internal subset: it stays a reference, whatever its name means in HTML.
  if (xml && semicolon && !text.starts_with("&#") && isValidXmlName(text.c_str() + 1) &&
      !isPredefinedXmlEntity(std::string_view(text).substr(1))) {
    appendLexerByte(lexer, ';');
    return;
  }
  if (text == "&apos" && !lexer->isHtml5) {
    const bool xhtmlOutput = getOptionBool(lexer->options, OptionId::OutputXml) ||
                             getOptionBool(lexer->options, OptionId::OutputXhtml) || lexer->isXhtml;
    if (!xhtmlOutput) {
      const ReportPosition at(lexer, line, column);
      reportEntityProblem(lexer->reporter, MessageCode::AposUndefined, nullptr);
    }
  }

  const bool numeric = text.starts_with("&#");
  EntityRef ref = numeric ? lookupEntityRef(text, xml)
                          : entityRefOf(findEntity(lexer, std::string_view(text).substr(1)), xml);
  // Browsers take a number without ";" whatever its value; a name only when
  // it is one of the old Latin-1 ones.
  if (ref.found && ref.code >= 256 && !semicolon && !numeric) ref.found = false;
  if (ref.found && !semicolon && !numeric && inAttribute && continuesValueWord(in))
    ref.found = false;  // "?a=1&copy=2" is a query, not a copyright sign
  if (!ref.found && !numeric && !xml &&
      (decodeHtml5Name(lexer, text, semicolon, inAttribute, mode, line, column) ||
       decodeLegacyPrefix(lexer, text, semicolon, inAttribute, line, column)))
    return;
  // "&#" or "&#x" without digits is no reference: it stays as typed.
  if (text.starts_with("&#") && !hasDigits(text)) ref.found = false;

  // A surrogate code point is no character and cannot be written in any
  // encoding: it becomes U+FFFD, reported like the other bad references.
  if (ref.found && text.starts_with("&#") && ref.code >= 0xD800 && ref.code <= 0xDFFF) {
    const ReportPosition at(lexer, line, column);
    reportEncodingProblem(lexer->reporter, MessageCode::InvalidNumericReference, ref.code, false);
    lexer->tree->text.resize(start);
    appendLexerChar(lexer, 0xFFFD);
    return;
  }
  if (ref.found && (ref.code < 128 || ref.code >= 160)) {
    if ((ref.code < 256 || numeric) && !semicolon) {
      const ReportPosition at(lexer, line, column);
      reportEntityProblem(lexer->reporter, MessageCode::MissingSemicolon, text.c_str());
    }
    lexer->tree->text.resize(start);
    // A reference that names no character must not put a NUL into the text.
    appendReferencedChar(lexer, ref.code == 0 ? 0xFFFD : ref.code, mode, xml);
    lexer->versions &= ref.versions | VersionBit::Proprietary;
    return;
  }
  if (!ref.found) {
    const ReportPosition at(lexer, line, column);
    if (semicolon) appendLexerByte(lexer, ';');
    if (xml) keepAmpersandEscaped(lexer, start);
    if (text == "&")
      reportEntityProblem(lexer->reporter, MessageCode::UnescapedAmpersand, nullptr);
    else
      reportEntityProblem(lexer->reporter, MessageCode::UnknownEntity, text.c_str());
    return;
  }

  // 128 to 159: not characters of HTML; taken as the Windows-1252 bytes meant.
  // The five codes that page lacks stay the control characters they number,
  // as browsers show them, instead of vanishing from the text.
  const uint32_t mapped = decodeWin1252(ref.code);
  {
    const ReportPosition at(lexer, line, column);
    if (!semicolon)
      reportEntityProblem(lexer->reporter, MessageCode::MissingSemicolonNumeric, text.c_str());
    reportEncodingProblem(lexer->reporter, MessageCode::InvalidNumericReference, ref.code, false);
  }
  lexer->tree->text.resize(start);
  appendLexerChar(lexer, mapped ? mapped : ref.code);
}

}  // namespace quarv
