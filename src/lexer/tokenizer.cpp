// The character loop of the tokenizer: text, the character after "<", and
// start and end tags. Comments, declarations, instructions and sections are
// read in tokenizer_markup.cpp, script and style content in raw_content.cpp.
#include "lexer/tokenizer.h"
#include "base/advice_bits.h"

#include "charsets/input_stream.h"
#include "dictionaries/attribute_dictionary.h"
#include "dictionaries/html5_tag_table.h"
#include "dictionaries/tag_dictionary.h"
#include "document/document.h"
#include "lexer/attribute_scanner.h"
#include "lexer/char_refs.h"
#include "lexer/character_classes.h"
#include "lexer/foreign_names.h"
#include "lexer/node_ops.h"
#include "lexer/tokenizer_internal.h"
#include "lexer/xml_names.h"
#include "parser/inline_stack.h"
#include "reporting/messages.h"

namespace quarv {

using namespace tokenizer;

namespace {

// Columns between a tag's "<" and the character the loop gives back: the
// position the tag's token records is the "<".
constexpr uint32_t kEndTagSetBack = 2;

bool collapses(LexerMode mode) {
  return mode == LexerMode::SkipSpace || mode == LexerMode::CollapseSpace;
}

Node* finish(Lexer* lexer, Node* token) {
  lexer->token = token;
  return token;
}

// When markup begins: its opening characters leave the buffer and text read
// before it, if any, becomes a token of its own; the markup is read next.
Node* pendingText(Lexer* lexer, uint32_t delimiterBytes) {
  removeBytes(lexer, delimiterBytes);
  lexer->textEnd = lexer->bufferSize();
  if (lexer->textStart < lexer->textEnd) return newTokenTextNode(lexer);
  lexer->textStart = lexer->bufferSize();
  return nullptr;
}

void handleText(Document* doc, int32_t c, LexerMode& mode) {
  Lexer* lexer = lexerOf(doc);
  const bool white = isWhite(c);
  if (white && mode == LexerMode::SkipSpace && lexer->bufferSize() - 1 == lexer->textStart) {
    removeBytes(lexer, 1);
    lexer->wasWhite = false;
    moveTokenPosition(doc);
  } else if (c == '<') {
    lexer->state = LexerState::TagOpen;
  } else if (!white) {
    if (c == '&' && mode != LexerMode::TextOnly) parseCharRef(doc, mode);
    if (mode == LexerMode::SkipSpace) mode = LexerMode::CollapseSpace;
    lexer->wasWhite = false;
  } else if (!lexer->wasWhite) {
    lexer->wasWhite = true;
    if (collapses(mode) && c != ' ') lexer->buffer.back() = ' ';
  } else if (collapses(mode)) {
    removeBytes(lexer, 1);
    moveTokenPosition(doc);
  }
}

// Takes a run of text that handleText would only append: characters other
// than "<", "&" and white space, and single spaces. Everything else is left
// to the character loop.
void readPlainText(Lexer* lexer, InputStream* in) {
  readAsciiRun(in, [lexer](char c) {
    if (c == '<' || c == '&') return false;
    if (c == ' ') {
      if (lexer->wasWhite) return false;
      lexer->wasWhite = true;
    } else {
      lexer->wasWhite = false;
    }
    lexer->buffer.push_back(c);
    return true;
  });
}

// Skips input up to and including the next ">".
void discardThroughGreaterThan(InputStream* in, int32_t c) {
  while (c != '>' && c != -1) c = readChar(in);
}

struct TagOpenResult {
  Node* token = nullptr;
  bool atEnd = false;
};

TagOpenResult handleTagOpen(Document* doc, int32_t c, LexerMode mode, LexerMode requested) {
  Lexer* lexer = lexerOf(doc);
  InputStream* in = inputOf(doc);
  if (c == '/') {
    const int32_t d = readChar(in);
    if (d == -1) return {nullptr, true};
    appendLexerChar(lexer, uint32_t(d));
    if (!isLetterChar(d)) {
      lexer->wasWhite = false;
      lexer->state = LexerState::InText;
      return {};
    }
    removeBytes(lexer, 3);
    ungetChar(d, in);
    in->column -= kEndTagSetBack;
    lexer->state = LexerState::InEndTag;
    if (requested == LexerMode::SkipSpace && lexer->bufferSize() > lexer->textStart &&
        lexer->buffer.back() == ' ')
      removeBytes(lexer, 1);
    return {pendingText(lexer, 0)};
  }
  if (mode == LexerMode::TextOnly) {
    lexer->wasWhite = false;
    lexer->state = LexerState::InText;
    return {};
  }
  switch (c) {
    case '!': {
      const int32_t d = readChar(in);
      if (d == '-') {
        const int32_t e = readChar(in);
        if (e == '-') {
          lexer->state = LexerState::InComment;
          return {pendingText(lexer, 2)};
        }
        reportTagWarning(doc, nullptr, nullptr, MessageCode::AdjacentHyphensInComment);
        discardThroughGreaterThan(in, e);
      } else if (d == 'D' || d == 'd') {
        lexer->state = LexerState::InDocType;
        int32_t e = readChar(in);
        while (e != -1 && e != '>' && !isWhite(e)) e = readChar(in);
        while (isWhite(e)) e = readChar(in);
        ungetChar(e, in);
        return {pendingText(lexer, 2)};
      } else if (d == '[') {
        lexer->state = LexerState::InSection;
        return {pendingText(lexer, 2)};
      } else {
        discardThroughGreaterThan(in, d);
      }
      removeBytes(lexer, 2);
      lexer->state = LexerState::InText;
      return {};
    }
    case '?':
      lexer->state = LexerState::InProcInstr;
      return {pendingText(lexer, 2)};
    case '%':
      lexer->state = LexerState::InAsp;
      return {pendingText(lexer, 2)};
    case '#':
      lexer->state = LexerState::InJste;
      return {pendingText(lexer, 2)};
    case '&':
      ungetChar(c, in);
      removeBytes(lexer, 1);
      lexer->wasWhite = false;
      lexer->state = LexerState::InText;
      return {};
    default:
      break;
  }
  if (isLetterChar(c)) {
    ungetChar(c, in);
    ungetChar('<', in);
    in->column -= 1;  // the tag's token position is its "<"
    removeBytes(lexer, 2);
    lexer->state = LexerState::InStartTag;
    return {pendingText(lexer, 0)};
  }
  lexer->wasWhite = false;
  lexer->state = LexerState::InText;
  return {};
}

struct TagResult {
  Node* token = nullptr;
  bool atEnd = false;
};

// Reads past the rest of an end tag, from c, and returns its ">" (or the
// end of input). Like a browser it steps over quoted values, so that
// '</script a=">">' ends at its last ">".
int32_t skipEndTagRest(InputStream* in, int32_t c) {
  bool afterName = false;    // an attribute name has just been read
  bool afterEquals = false;  // and then its "="
  while (c != '>' && c != -1) {
    if (afterEquals && (c == '"' || c == '\'')) {
      const int32_t quote = c;
      do c = readChar(in);
      while (c != quote && c != -1);
      if (c == -1) return c;
      afterEquals = false;
    } else if (c == '=') {
      afterEquals = afterName;
      afterName = false;
    } else if (!isWhite(c)) {
      afterName = true;
      afterEquals = false;
    }
    c = readChar(in);
  }
  return c;
}

TagResult readEndTag(Document* doc) {
  Lexer* lexer = lexerOf(doc);
  InputStream* in = inputOf(doc);
  in->column += kEndTagSetBack;
  lexer->textStart = lexer->bufferSize() - 1;
  int32_t c = parseTagName(doc);
  Node* token = newTagToken(doc, NodeKind::EndTag);
  lexer->buffer.resize(lexer->textStart);
  lexer->textEnd = lexer->textStart;
  c = skipEndTagRest(in, c);
  if (c == -1) {
    freeNode(doc, token);
    return {nullptr, true};
  }
  lexer->state = LexerState::InText;
  lexer->wasWhite = false;
  return {token};
}

// One newline directly after the start tag of a container, or after br or
// hr, belongs to the markup rather than to the text; where white space is
// kept, as in pre, the newline after br is text.
void dropNewlineAfterTag(Document* doc, Node* token, LexerMode mode) {
  Lexer* lexer = lexerOf(doc);
  // In XML the newline is content: the element may preserve its white space.
  const bool xml = isXmlInput(doc);
  const bool keep = mode == LexerMode::KeepSpace;
  const bool container = !keep && nodeIsContainerStartTag(token);
  if (!xml && (container || (!keep && nodeIs(token, TagId::Br)) || nodeIs(token, TagId::Hr))) {
    const int32_t c = readChar(inputOf(doc));
    if (c != '\n' && c != '\f') ungetChar(c, inputOf(doc));
    lexer->wasWhite = true;
  } else {
    lexer->wasWhite = false;
  }
}

// Elements HTML5 obsoletes that the parser does not replace anyway.
bool reportsObsoleteInHtml5(const TagDef* tag) {
  if (!isHtml5Obsolete(tag)) return false;
  switch (tag->id) {
    case TagId::Dir:
    case TagId::Listing:
    case TagId::Plaintext:
    case TagId::Xmp:
      return false;
    default:
      return true;
  }
}

}  // namespace

// Versions, proprietary elements and repeated attributes, for HTML input.
void checkStartTag(Document* doc, Node* token) {
  Lexer* lexer = lexerOf(doc);
  const TagDef* tag = token->tagDef;
  lexer->versions &= tag->versions | VersionMask(VersionBit::Proprietary);
  if (tag->versions & VersionBit::Proprietary) {
    const bool cleaned = getOptionBool(doc, OptionId::Clean) &&
                         (nodeIs(token, TagId::Nobr) || nodeIs(token, TagId::Wbr));
    if (!cleaned) {
      reportTagWarning(doc, nullptr, token, MessageCode::ProprietaryElement);
      if (nodeIs(token, TagId::Spacer)) doc->layoutAdvice |= LayoutAdviceBit::Spacer;
      if (nodeIs(token, TagId::Layer)) doc->layoutAdvice |= LayoutAdviceBit::Layer;
      if (nodeIs(token, TagId::Nobr)) doc->layoutAdvice |= LayoutAdviceBit::Nobr;
    }
  } else if (lexer->isHtml5 && reportsObsoleteInHtml5(tag)) {
    reportTagWarning(doc, nullptr, token, MessageCode::ObsoleteInHtml5);
  }
  checkRepeatedAttributes(doc, token);
}

bool tokenizer::isForeignTag(const Document* doc, const Node* token) {
  const Lexer* lexer = doc->lexer.get();
  if (!lexer->isHtml5) return false;
  return lexer->inForeign || nodeIs(token, TagId::Svg) || nodeIs(token, TagId::Math);
}

namespace {

TagResult readStartTag(Document* doc, LexerMode mode) {
  Lexer* lexer = lexerOf(doc);
  InputStream* in = inputOf(doc);
  const int32_t first = readChar(in);
  if (first == -1) return {nullptr, true};
  lexer->buffer.back() = char(first);  // the letter takes the place of the "<"
  lexer->textStart = lexer->bufferSize() - 1;
  const int32_t ended = parseTagName(doc);
  Node* token = newTagToken(doc, NodeKind::StartTag);
  lexer->token = token;  // attribute reports describe the tag being read
  if (ended != '>') {
    if (ended == '/') ungetChar('/', in);
    bool isEmpty = false;
    token->attributes = parseAttributes(doc, &isEmpty);
    if (isEmpty) token->kind = NodeKind::EmptyTag;
  }
  // The root's name is HTML; its attributes are foreign, cased as browsers do.
  if (lexer->isHtml5 && !lexer->inForeign &&
      (nodeIs(token, TagId::Svg) || nodeIs(token, TagId::Math)))
    adjustForeignAttributeNames(doc, token, nodeIs(token, TagId::Math));
  lexer->buffer.resize(lexer->textStart);
  lexer->textEnd = lexer->textStart;
  dropNewlineAfterTag(doc, token, mode);
  lexer->state = LexerState::InText;
  if (!token->tagDef) {
    reportTagError(doc, nullptr, token, MessageCode::UnknownElement);
    return {token};
  }
  if (!isXmlInput(doc) && !lexer->inForeign) checkStartTag(doc, token);
  return {token};
}

// Text, or the comment, that the end of the input completes.
Node* atEndOfInput(Document* doc) {
  Lexer* lexer = lexerOf(doc);
  switch (lexer->state) {
    case LexerState::TagOpen:
      lexer->state = LexerState::InText;
      [[fallthrough]];
    case LexerState::InText:
      if (lexer->textStart >= lexer->bufferSize()) return nullptr;
      lexer->textEnd = lexer->bufferSize();
      if (lexer->buffer.back() == ' ') --lexer->textEnd;
      return newTokenTextNode(lexer);
    case LexerState::InComment:
      return endCommentAtEndOfInput(doc);
    default:
      return nullptr;
  }
}

}  // namespace

int32_t parseTagName(Document* doc) {
  Lexer* lexer = lexerOf(doc);
  InputStream* in = inputOf(doc);
  const bool xml = isXmlInput(doc) || lexer->inForeign;
  if (!xml) lexer->buffer[lexer->textStart] = char(foldToLower(lexer->buffer[lexer->textStart]));
  int32_t c = readChar(in);
  while (c != -1) {
    if (xml) {
      if (!isXmlNameChar(uint32_t(c))) break;
      appendLexerChar(lexer, uint32_t(c));
    } else {
      if (!isNameChar(c)) break;
      appendLexerByte(lexer, uint8_t(foldToLower(c)));
    }
    c = readChar(in);
  }
  lexer->textEnd = lexer->bufferSize();
  return c;
}

void ungetToken(Document* doc) {
  if (doc && doc->lexer) doc->lexer->pushed = true;
}

Node* getToken(Document* doc, LexerMode mode) {
  Lexer* lexer = lexerOf(doc);
  if (lexer->pushed) {
    const bool waits = lexer->token && lexer->token->kind == NodeKind::Text &&
                       (lexer->insertNode || lexer->hasInsertPoint());
    if (!waits) {
      lexer->pushed = false;
      return lexer->token;
    }
  }
  if (lexer->insertNode || lexer->hasInsertPoint()) {
    // A replayed token is recorded like a read one, so that pushing it back
    // gives it again; but a pushed-back text waiting for the replay to end
    // stays the token to give next.
    Node* replayed = nextReplayedToken(doc);
    return lexer->pushed ? replayed : finish(lexer, replayed);
  }
  if (mode == LexerMode::RawContent) return readRawContent(doc, lexer->rawContainer);

  InputStream* in = inputOf(doc);
  const LexerMode requested = mode;  // a SkipSpace call goes on as CollapseSpace after text
  moveTokenPosition(doc);
  lexer->wasWhite = false;
  lexer->textStart = lexer->textEnd = lexer->bufferSize();
  // Preformatted HTML shows a no-break space as a space; XML keeps it.
  const bool nbspToSpace = mode == LexerMode::KeepSpace && !isXmlInput(doc);

  for (;;) {
    // Leading white space of a SkipSpace call is dropped character by
    // character, so the first character goes through handleText.
    if (lexer->state == LexerState::InText && mode != LexerMode::SkipSpace && !lexer->insertSpace)
      readPlainText(lexer, in);
    int32_t c = readChar(in);
    if (c == -1) break;
    if (lexer->insertSpace) {
      appendLexerByte(lexer, ' ');
      lexer->wasWhite = true;
      lexer->insertSpace = false;
    }
    if (nbspToSpace && c == 0xA0) c = ' ';
    appendLexerChar(lexer, uint32_t(c));

    Node* token = nullptr;
    bool atEnd = false;
    switch (lexer->state) {
      case LexerState::InText:
        handleText(doc, c, mode);
        break;
      case LexerState::TagOpen: {
        const TagOpenResult result = handleTagOpen(doc, c, mode, requested);
        token = result.token;
        atEnd = result.atEnd;
        break;
      }
      case LexerState::InEndTag: {
        const TagResult result = readEndTag(doc);
        token = result.token;
        atEnd = result.atEnd;
        break;
      }
      case LexerState::InStartTag: {
        const TagResult result = readStartTag(doc, mode);
        token = result.token;
        atEnd = result.atEnd;
        break;
      }
      case LexerState::InComment:
        token = readComment(doc, c, &atEnd);
        break;
      case LexerState::InDocType:
        token = readDocType(doc, c);
        break;
      case LexerState::InProcInstr:
        token = readProcessingInstruction(doc, c, &atEnd);
        break;
      case LexerState::InXmlDecl:
        token = readXmlDeclaration(doc, c);
        break;
      default:
        token = readSection(doc, c, &atEnd);
        break;
    }
    if (token) return finish(lexer, token);
    if (atEnd) break;
  }
  return finish(lexer, atEndOfInput(doc));
}

}  // namespace quarv
