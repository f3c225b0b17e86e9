#include "lexer/attribute_scanner.h"
#include "lexer/lexer.h"

#include <array>
#include <string>
#include <string_view>

#include "base/reporter.h"
#include "base/string_helpers.h"
#include "dictionaries/attribute_dictionary.h"
#include "lexer/char_refs.h"
#include "lexer/character_classes.h"
#include "lexer/node_ops.h"
#include "lexer/tokenizer_internal.h"
#include "lexer/xml_names.h"

namespace quarv {

using namespace tokenizer;

namespace {

// Beyond this many line feeds, "<" and ">" in one quoted value, a quote mark
// was probably left out.
constexpr uint32_t kMissingQuoteThreshold = 10;

void reportOnTag(Lexer* lexer, MessageCode code, const char* name = nullptr,
                 const char* value = nullptr) {
  NodeAttribute attribute;
  attribute.name = const_cast<char*>(name);
  attribute.value = const_cast<char*>(value);
  reportAttributeProblem(lexer->reporter, lexer->token, name || value ? &attribute : nullptr, code);
}

bool isQuote(int32_t c) {
  return c == '"' || c == '\'';
}

// A byte of an attribute name that the name loop would only append: printable
// ASCII other than space, "=", "<", ">" and the quote marks.
bool isPlainNameByte(uint8_t b) {
  return b > ' ' && b < 0x80 && b != '=' && b != '<' && b != '>' && !isQuote(b);
}

// The bytes of the name ahead that the name loop would only append, taken in
// place and folded to lower case when asked.
void takeAttributeNameRun(Lexer* lexer, InputStream* in, bool fold) {
  takeRunOf(lexer, in, fold, [](uint8_t b) { return isPlainNameByte(b); });
}

// Bytes of a value that the value loop would only append, other than a
// space: printable ASCII but for "&", a backslash, "<" and ">", and the
// value's quote mark; an unquoted value also ends at either quote mark and at
// "/". One bit for each kind of value.
constexpr uint8_t kInDoubleQuotes = 1;
constexpr uint8_t kInSingleQuotes = 2;
constexpr uint8_t kUnquoted = 4;
constexpr std::array<uint8_t, 256> kPlainValueBytes = [] {
  std::array<uint8_t, 256> bytes{};
  for (int b = '!'; b < 0x80; ++b) {
    if (b == '&' || b == '\\' || b == '<' || b == '>') continue;
    bytes[b] = kInDoubleQuotes | kInSingleQuotes | kUnquoted;
    if (b == '"') bytes[b] = kInSingleQuotes;
    if (b == '\'') bytes[b] = kInDoubleQuotes;
    if (b == '/') bytes[b] &= uint8_t(~kUnquoted);
  }
  return bytes;
}();

uint8_t plainValueBit(int32_t quote) {
  return quote == '"' ? kInDoubleQuotes : quote == '\'' ? kInSingleQuotes : kUnquoted;
}

// A server-side block standing where an attribute was expected: "<%...%>"
// or "<?...?>". Its text stays in the tree's text.
Node* parseServerBlockInTag(Lexer* lexer, NodeKind kind, char closing) {
  InputStream* in = lexer->input;
  const uint32_t start = lexer->tree->textSize();
  for (int32_t c = readChar(in); c != -1; c = readChar(in)) {
    appendLexerChar(lexer, uint32_t(c));
    const uint32_t size = lexer->tree->textSize();
    if (c == '>' && size >= start + 2 && lexer->tree->text[size - 2] == closing) {
      removeBytes(lexer, 2);
      break;
    }
  }
  if (lexer->tree->textSize() == start) return nullptr;
  Node* block = newNode(lexer);
  block->kind = kind;
  block->textStart = start;
  block->textEnd = lexer->tree->textSize();
  lexer->textStart = lexer->tree->textSize();  // kept when the tag's text is trimmed
  return block;
}

// "<" directly after "=": a server-side script block ("<%", "<?", "<@") or
// a plain value running to white space or ">".
char* parseServerValue(Lexer* lexer, int32_t* delimiter) {
  InputStream* in = lexer->input;
  const uint32_t start = lexer->tree->textSize();
  appendLexerByte(lexer, '<');
  const int32_t second = readChar(in);
  const bool script = second == '%' || second == '?' || second == '@';
  if (second != -1) appendLexerChar(lexer, uint32_t(second));
  for (int32_t c = second == -1 ? -1 : readChar(in); c != -1; c = readChar(in)) {
    if (!script && isWhite(c)) break;
    if (c == '>') {
      if (script)
        appendLexerByte(lexer, '>');
      else
        ungetChar(c, in);
      break;
    }
    appendLexerChar(lexer, uint32_t(c));
    if (script && isQuote(c)) {
      const int32_t quote = c;
      bool closed = false;
      for (int32_t d = readChar(in); d != -1; d = readChar(in)) {
        if (d == '>') {
          reportOnTag(lexer, MessageCode::UnexpectedGt);
          ungetChar(d, in);
          *delimiter = 0;
          break;
        }
        appendLexerChar(lexer, uint32_t(d));
        if (d == quote) {
          closed = true;
          break;
        }
      }
      if (!closed) {
        if (*delimiter != 0) {
          reportOnTag(lexer, MessageCode::UnexpectedEndOfFileInAttributes);
          *delimiter = 0;
        }
        break;
      }
      if (quote == '"') *delimiter = '\'';
    }
  }
  char* value = copyDocumentString(lexer, lexer->tree->text.c_str() + start);
  lexer->tree->text.resize(start);
  return value;
}

// Asked for every value: the length picks the names to compare.
bool keepsWhiteSpaceAtEnds(std::string_view name) {
  switch (name.size()) {
    case 3:
      return equalsNoCase(name, "alt");
    case 5:
      return equalsNoCase(name, "title") || equalsNoCase(name, "value");
    case 6:
      return equalsNoCase(name, "prompt");
    default:
      return false;
  }
}

bool isTrimmedWhite(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f';
}

}  // namespace

bool isValidAttrName(const char* name) {
  if (!name || !isLetterChar(static_cast<unsigned char>(name[0]))) return false;
  for (const char* p = name + 1; *p; ++p)
    if (!isNameChar(static_cast<unsigned char>(*p))) return false;
  return true;
}

namespace {

// How the usual shapes of what follows a tag name or an attribute lie ahead
// in place: spaces, then ">", "/>", or a name of plain bytes ended by a
// space, "=", "<" or ">". Anything else is left to the character loop.
struct PlainNameAhead {
  enum class Shape { None, TagEnd, EmptyTagEnd, Name } shape = Shape::None;
  uint32_t spaces = 0;  // before the ">", "/>" or name
  uint32_t length = 0;  // of the name
};

PlainNameAhead plainNameAhead(const ByteRun& run) {
  PlainNameAhead ahead;
  uint32_t at = 0;
  while (at < run.size && run.data[at] == ' ') ++at;
  ahead.spaces = at;
  if (at == run.size) return {};
  const uint8_t b = run.data[at];
  if (b == '>') {
    ahead.shape = PlainNameAhead::Shape::TagEnd;
  } else if (b == '/') {
    if (at + 1 < run.size && run.data[at + 1] == '>')
      ahead.shape = PlainNameAhead::Shape::EmptyTagEnd;
  } else if (isPlainNameByte(b)) {
    uint32_t end = at + 1;
    while (end < run.size && isPlainNameByte(run.data[end])) ++end;
    if (end == run.size) return {};
    const uint8_t stop = run.data[end];
    if (stop == ' ' || stop == '=' || stop == '<' || stop == '>') {
      ahead.shape = PlainNameAhead::Shape::Name;
      ahead.length = end - at;
    }
  }
  return ahead;
}

// The name ahead, left at the end of the tree's text for the caller to copy
// or drop; empty when there is none (see parseAttributeName).
std::string_view scanAttributeName(Lexer* lexer, bool* isEmpty, Node** asp, Node** php) {
  InputStream* in = lexer->input;
  const bool xml = isXmlInput(lexer) || isForeignTag(lexer, lexer->token);
  // The usual shapes are taken in place, to the same effect as the loops
  // below: a name is read up to its last byte; a space after it is taken,
  // any other character after it is looked at and left.
  const ByteRun run = peekInputRun(in);
  const PlainNameAhead ahead = plainNameAhead(run);
  switch (ahead.shape) {
    case PlainNameAhead::Shape::None:
      break;
    case PlainNameAhead::Shape::TagEnd:
      takeInputRun(in, ahead.spaces + 1, ahead.spaces + 1);
      return {};
    case PlainNameAhead::Shape::EmptyTagEnd:
      takeInputRun(in, ahead.spaces + 2, ahead.spaces + 2);
      *isEmpty = true;
      return {};
    case PlainNameAhead::Shape::Name: {
      std::string& text = lexer->tree->text;
      const std::size_t start = text.size();
      const uint8_t* name = run.data + ahead.spaces;
      appendFolded(text, name, ahead.length, !xml);
      const uint32_t taken = ahead.spaces + ahead.length;
      if (name[ahead.length] == ' ') {
        takeInputRun(in, taken + 1, taken + 1);
      } else {
        takeInputRun(in, taken, taken);
        in->lastColumn = in->column;  // as when the character after is peeked at
      }
      return std::string_view(text).substr(start);
    }
  }
  int32_t c = readChar(in);
  for (;; c = readChar(in)) {
    if (isWhite(c)) continue;
    if (c == '=') {
      reportOnTag(lexer, MessageCode::UnexpectedEqualsSign);
    } else if (isQuote(c)) {
      reportOnTag(lexer, MessageCode::UnexpectedQuoteMark);
    } else {
      break;
    }
  }
  if (c == '>') return {};
  if (c == -1) {
    reportOnTag(lexer, MessageCode::UnexpectedEndOfFileInAttributes);
    return {};
  }
  if (c == '/') {
    const int32_t d = readChar(in);
    if (d == '>') {
      *isEmpty = true;
      return {};
    }
    ungetChar(d, in);
  } else if (c == '<') {
    const int32_t d = readChar(in);
    if (d == '%') {
      *asp = parseServerBlockInTag(lexer, NodeKind::AspSection, '%');
      return {};
    }
    if (d == '?') {
      *php = parseServerBlockInTag(lexer, NodeKind::PhpSection, '?');
      return {};
    }
    ungetChar(d, in);
    ungetChar('<', in);
    reportOnTag(lexer, MessageCode::UnexpectedGt);
    return {};
  }

  std::string& text = lexer->tree->text;
  const uint32_t start = lexer->tree->textSize();
  for (; c != -1; c = readChar(in)) {
    if (c == '=' || c == '<' || c == '>') {
      ungetChar(c, in);
      break;
    }
    if (isWhite(c)) break;
    if (isQuote(c) && text.size() > start && text.back() == '-') {
      text.pop_back();
      ungetChar(c, in);
      break;
    }
    appendLexerChar(lexer, uint32_t(xml ? c : foldToLower(c)));
    takeAttributeNameRun(lexer, in, !xml);
    const int32_t next = peekAsciiChar(in);
    if (next == '=' || next == '<' || next == '>') break;  // left for the value or the tag
  }
  return std::string_view(text).substr(start);
}

}  // namespace

char* parseAttributeName(Lexer* lexer, bool* isEmpty, Node** asp, Node** php, uint32_t* length) {
  const std::string_view name = scanAttributeName(lexer, isEmpty, asp, php);
  if (length) *length = uint32_t(name.size());
  if (name.empty()) return nullptr;
  char* copy = lexer->tree->nodes.copyString(name);
  lexer->tree->text.resize(lexer->tree->text.size() - name.size());
  return copy;
}

namespace {

// The length of a quoted value directly after "=" that the loops below would
// take as it stands, in every mode: its bytes are plain and its spaces single
// and inside, so nothing is collapsed or trimmed. 0 when the run does not
// hold such a value up to its closing quote, which may follow at once.
uint32_t plainQuotedValueLength(const ByteRun& run) {
  if (run.size < 3 || run.data[0] != '=' || !isQuote(run.data[1])) return 0;
  const uint8_t quote = run.data[1];
  const uint8_t plainBit = plainValueBit(quote);
  for (uint32_t at = 2; at < run.size; ++at) {
    const uint8_t b = run.data[at];
    if (kPlainValueBytes[b] & plainBit) continue;
    if (b == quote) return run.data[at - 1] == ' ' ? 0 : at - 2 + 1;
    if (b != ' ' || at == 2 || run.data[at - 1] == ' ') return 0;
  }
  return 0;
}

}  // namespace

char* parseAttributeValue(Lexer* lexer, std::string_view name, const AttributeDef* def,
                          bool foldCase, bool* isEmpty, int32_t* delimiter) {
  InputStream* in = lexer->input;
  *delimiter = '"';
  if (!foldCase) {
    // The usual value, taken with its "=" and quotes at once; the result is
    // 1 more than its length, so that an empty value counts.
    const ByteRun run = peekInputRun(in);
    if (const uint32_t found = plainQuotedValueLength(run)) {
      const uint32_t length = found - 1;
      *delimiter = run.data[1];
      takeInputRun(in, length + 3, length + 3);
      if (length == 0) return nullptr;
      // Plain bytes hold no NUL: copied whole.
      return lexer->tree->nodes.copyString({reinterpret_cast<const char*>(run.data) + 2, length});
    }
  }
  // A character that would be read only to be given back is looked at and
  // left unread.
  constexpr int32_t kUnread = -2;
  int32_t c;
  for (;;) {
    const int32_t next = peekAsciiChar(in);
    if (next != -1 && next != ' ' && next != '=' && !isQuote(next)) return nullptr;
    c = readChar(in);
    if (!isWhite(c)) break;
  }
  if (c != '=' && !isQuote(c)) {
    ungetChar(c, in);
    return nullptr;
  }
  if (c == '=') {
    for (;;) {
      const int32_t next = peekAsciiChar(in);
      if (next != -1 && next != ' ' && next != '<' && !isQuote(next)) {
        c = kUnread;
        break;
      }
      c = readChar(in);
      if (!isWhite(c)) break;
    }
  }
  int32_t quote = 0;
  if (isQuote(c)) {
    quote = c;
  } else if (c == '<') {
    return parseServerValue(lexer, delimiter);
  } else if (c != kUnread) {
    ungetChar(c, in);
  }

  const bool literal = lexer->settings.literalAttributes;
  // XML values mean exactly what they say, after XML's own normalisation of
  // each white-space character to a space: nothing is collapsed or trimmed.
  const bool xml = isXmlInput(lexer);
  const bool uri = def && def->checker == AttributeChecker::Uri;
  const uint32_t start = lexer->tree->textSize();
  uint32_t suspicious = 0;  // line feeds, "<" and ">" inside a quoted value
  bool sawGreaterThan = false;
  auto lastIsWhite = [&] {
    return lexer->tree->textSize() > start &&
           isWhite(static_cast<unsigned char>(lexer->tree->text.back()));
  };

  const bool utf8 = in->encoding == Encoding::Utf8;
  const bool collapse = quote && !literal && !xml;
  const uint8_t plainBit = plainValueBit(quote);
  // Characters that the loop below would only append (or, for a second
  // space, drop) are taken in place: runs of them go into the text at once.
  auto takePlain = [&] {
    std::string& text = lexer->tree->text;
    takeRuns(in, [&](const uint8_t* p, const uint8_t* end, uint32_t& chars) {
      while (p < end) {
        const uint8_t* from = p;
        while (p < end && (kPlainValueBytes[*p] & plainBit)) ++p;
        chars += uint32_t(p - from);
        if (foldCase)
          for (const uint8_t* q = from; q < p; ++q) text.push_back(char(foldToLower(*q)));
        else
          text.append(reinterpret_cast<const char*>(from), std::size_t(p - from));
        if (p == end) break;
        if (*p == ' ' && collapse) {
          if (!lastIsWhite()) text.push_back(' ');
          ++p;
          ++chars;
          continue;
        }
        const uint32_t length = *p >= 0x80 && utf8 ? plainUtf8Length(p, end) : 0;
        if (length == 0) break;
        text.append(reinterpret_cast<const char*>(p), length);
        p += length;
        ++chars;
      }
      return p;
    });
  };

  for (;;) {
    takePlain();
    if (!quote && peekAsciiChar(in) == '>') break;  // left for the tag's end
    c = readChar(in);
    if (c == -1) {
      reportOnTag(lexer, MessageCode::UnexpectedEndOfFileInAttributes);
      break;
    }
    if (quote && c == quote) break;
    if (c == '\\' && !xml) {
      const int32_t d = readChar(in);
      if (d != '\n') {
        ungetChar(d, in);
        appendLexerByte(lexer, '\\');
        continue;
      }
      c = '\n';  // a backslash before a line feed only continues the line
    }
    if (!quote) {
      if (c == '>') {
        ungetChar(c, in);
        break;
      }
      if (isWhite(c)) break;
      if (isQuote(c)) {
        reportOnTag(lexer, MessageCode::UnexpectedQuoteMark);
        const int32_t d = readChar(in);
        if (d == '>') {
          appendLexerChar(lexer, uint32_t(c));
          ungetChar(d, in);
          break;
        }
        ungetChar(d, in);
        appendLexerChar(lexer, uint32_t(c));
        continue;
      }
      if (c == '<') {
        ungetChar('<', in);
        ungetChar('>', in);
        reportOnTag(lexer, MessageCode::UnexpectedGt);
        break;
      }
      if (c == '/') {
        const int32_t d = readChar(in);
        if (d == '>') {
          ungetChar(d, in);
          if (uri) {
            appendLexerByte(lexer, '/');
          } else {
            *isEmpty = true;
          }
          break;
        }
        ungetChar(d, in);
      }
    } else {
      if (c == '\n' || c == '<' || c == '>') ++suspicious;
      if (c == '>') sawGreaterThan = true;
    }
    if (c == '&') {
      appendLexerByte(lexer, '&');
      parseCharRef(lexer, LexerMode::SkipSpace, true);
      if (!literal && !xml && lexer->tree->textSize() > start && lexer->tree->text.back() == '\n')
        lexer->tree->text.back() = ' ';
      continue;
    }
    if (quote && isWhite(c)) {
      if (xml) {
        appendLexerByte(lexer, ' ');
      } else if (literal) {
        appendLexerChar(lexer, uint32_t(c));
      } else if (c == '\n' && uri) {
        reportOnTag(lexer, MessageCode::NewlineInUri);
      } else if (!lastIsWhite()) {
        appendLexerByte(lexer, ' ');
      }
      continue;
    }
    appendLexerChar(lexer, uint32_t(foldCase ? foldToLower(c) : c));
  }

  // The value is copied once, straight from the buffer, which is then cut
  // back to where it was.
  std::string_view value = std::string_view(lexer->tree->text).substr(start);
  const bool missingQuote =
      quote && suspicious > kMissingQuoteThreshold && sawGreaterThan && !literal && !xml &&
      !(def && def->checker == AttributeChecker::ScriptAttribute) &&
      !(uri && value.starts_with("javascript:")) && !value.starts_with("<xml ");
  const bool unquotedEmpty = !quote && value.empty();
  if (!literal && !xml && !keepsWhiteSpaceAtEnds(name)) {
    while (!value.empty() && isTrimmedWhite(value.front())) value.remove_prefix(1);
    while (!value.empty() && isTrimmedWhite(value.back())) value.remove_suffix(1);
  }
  char* copy = unquotedEmpty || value.empty() ? nullptr : copyDocumentText(lexer, value);
  lexer->tree->text.resize(start);
  if (missingQuote)
    reportTagError(lexer->reporter, nullptr, lexer->token, MessageCode::SuspectedMissingQuote);
  if (unquotedEmpty) return nullptr;
  if (quote) *delimiter = quote;
  return copy;
}

NodeAttribute* parseAttributes(Lexer* lexer, bool* isEmpty) {
  InputStream* in = lexer->input;
  const bool xml = isXmlInput(lexer) || isForeignTag(lexer, lexer->token);
  const bool foreign = lexer->inForeign;
  NodeAttribute* list = nullptr;
  NodeAttribute** tail = &list;
  auto append = [&](NodeAttribute* attribute) {
    *tail = attribute;
    tail = &attribute->next;
  };
  while (!isEndOfInput(in) || in->hasPushback()) {
    Node* asp = nullptr;
    Node* php = nullptr;
    const std::string_view scanned = scanAttributeName(lexer, isEmpty, &asp, &php);
    if (!scanned.empty()) {
      // Looked up once: the value's reading and the attribute both need it.
      // A name the dictionary knows is spelt as its entry: no copy.
      std::string& text = lexer->tree->text;
      const std::size_t length = scanned.size();
      const std::size_t nameStart = text.size() - length;
      text.push_back('\0');
      const AttributeDef* def = lookupAttribute(lexer->attributes, text.c_str() + nameStart);
      const char* name =
          def ? def->name : copyDocumentText(lexer, {text.data() + nameStart, length});
      text.resize(nameStart);
      int32_t delimiter = '"';
      char* value = parseAttributeValue(lexer, std::string_view(name, length), def, false, isEmpty,
                                        &delimiter);
      if (isValidAttrName(name) || (xml && isValidXmlName(std::string_view(name, length)))) {
        // The name and value are the document's own copies already.
        NodeAttribute* attribute = newAttribute(lexer);
        attribute->name = name;
        attribute->value = value;
        attribute->delimiter = delimiter;
        attribute->attrDef = foreign ? nullptr : def;  // foreign: not an HTML attribute
        append(attribute);
      } else if (std::string_view(name).ends_with('"')) {
        reportOnTag(lexer, MessageCode::MissingQuoteMark);
      } else if (!value) {
        reportOnTag(lexer, MessageCode::MissingAttributeValue, name);
      } else {
        reportOnTag(lexer, MessageCode::InvalidAttributeName, name, value);
      }
    } else if (asp || php) {
      NodeAttribute* block = newAttribute(lexer);
      if (asp)
        setAttributeBlock(lexer->tree, block, ServerBlock::Asp, asp);
      else
        setAttributeBlock(lexer->tree, block, ServerBlock::Php, php);
      append(block);
    } else {
      break;
    }
  }
  return list;
}

}  // namespace quarv
