// Markup other than tags: comments with their hyphen repairs, DOCTYPE
// declarations, processing instructions, the XML declaration, and CDATA,
// marked, ASP, JSTE and PHP sections.
#include <string_view>

#include "base/reporter.h"
#include "base/string_helpers.h"
#include "dictionaries/attribute_dictionary.h"
#include "lexer/attribute_scanner.h"
#include "lexer/character_classes.h"
#include "lexer/doctype.h"
#include "lexer/lexer.h"
#include "lexer/node_ops.h"
#include "lexer/tokenizer_internal.h"
#include "lexer/xml_names.h"

namespace quarv::tokenizer {
namespace {

constexpr uint32_t kCommentPositionSetBack = 3;
constexpr uint32_t kBangClosePositionSetBack = 4;

// Consumes the next character when it is the one expected.
bool nextCharIs(InputStream* in, int32_t expected) {
  const int32_t c = readChar(in);
  if (c == expected) return true;
  ungetChar(c, in);
  return false;
}

std::string_view tokenText(const Lexer* lexer) {
  return std::string_view(lexer->tree->text).substr(lexer->textStart);
}

// Ends a construct whose closing delimiter has just been read: the text runs
// up to the delimiter, which leaves the buffer.
Node* closeSection(Lexer* lexer, NodeKind kind, uint32_t delimiterBytes) {
  removeBytes(lexer, delimiterBytes);
  lexer->textEnd = lexer->tree->textSize();
  lexer->state = LexerState::InText;
  lexer->wasWhite = false;
  return newTokenNode(lexer, kind);
}

// Does the text end with the two characters first, ">"?
bool endsWithPair(const Lexer* lexer, char first) {
  const uint32_t size = lexer->tree->textSize();
  return size >= lexer->textStart + 2 && lexer->tree->text[size - 1] == '>' &&
         lexer->tree->text[size - 2] == first;
}

}  // namespace

// The end tag of an element whose content browsers read as text ends a
// comment inside it, as it ends the text there: the comment stops before it,
// reported as malformed, and the end tag is read next.
Node* endCommentBeforeEndTag(Lexer* lexer, uint32_t tagBytes) {
  InputStream* in = lexer->input;
  std::string& text = lexer->tree->text;
  const std::size_t tagStart = text.size() - 1 - tagBytes;
  // Giving a character back steps the column back once only: the end tag's
  // column is set here, so that the tag is placed where it was written.
  const bool newline = text.back() == '\n';
  uint32_t column = in->column - 1;
  ungetChar(static_cast<unsigned char>(text.back()), in);
  if (newline) column = in->column;
  for (std::size_t at = text.size() - 1; at-- > tagStart;)
    ungetChar(static_cast<unsigned char>(text[at]), in);
  in->column = column > tagBytes ? column - tagBytes : 1;
  // The end tag reader gives the name's first letter back once more, which
  // sets the column to this one: the letter's.
  in->lastColumn = in->column + 2;
  text.resize(tagStart);
  return endCommentAtEndOfInput(lexer);
}

Node* readComment(Lexer* lexer, int32_t c, bool* atEnd) {
  InputStream* in = lexer->input;
  if (const uint32_t tagBytes = browserTextEndTagBefore(lexer, c))
    return endCommentBeforeEndTag(lexer, tagBytes);
  // "<!-->" and "<!--->" are empty comments to a browser.
  const bool atStart = lexer->tree->textSize() == lexer->textStart + 1;
  if (atStart && c == '>') return closeSection(lexer, NodeKind::Comment, 1);
  if (c != '-') return nullptr;
  const int32_t d = readChar(in);
  if (d == -1) {
    *atEnd = true;
    return nullptr;
  }
  appendLexerChar(lexer, uint32_t(d));
  if (atStart && d == '>') return closeSection(lexer, NodeKind::Comment, 2);
  if (d != '-') return nullptr;

  // "--" read: it closes the comment only when ">" follows.
  for (;;) {
    const int32_t e = readChar(in);
    if (e == -1) {
      *atEnd = true;
      return nullptr;
    }
    // Browsers also end a comment at "--!>"; it is reported as malformed.
    const bool bangClose = e == '!' && nextCharIs(in, '>');
    if (bangClose && lexer->badCommentHyphens++ == 0) {
      lexer->line = in->line;
      lexer->column = int32_t(in->column) - int32_t(kBangClosePositionSetBack);
    }
    if (e == '>' || bangClose) {
      if (lexer->badCommentHyphens)
        reportTagWarning(lexer->reporter, nullptr, nullptr, MessageCode::AdjacentHyphensInComment);
      lexer->badCommentHyphens = 0;
      Node* token = closeSection(lexer, NodeKind::Comment, 2);
      const int32_t f = readChar(in);
      if (f == '\n')
        token->lineBreak = true;
      else
        ungetChar(f, in);
      return token;
    }
    if (lexer->badCommentHyphens++ == 0) {
      lexer->line = in->line;
      lexer->column = int32_t(in->column) - int32_t(kCommentPositionSetBack);
    }
    if (lexer->settings.fixBadComments) lexer->tree->text[lexer->tree->text.size() - 2] = '=';
    if (e == '-') {
      appendLexerByte(lexer, '-');
      continue;
    }
    lexer->tree->text.back() = '=';
    appendLexerChar(lexer, uint32_t(e));
    return nullptr;
  }
}

Node* endCommentAtEndOfInput(Lexer* lexer) {
  reportTagWarning(lexer->reporter, nullptr, nullptr, MessageCode::AdjacentHyphensInComment);
  lexer->badCommentHyphens = 0;
  // Hyphens at the end began the closing "-->"; kept, they would be read
  // back as more of the text, and a comment may not end with one.
  while (lexer->tree->textSize() > lexer->textStart && lexer->tree->text.back() == '-')
    lexer->tree->text.pop_back();
  lexer->textEnd = lexer->tree->textSize();
  lexer->state = LexerState::InText;
  return newTokenNode(lexer, NodeKind::Comment);
}

Node* readProcessingInstruction(Lexer* lexer, int32_t c, bool* atEnd) {
  InputStream* in = lexer->input;
  const std::string_view text = tokenText(lexer);
  if (text == "php") {
    lexer->state = LexerState::InPhp;
    return nullptr;
  }
  if (text.size() == 4 && text.starts_with("xml") && isWhite(text[3])) {
    lexer->state = LexerState::InXmlDecl;
    lexer->xmlDeclAttributes = nullptr;
    return nullptr;
  }
  if (lexer->settings.assumeXmlProcins || lexer->isXhtml) {
    if (c != '?') return nullptr;
    const int32_t d = readChar(in);
    if (d == -1) {
      reportTagWarning(lexer->reporter, nullptr, nullptr, MessageCode::UnexpectedEndOfFile);
      *atEnd = true;
      return nullptr;
    }
    if (d != '>') {
      ungetChar(d, in);
      return nullptr;
    }
    appendLexerByte(lexer, '>');
  } else if (c != '>') {
    return nullptr;
  }

  removeBytes(lexer, 1);  // the ">"
  bool closed = false;
  if (lexer->tree->textSize() > lexer->textStart && lexer->tree->text.back() == '?') {
    removeBytes(lexer, 1);
    closed = true;
  }
  const std::string_view all = tokenText(lexer);
  std::size_t targetLength = 0;
  while (targetLength < all.size() && !isWhite(static_cast<unsigned char>(all[targetLength])))
    ++targetLength;
  const std::string target(all.substr(0, targetLength));
  lexer->textStart += uint32_t(targetLength);
  lexer->textEnd = lexer->tree->textSize();
  lexer->state = LexerState::InText;
  lexer->wasWhite = false;
  Node* token = newTokenNode(lexer, NodeKind::ProcessingInstruction);
  token->closed = closed;
  if (!target.empty()) token->elementName = copyDocumentString(lexer, target.c_str());
  return token;
}

Node* readXmlDeclaration(Lexer* lexer, int32_t c) {
  InputStream* in = lexer->input;
  if (isWhite(c)) return nullptr;
  bool ended = false;
  if (c != '?') {
    ungetChar(c, in);
    removeBytes(lexer, storedLength(c));
    bool isEmpty = false;
    Node* asp = nullptr;
    Node* php = nullptr;
    char* name = parseAttributeName(lexer, &isEmpty, &asp, &php);
    if (asp) freeNode(lexer, asp);
    if (php) freeNode(lexer, php);
    if (name) {
      int32_t delimiter = '"';
      char* value = parseAttributeValue(lexer, name, lookupAttribute(lexer->attributes, name), true,
                                        &isEmpty, &delimiter);
      NodeAttribute* attribute = makeAttribute(lexer, name, value, delimiter);
      NodeAttribute** tail = &lexer->xmlDeclAttributes;
      while (*tail) tail = &(*tail)->next;
      *tail = attribute;
    } else {
      ended = true;
    }
  }
  if (!ended) {
    const int32_t d = readChar(in);
    if (d != '>') {
      ungetChar(d, in);
      return nullptr;
    }
  }
  lexer->textStart = lexer->textEnd = lexer->tree->textSize();
  lexer->state = LexerState::InText;
  lexer->wasWhite = false;
  Node* token = newTokenNode(lexer, NodeKind::XmlDeclaration);
  token->attributes = lexer->xmlDeclAttributes;
  lexer->xmlDeclAttributes = nullptr;
  return token;
}

Node* readSection(Lexer* lexer, int32_t c, bool* atEnd) {
  InputStream* in = lexer->input;
  switch (lexer->state) {
    case LexerState::InSection:
      if (c == '[' && tokenText(lexer) == "CDATA[") {
        lexer->tree->text.resize(lexer->textStart);
        lexer->state = LexerState::InCData;
      } else if (c == ']') {
        const int32_t d = readChar(in);
        if (d == '>') return closeSection(lexer, NodeKind::MarkedSection, 1);
        if (d == -1) *atEnd = true;
        ungetChar(d, in);
      }
      return nullptr;
    case LexerState::InCData: {
      const std::string_view text = tokenText(lexer);
      if (c == '>' && text.ends_with("]]>")) return closeSection(lexer, NodeKind::CDataSection, 3);
      return nullptr;
    }
    case LexerState::InAsp:
      return endsWithPair(lexer, '%') ? closeSection(lexer, NodeKind::AspSection, 2) : nullptr;
    case LexerState::InJste:
      return endsWithPair(lexer, '#') ? closeSection(lexer, NodeKind::JsteSection, 2) : nullptr;
    case LexerState::InPhp:
      return endsWithPair(lexer, '?') ? closeSection(lexer, NodeKind::PhpSection, 2) : nullptr;
    default:
      return nullptr;
  }
}

}  // namespace quarv::tokenizer
