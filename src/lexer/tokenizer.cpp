// The character loop of the tokenizer: text, the character after "<", and
// start and end tags. Comments, declarations, instructions and sections are
// read in tokenizer_markup.cpp, script and style content in raw_content.cpp.
#include "lexer/tokenizer.h"
#include "base/advice_bits.h"
#include "lexer/attribute_checks.h"
#include "lexer/lexer.h"

#include <array>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "base/reporter.h"
#include "charsets/input_stream.h"
#include "charsets/utf8.h"
#include "config/option_store.h"
#include "dictionaries/attribute_dictionary.h"
#include "dictionaries/html5_tag_table.h"
#include "dictionaries/tag_dictionary.h"
#include "lexer/attribute_scanner.h"
#include "lexer/char_refs.h"
#include "lexer/character_classes.h"
#include "lexer/foreign_names.h"
#include "lexer/node_ops.h"
#include "lexer/tokenizer_internal.h"
#include "lexer/xml_names.h"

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
  lexer->textEnd = lexer->tree->textSize();
  if (lexer->textStart < lexer->textEnd) return newTokenTextNode(lexer);
  lexer->textStart = lexer->tree->textSize();
  return nullptr;
}

void handleText(Lexer* lexer, int32_t c, LexerMode& mode) {
  const bool white = isWhite(c);
  if (white && mode == LexerMode::SkipSpace && lexer->tree->textSize() - 1 == lexer->textStart) {
    removeBytes(lexer, 1);
    lexer->droppedSpace = true;
    lexer->wasWhite = false;
    moveTokenPosition(lexer);
  } else if (c == '<') {
    lexer->state = LexerState::TagOpen;
  } else if (!white) {
    if (c == '&' && mode != LexerMode::TextOnly) parseCharRef(lexer, mode);
    if (mode == LexerMode::SkipSpace) mode = LexerMode::CollapseSpace;
    lexer->wasWhite = false;
  } else if (!lexer->wasWhite) {
    lexer->wasWhite = true;
    if (collapses(mode) && c != ' ') lexer->tree->text.back() = ' ';
  } else if (collapses(mode)) {
    removeBytes(lexer, 1);
    moveTokenPosition(lexer);
  }
}

// Printable ASCII other than space, "<" and "&".
constexpr std::array<bool, 256> kPlainTextBytes = [] {
  std::array<bool, 256> bytes{};
  for (int b = '!'; b < 0x80; ++b) bytes[b] = b != '<' && b != '&';
  return bytes;
}();

// The first byte from p on that a text run does not take as it stands, or
// end: everything plain (kPlainTextBytes) and spaces, but where spaces
// collapse, not a space after white space (wasWhite: the byte before p was
// white). 16 bytes at a time while that many are left.
const uint8_t* skipPlainText(const uint8_t* p, const uint8_t* end, bool collapse, bool wasWhite) {
#if defined(__SSE2__)
  const __m128i space = _mm_set1_epi8(' ');
  const __m128i lessThan = _mm_set1_epi8('<');
  const __m128i ampersand = _mm_set1_epi8('&');
  while (end - p >= 16) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    // Compared as signed bytes, those from 0x80 up are below the space too.
    const __m128i stops = _mm_or_si128(
        _mm_cmplt_epi8(bytes, space),
        _mm_or_si128(_mm_cmpeq_epi8(bytes, lessThan), _mm_cmpeq_epi8(bytes, ampersand)));
    unsigned mask = unsigned(_mm_movemask_epi8(stops));
    const auto spaces = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, space)));
    if (collapse) mask |= spaces & (spaces << 1 | (wasWhite ? 1u : 0u));
    if (mask != 0) return p + __builtin_ctz(mask);
    wasWhite = (spaces >> 15) != 0;
    p += 16;
  }
#endif
  for (; p < end; ++p) {
    if (*p == ' ') {
      if (collapse && wasWhite) break;
      wasWhite = true;
    } else if (kPlainTextBytes[*p]) {
      wasWhite = false;
    } else {
      break;
    }
  }
  return p;
}

// The length of the character beyond ASCII at p that a text run may take
// as it stands: with UTF-8 input one that decodes without a repair, except
// a no-break space where it is to be read as a space. 0 otherwise.
uint32_t keptMultibyteLength(const uint8_t* p, const uint8_t* end, bool utf8, bool nbspToSpace) {
  const uint32_t length = utf8 ? plainUtf8Length(p, end) : 0;
  if (nbspToSpace && p[0] == 0xC2 && length == 2 && p[1] == 0xA0) return 0;
  return length;
}

// Takes the text ahead in place as handleText would take it character by
// character: characters other than "<", "&", control characters and white
// space go in as they stand, and so, with UTF-8 input, do the characters
// beyond ASCII that decode without a repair; spaces and line feeds are kept
// or collapsed as the mode says. Everything else is left to the character
// loop. Not for SkipSpace, whose leading white space is dropped instead.
void readPlainText(Lexer* lexer, InputStream* in, bool nbspToSpace, LexerMode mode) {
  const bool utf8 = in->encoding == Encoding::Utf8;
  const bool collapse = collapses(mode);
  bool wasWhite = lexer->wasWhite;
  std::string& text = lexer->tree->text;
  for (;;) {
    const ByteRun run = peekInputRun(in);
    const uint8_t* p = run.data;
    const uint8_t* end = p + run.size;
    // Bytes read since the last flush and the characters they hold; they
    // all go into the text.
    const uint8_t* from = p;
    uint32_t chars = 0;
    auto flush = [&] {
      text.append(reinterpret_cast<const char*>(from), std::size_t(p - from));
      takeInputRun(in, uint32_t(p - from), chars);
      from = p;
      chars = 0;
    };
    while (p < end) {
      const uint8_t* plain = p;
      p = skipPlainText(p, end, collapse, wasWhite);
      if (p > plain) {
        chars += uint32_t(p - plain);
        wasWhite = p[-1] == ' ';
        if (p == end) break;
      }
      const uint8_t b = *p;
      if (b == ' ' && (!wasWhite || !collapse)) {
        wasWhite = true;
        ++p;
        ++chars;
      } else if (b == ' ') {
        flush();  // a space after white space is dropped
        takeInputRun(in, 1, 1);
        from = ++p;
        moveTokenPosition(lexer);
      } else if (b == '\n') {
        flush();
        takeInputNewline(in);
        from = ++p;
        if (!wasWhite || !collapse) text.push_back(collapse ? ' ' : '\n');
        if (wasWhite && collapse) moveTokenPosition(lexer);
        wasWhite = true;
      } else if (b >= 0x80) {
        const uint32_t length = keptMultibyteLength(p, end, utf8, nbspToSpace);
        if (length == 0) break;
        p += length;
        ++chars;
        wasWhite = false;
      } else {
        break;
      }
    }
    flush();
    if (p < end || run.size == 0) break;
  }
  lexer->wasWhite = wasWhite;
}

// The white space a SkipSpace call begins with, as handleText drops it:
// spaces and line feeds ahead in place, while no text has been kept.
void dropLeadingWhite(Lexer* lexer, InputStream* in) {
  if (lexer->tree->textSize() != lexer->textStart) return;
  bool dropped = false;
  for (;;) {
    const ByteRun run = peekInputRun(in);
    uint32_t spaces = 0;
    while (spaces < run.size && run.data[spaces] == ' ') ++spaces;
    if (spaces > 0) {
      takeInputRun(in, spaces, spaces);
      dropped = true;
    }
    if (spaces == run.size) {
      if (run.size == 0) break;
      continue;
    }
    if (run.data[spaces] != '\n') break;
    takeInputNewline(in);
    dropped = true;
  }
  if (!dropped) return;
  lexer->droppedSpace = true;
  lexer->wasWhite = false;
  moveTokenPosition(lexer);
}

// Takes a run of comment text that readComment would only append: printable
// ASCII other than "-" and ">" (and, where an end tag can end the comment,
// other than space and "/"), and with UTF-8 input the characters beyond
// ASCII that decode as they stand.
void readCommentText(Lexer* lexer, InputStream* in, bool nbspToSpace) {
  const bool utf8 = in->encoding == Encoding::Utf8;
  const bool endTagEnds = lexer->browserText != nullptr;
  takeRuns(in, [&](const uint8_t* p, const uint8_t* end, uint32_t& chars) {
    const uint8_t* from = p;
    while (p < end) {
      const uint8_t b = *p;
      if (b < 0x80) {
        if (b < 32 || b == '-' || b == '>' || (endTagEnds && (b == ' ' || b == '/'))) break;
        ++p;
      } else {
        const uint32_t length = keptMultibyteLength(p, end, utf8, nbspToSpace);
        if (length == 0) break;
        p += length;
      }
      ++chars;
    }
    lexer->tree->text.append(reinterpret_cast<const char*>(from), std::size_t(p - from));
    return p;
  });
}

// Skips input up to and including the next ">".
void discardThroughGreaterThan(InputStream* in, int32_t c) {
  while (c != '>' && c != -1) c = readChar(in);
}

struct TagOpenResult {
  Node* token = nullptr;
  bool atEnd = false;
  // A tag begins and no text is pending: the tag is read at once, this
  // character (the name's first letter) already taken.
  int32_t tagLetter = -1;
};

TagOpenResult handleTagOpen(Lexer* lexer, int32_t c, LexerMode mode, LexerMode requested) {
  InputStream* in = lexer->input;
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
    lexer->state = LexerState::InEndTag;
    lexer->spaceBeforeEndTag = requested == LexerMode::SkipSpace &&
                               lexer->tree->textSize() > lexer->textStart &&
                               lexer->tree->text.back() == ' ';
    if (lexer->spaceBeforeEndTag) removeBytes(lexer, 1);
    Node* text = pendingText(lexer, 0);
    if (!text) return {nullptr, false, d};
    // The next call reads the tag from its first letter on.
    ungetChar(d, in);
    in->column -= kEndTagSetBack;
    return {text};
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
        reportTagWarning(lexer->reporter, nullptr, nullptr, MessageCode::AdjacentHyphensInComment);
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
      if (lexer->noAspEnd) break;
      lexer->state = LexerState::InAsp;
      return {pendingText(lexer, 2)};
    case '#':
      if (lexer->noJsteEnd) break;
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
    removeBytes(lexer, 2);
    lexer->state = LexerState::InStartTag;
    Node* text = pendingText(lexer, 0);
    if (!text) return {nullptr, false, c};
    // The next call reads the tag from its "<" on: that is the position its
    // token takes.
    ungetChar(c, in);
    ungetChar('<', in);
    in->column -= 1;
    return {text};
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

// The end tag whose name's first letter has just been appended.
TagResult readEndTag(Lexer* lexer) {
  InputStream* in = lexer->input;
  in->column += kEndTagSetBack;
  lexer->textStart = lexer->tree->textSize() - 1;
  int32_t c = parseTagName(lexer);
  Node* token = newTagToken(lexer, NodeKind::EndTag);
  lexer->tree->text.resize(lexer->textStart);
  lexer->textEnd = lexer->textStart;
  c = skipEndTagRest(in, c);
  if (c == -1) {
    freeNode(lexer, token);
    return {nullptr, true};
  }
  noteBrowserTextEnd(lexer, token);
  lexer->state = LexerState::InText;
  lexer->wasWhite = false;
  return {token};
}

// One newline directly after the start tag of a container, or after br or
// hr, belongs to the markup rather than to the text; where white space is
// kept, as in pre, the newline after br is text.
void dropNewlineAfterTag(Lexer* lexer, Node* token, LexerMode mode) {
  // In XML the newline is content: the element may preserve its white space.
  const bool xml = isXmlInput(lexer);
  const bool keep = mode == LexerMode::KeepSpace;
  const bool container = !keep && nodeIsContainerStartTag(token);
  if (!xml && (container || (!keep && nodeIs(token, TagId::Br)) || nodeIs(token, TagId::Hr))) {
    // A printable character that follows is no newline: it is left unread.
    if (peekAsciiChar(lexer->input) == -1) {
      const int32_t c = readChar(lexer->input);
      if (c != '\n' && c != '\f') ungetChar(c, lexer->input);
    }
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
void checkStartTag(Lexer* lexer, Node* token) {
  const TagDef* tag = token->tagDef;
  lexer->versions &= tag->versions | VersionMask(VersionBit::Proprietary);
  if (tag->versions & VersionBit::Proprietary) {
    const bool cleaned =
        lexer->settings.clean && (nodeIs(token, TagId::Nobr) || nodeIs(token, TagId::Wbr));
    if (!cleaned) {
      reportTagWarning(lexer->reporter, nullptr, token, MessageCode::ProprietaryElement);
      if (nodeIs(token, TagId::Spacer)) lexer->reporter->addLayoutAdvice(LayoutAdviceBit::Spacer);
      if (nodeIs(token, TagId::Layer)) lexer->reporter->addLayoutAdvice(LayoutAdviceBit::Layer);
      if (nodeIs(token, TagId::Nobr)) lexer->reporter->addLayoutAdvice(LayoutAdviceBit::Nobr);
    }
  } else if (lexer->isHtml5 && reportsObsoleteInHtml5(tag)) {
    reportTagWarning(lexer->reporter, nullptr, token, MessageCode::ObsoleteInHtml5);
  }
  checkRepeatedAttributes(lexer, token);
}

namespace {

// The start tag whose "<" has just been appended; first is the name's first
// letter when it has been read already, else -1.
TagResult readStartTag(Lexer* lexer, LexerMode mode, int32_t first = -1) {
  InputStream* in = lexer->input;
  if (first == -1) first = readChar(in);
  if (first == -1) return {nullptr, true};
  lexer->tree->text.back() = char(first);  // the letter takes the place of the "<"
  lexer->textStart = lexer->tree->textSize() - 1;
  const int32_t ended = parseTagName(lexer);
  Node* token = newTagToken(lexer, NodeKind::StartTag);
  lexer->token = token;  // attribute reports describe the tag being read
  if (ended != '>') {
    if (ended == '/') ungetChar('/', in);
    bool isEmpty = false;
    token->attributes = parseAttributes(lexer, &isEmpty);
    if (isEmpty) token->kind = NodeKind::EmptyTag;
  }
  // The root's name is HTML; its attributes are foreign, cased as browsers do.
  if (lexer->isHtml5 && !lexer->inForeign &&
      (nodeIs(token, TagId::Svg) || nodeIs(token, TagId::Math)))
    adjustForeignAttributeNames(lexer, token, nodeIs(token, TagId::Math));
  lexer->tree->text.resize(lexer->textStart);
  lexer->textEnd = lexer->textStart;
  noteBrowserTextStart(lexer, token);  // before the newline after the tag is read
  dropNewlineAfterTag(lexer, token, mode);
  lexer->state = LexerState::InText;
  if (!token->tagDef) {
    reportTagError(lexer->reporter, nullptr, token, MessageCode::UnknownElement);
    return {token};
  }
  if (!isXmlInput(lexer) && !lexer->inForeign) checkStartTag(lexer, token);
  return {token};
}

// Reads a tag whose "<" (and "/") and first letter have been taken, with the
// same effect as giving the letter back, with the "<" of a start tag, and
// reading the tag from there, as is done when text comes before the tag.
TagResult readTagAtOnce(Lexer* lexer, int32_t letter, LexerMode mode) {
  InputStream* in = lexer->input;
  // Where reading the given-back characters again would leave the column.
  in->column = in->lastColumn + 1;
  if (lexer->state == LexerState::InEndTag) in->column -= kEndTagSetBack;
  if (lexer->insertSpace) {
    appendLexerByte(lexer, ' ');
    lexer->wasWhite = true;
    lexer->insertSpace = false;
  }
  if (lexer->state == LexerState::InEndTag) {
    appendLexerChar(lexer, uint32_t(letter));
    return readEndTag(lexer);
  }
  appendLexerByte(lexer, '<');
  return readStartTag(lexer, mode, letter);
}

// A tag that begins in the text: "<" and a letter, or "</" and a letter,
// ahead in place. It is taken to the same effect as reading those characters
// one by one and giving back the ones the next token starts with, without
// reading anything twice: with text pending, the text is the token and the
// tag's first characters are left unread (for an end tag, the letter).
struct InPlaceTag {
  bool taken = false;
  Node* token = nullptr;
  bool atEnd = false;
};

InPlaceTag takeTagInPlace(Lexer* lexer, LexerMode mode, LexerMode requested) {
  InputStream* in = lexer->input;
  const ByteRun run = peekInputRun(in);
  if (run.size < 2 || run.data[0] != '<') return {};
  const bool endTag = run.data[1] == '/';
  const uint32_t letterAt = endTag ? 2 : 1;
  if (run.size <= letterAt || !isLetterChar(run.data[letterAt])) return {};
  if (!endTag && mode == LexerMode::TextOnly) return {};
  const int32_t letter = run.data[letterAt];
  if (endTag) {
    lexer->state = LexerState::InEndTag;
    lexer->spaceBeforeEndTag = requested == LexerMode::SkipSpace &&
                               lexer->tree->textSize() > lexer->textStart &&
                               lexer->tree->text.back() == ' ';
    if (lexer->spaceBeforeEndTag) removeBytes(lexer, 1);
    if (Node* text = pendingText(lexer, 0)) {
      takeInputRun(in, 2, 2);
      in->column -= kEndTagSetBack;
      return {true, text};
    }
  } else {
    lexer->state = LexerState::InStartTag;
    if (Node* text = pendingText(lexer, 0)) return {true, text};
  }
  takeInputRun(in, letterAt + 1, letterAt + 1);
  const TagResult tag = readTagAtOnce(lexer, letter, mode);
  return {true, tag.token, tag.atEnd};
}

// Browsers show "<%" and "<#" as text. A section that the end of the input
// cuts off is read again as text and markup; no end of its kind follows, so
// a later opener of that kind is text at once and no character is read more
// than twice.
bool reopenCutOffSection(Lexer* lexer) {
  if (lexer->state != LexerState::InAsp && lexer->state != LexerState::InJste) return false;
  const bool asp = lexer->state == LexerState::InAsp;
  (asp ? lexer->noAspEnd : lexer->noJsteEnd) = true;
  std::vector<uint32_t> content;
  const char* p = lexer->tree->text.c_str() + lexer->textStart;
  const char* end = lexer->tree->text.c_str() + lexer->tree->textSize();
  while (p < end) {
    uint32_t c = 0;
    p += getUtf8(p, &c) + 1;
    content.push_back(c);
  }
  InputStream* in = lexer->input;
  for (auto it = content.rbegin(); it != content.rend(); ++it) ungetChar(int32_t(*it), in);
  lexer->tree->text.resize(lexer->textStart);
  lexer->tree->text.append(asp ? "<%" : "<#");
  lexer->state = LexerState::InText;
  lexer->wasWhite = false;
  return true;
}

// Text, or the comment, that the end of the input completes.
Node* atEndOfInput(Lexer* lexer) {
  switch (lexer->state) {
    case LexerState::TagOpen:
      lexer->state = LexerState::InText;
      [[fallthrough]];
    case LexerState::InText:
      if (lexer->textStart >= lexer->tree->textSize()) return nullptr;
      lexer->textEnd = lexer->tree->textSize();
      if (lexer->tree->text.back() == ' ') --lexer->textEnd;
      return newTokenTextNode(lexer);
    case LexerState::InComment:
      return endCommentAtEndOfInput(lexer);
    default:
      return nullptr;
  }
}

}  // namespace

int32_t parseTagName(Lexer* lexer) {
  InputStream* in = lexer->input;
  const bool xml = isXmlInput(lexer) || lexer->inForeign;
  if (!xml) {
    std::string& text = lexer->tree->text;
    text[lexer->textStart] = char(foldToLower(text[lexer->textStart]));
    // The usual HTML name: its letters and the printable character after
    // them all lie ahead in place, and are taken at once.
    const ByteRun run = peekInputRun(in);
    uint32_t length = 0;
    while (length < run.size && isNameChar(run.data[length])) ++length;
    if (length < run.size && run.data[length] >= 32 && run.data[length] < 128) {
      appendFolded(text, run.data, length, true);
      takeInputRun(in, length + 1, length + 1);
      lexer->textEnd = lexer->tree->textSize();
      return run.data[length];
    }
  }
  int32_t c;
  for (;;) {
    takeNameRun(lexer, in, !xml);
    c = readChar(in);
    if (c == -1) break;
    if (xml) {
      if (!isXmlNameChar(uint32_t(c))) break;
      appendLexerChar(lexer, uint32_t(c));
    } else {
      if (!isNameChar(c)) break;
      appendLexerByte(lexer, uint8_t(foldToLower(c)));
    }
  }
  lexer->textEnd = lexer->tree->textSize();
  return c;
}

Node* readToken(Lexer* lexer, LexerMode mode) {
  if (mode == LexerMode::RawContent) return readRawContent(lexer, lexer->rawContainer);

  InputStream* in = lexer->input;
  const LexerMode requested = mode;  // a SkipSpace call goes on as CollapseSpace after text
  moveTokenPosition(lexer);
  lexer->wasWhite = false;
  lexer->droppedSpace = false;
  lexer->textStart = lexer->textEnd = lexer->tree->textSize();
  // Preformatted HTML shows a no-break space as a space; XML keeps it.
  const bool nbspToSpace = mode == LexerMode::KeepSpace && !isXmlInput(lexer);

  for (;;) {
    // Text, and the leading white space of a SkipSpace call, are taken in
    // place as far as they can be; the rest goes through the handlers.
    if (lexer->state == LexerState::InText && !lexer->insertSpace) {
      if (mode == LexerMode::SkipSpace)
        dropLeadingWhite(lexer, in);
      else
        readPlainText(lexer, in, nbspToSpace, mode);
    } else if (lexer->state == LexerState::InComment && !lexer->insertSpace)
      readCommentText(lexer, in, nbspToSpace);
    if (lexer->state == LexerState::InText && !lexer->insertSpace) {
      const InPlaceTag tag = takeTagInPlace(lexer, mode, requested);
      if (tag.token) return finish(lexer, tag.token);
      if (tag.atEnd) break;
      if (tag.taken) continue;
    }
    int32_t c = readChar(in);
    if (c == -1) {
      if (reopenCutOffSection(lexer)) continue;
      break;
    }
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
        handleText(lexer, c, mode);
        break;
      case LexerState::TagOpen: {
        const TagOpenResult result = handleTagOpen(lexer, c, mode, requested);
        token = result.token;
        atEnd = result.atEnd;
        if (result.tagLetter != -1) {
          const TagResult tag = readTagAtOnce(lexer, result.tagLetter, mode);
          token = tag.token;
          atEnd = tag.atEnd;
        }
        break;
      }
      case LexerState::InEndTag: {
        const TagResult result = readEndTag(lexer);
        token = result.token;
        atEnd = result.atEnd;
        break;
      }
      case LexerState::InStartTag: {
        const TagResult result = readStartTag(lexer, mode);
        token = result.token;
        atEnd = result.atEnd;
        break;
      }
      case LexerState::InComment:
        token = readComment(lexer, c, &atEnd);
        break;
      case LexerState::InDocType:
        token = readDocType(lexer, c);
        break;
      case LexerState::InProcInstr:
        token = readProcessingInstruction(lexer, c, &atEnd);
        break;
      case LexerState::InXmlDecl:
        token = readXmlDeclaration(lexer, c);
        break;
      default:
        token = readSection(lexer, c, &atEnd);
        break;
    }
    if (token) return finish(lexer, token);
    if (atEnd) break;
  }
  return finish(lexer, atEndOfInput(lexer));
}

}  // namespace quarv
