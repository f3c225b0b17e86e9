// Script and style content: read as text up to the first end tag of the
// container's name, as browsers do (no nesting), marking stray end tags.
// Script content follows the browsers' escapes too: after "<!--" a
// "<script" start tag makes the next "</script" content, until "-->".
// Template content (HTML5) is inert markup: nested templates are counted and
// other end tags are plain content.
#include <string>
#include <string_view>

#include "base/reporter.h"
#include "base/string_helpers.h"
#include "dictionaries/tag_dictionary.h"
#include "lexer/character_classes.h"
#include "lexer/lexer.h"
#include "lexer/node_ops.h"
#include "lexer/tokenizer_internal.h"

namespace quarv::tokenizer {
namespace {

constexpr uint32_t kEndTagPositionSetBack = 3;

// Script without attributes, or one whose language or type names JavaScript.
bool isJavaScript(const Node* container) {
  if (!container->attributes) return true;
  for (const NodeAttribute* attribute = container->attributes; attribute;
       attribute = attribute->next) {
    if (!attribute->name || !attribute->value) continue;
    if ((equalsNoCase(attribute->name, "language") || equalsNoCase(attribute->name, "type")) &&
        findSubstringNoCase(attribute->value, "javascript"))
      return true;
  }
  return false;
}

// The characters that may follow the name of an end tag that closes raw text.
bool endsRawEndTagName(int32_t c) {
  return isWhite(c) || c == '/' || c == '>';
}

enum class RawState { Data, StartTagName, EndTagName };

// Where script content stands with respect to "<!--" and "<script".
enum class ScriptEscape { None, Escaped, DoubleEscaped };

class RawReader {
 public:
  RawReader(Lexer* lexer, Node* container)
      : lexer_(lexer),
        in_(lexer->input),
        container_(container),
        name_(container->elementName ? container->elementName : ""),
        hasSource_(findAttributeByName(container, "src") != nullptr),
        isScript_(nodeIs(container, TagId::Script)),
        isTemplate_(nodeIs(container, TagId::Template)),
        literal_(nodeIs(container, TagId::Xmp) || nodeIs(container, TagId::Plaintext) ||
                 isTemplate_),
        endless_(nodeIs(container, TagId::Plaintext)) {}

  Node* read();

 private:
  // False when the content ends here with nothing (a script with src).
  bool handleLessThan();
  void takePlainRun();
  // True when the end tag of the container was found.
  bool endTagName(int32_t c);
  void strayEndTag();
  void endTagAtEnd();
  void giveBackEndTag(int32_t c, uint32_t tagStart);
  Node* contentNode(uint32_t end);
  // Follows "<!--" and "-->" in script content, c being the last character.
  void trackEscape(int32_t c);
  bool contentEndsWith(std::string_view tail) const;

  Lexer* lexer_;
  InputStream* in_;
  Node* container_;
  std::string_view name_;
  bool hasSource_;
  bool isScript_;
  bool isTemplate_;
  bool literal_;  // old literal-text elements: end tags of other names are just text
  bool endless_;  // plaintext: nothing ends it but the end of the input
  RawState state_ = RawState::Data;
  uint32_t tagStart_ = 0;   // offset of the "<" of the tag being read
  uint32_t nameStart_ = 0;  // offset of its name
  bool escaped_ = false;    // the end tag was written "<\/"
  bool allWhite_ = true;
  int nesting_ = 0;  // templates open inside a template
  ScriptEscape escape_ = ScriptEscape::None;
};

bool RawReader::contentEndsWith(std::string_view tail) const {
  const std::string_view content = std::string_view(lexer_->tree->text).substr(lexer_->textStart);
  return content.ends_with(tail);
}

void RawReader::trackEscape(int32_t c) {
  if (escape_ == ScriptEscape::None) {
    if (c == '-' && contentEndsWith("<!--")) escape_ = ScriptEscape::Escaped;
  } else if (c == '>' && contentEndsWith("-->")) {
    escape_ = ScriptEscape::None;
  }
}

// Takes the content ahead in place that the loop in read() would only
// append: printable ASCII other than "<", "-" and ">" (the last two for the
// escapes of scripts).
void RawReader::takePlainRun() {
  std::string& text = lexer_->tree->text;
  const std::size_t before = text.size();
  bool white = true;
  takeRuns(in_, [&](const uint8_t* p, const uint8_t* end, uint32_t& chars) {
    const uint8_t* from = p;
    for (; p < end; ++p) {
      const uint8_t b = *p;
      if (b < ' ' || b >= 0x80 || b == '<' || b == '-' || b == '>') break;
      if (b != ' ') white = false;
    }
    chars += uint32_t(p - from);
    text.append(reinterpret_cast<const char*>(from), std::size_t(p - from));
    return p;
  });
  if (text.size() == before) return;
  if (!white) allWhite_ = false;
  lexer_->textEnd = lexer_->tree->textSize();
}

bool RawReader::handleLessThan() {
  const int32_t d = readChar(in_);
  if (isLetterChar(d)) {
    if (hasSource_ && allWhite_ && isScript_) {
      // What follows is read, and written, as markup outside the script.
      lexer_->browserText = nullptr;
      in_->nulIsReplacement = false;
      ungetChar(d, in_);
      ungetChar('<', in_);
      lexer_->tree->text.resize(lexer_->textStart);
      return false;
    }
    if (isTemplate_ || (isScript_ && escape_ == ScriptEscape::Escaped)) {
      nameStart_ = lexer_->tree->textSize();
      state_ = RawState::StartTagName;
    }
    appendLexerByte(lexer_, uint8_t(d));
  } else if (d == '/' || d == '\\') {
    const bool backslash = d == '\\';
    const int32_t e = backslash ? readChar(in_) : '/';
    const int32_t letter = e == '/' ? readChar(in_) : -1;
    if (e == '/' && isLetterChar(letter)) {
      tagStart_ = lexer_->tree->textSize() - 1;
      if (backslash) appendLexerByte(lexer_, '\\');
      appendLexerByte(lexer_, '/');
      ungetChar(letter, in_);
      nameStart_ = lexer_->tree->textSize();
      escaped_ = backslash;
      state_ = RawState::EndTagName;
      return true;  // an end tag does not count as content
    } else {
      ungetChar(letter, in_);
      if (backslash) ungetChar(e, in_);
      ungetChar(d, in_);
    }
  } else {
    ungetChar(d, in_);
  }
  allWhite_ = false;
  return true;
}

void RawReader::giveBackEndTag(int32_t c, uint32_t tagStart) {
  ungetChar(c, in_);
  const std::string name =
      lexer_->tree->text.substr(nameStart_, lexer_->tree->textSize() - 1 - nameStart_);
  for (auto it = name.rbegin(); it != name.rend(); ++it)
    ungetChar(static_cast<unsigned char>(*it), in_);
  ungetChar('/', in_);
  ungetChar('<', in_);
  lexer_->tree->text.resize(tagStart);
}

bool RawReader::endTagName(int32_t c) {
  const std::string_view name = std::string_view(lexer_->tree->text)
                                    .substr(nameStart_, lexer_->tree->textSize() - 1 - nameStart_);
  // Only "</" and exactly the container's name end it; "<\/" is text to a browser.
  if (!escaped_ && !endless_ && equalsNoCase(name, name_) && endsRawEndTagName(c)) {
    if (escape_ == ScriptEscape::DoubleEscaped) {
      escape_ = ScriptEscape::Escaped;  // content, as a browser reads it
      allWhite_ = false;
      return false;
    }
    if (nesting_ > 0) {
      --nesting_;
      allWhite_ = false;
      return false;
    }
    giveBackEndTag(c, tagStart_);
    return true;
  }
  allWhite_ = false;
  strayEndTag();
  return false;
}

void RawReader::strayEndTag() {
  if (escaped_ || literal_) return;
  lexer_->line = in_->line;
  lexer_->column = int32_t(in_->column) - int32_t(kEndTagPositionSetBack);
  reportTagWarning(lexer_->reporter, nullptr, nullptr, MessageCode::SlashLetterInRawContent);
  // The escape is JavaScript's; a style sheet would read the backslash.
  if (isScript_ && isJavaScript(container_))
    lexer_->tree->text.insert(lexer_->tree->text.begin() + tagStart_ + 1, '\\');
}

// An end tag cut off by the end of input is settled as the character after
// its name would settle it when the written content is read again.
void RawReader::endTagAtEnd() {
  state_ = RawState::Data;
  const std::string_view name = std::string_view(lexer_->tree->text).substr(nameStart_);
  if (!escaped_ && !endless_ && equalsNoCase(name, name_)) {
    // The container's own end tag: it is written whole.
    lexer_->tree->text.resize(tagStart_);
    return;
  }
  allWhite_ = false;
  strayEndTag();
}

Node* RawReader::contentNode(uint32_t end) {
  Node* text = newNode(lexer_);
  text->kind = NodeKind::Text;
  text->textStart = lexer_->textStart;
  text->textEnd = end;
  lexer_->textEnd = end;
  return text;
}

Node* RawReader::read() {
  for (;;) {
    if (state_ == RawState::Data) takePlainRun();
    const int32_t c = readChar(in_);
    if (c == -1) break;
    appendLexerChar(lexer_, uint32_t(c));
    lexer_->textEnd = lexer_->tree->textSize();
    if (state_ == RawState::StartTagName) {
      if (isLetterChar(c)) continue;
      state_ = RawState::Data;
      const std::string_view name =
          std::string_view(lexer_->tree->text)
              .substr(nameStart_, lexer_->tree->textSize() - 1 - nameStart_);
      if (equalsNoCase(name, name_) && endsRawEndTagName(c)) {
        if (isTemplate_)
          ++nesting_;
        else
          escape_ = ScriptEscape::DoubleEscaped;
      }
    } else if (state_ == RawState::EndTagName) {
      if (isLetterChar(c)) continue;
      state_ = RawState::Data;
      if (endTagName(c))
        return contentNode(allWhite_ ? lexer_->textStart : lexer_->tree->textSize());
    }
    if (isScript_) trackEscape(c);
    if (c == '<') {
      if (!handleLessThan()) return nullptr;
    } else if (!isWhite(c)) {
      allWhite_ = false;
    }
  }
  if (state_ == RawState::EndTagName) endTagAtEnd();
  // Templates cut off inside this one are closed, or read again they would
  // take this template's end tag and the rest of the page.
  for (; nesting_ > 0; --nesting_) {
    lexer_->tree->text.append("</");
    lexer_->tree->text.append(name_);
    lexer_->tree->text.push_back('>');
  }
  // A "<script" cut off after "<!--" is the opener of a double escape once
  // the line end written after the content follows it.
  if (state_ == RawState::StartTagName && escape_ == ScriptEscape::Escaped &&
      equalsNoCase(std::string_view(lexer_->tree->text).substr(nameStart_), name_))
    escape_ = ScriptEscape::DoubleEscaped;
  // Content cut off after "<!--" and "<script" would take in the end tag
  // written after it: a "-->" of its own, a comment line to JavaScript, ends
  // the escape first.
  if (escape_ == ScriptEscape::DoubleEscaped) lexer_->tree->text.append("\n-->");
  if (!endless_)
    reportTagWarning(lexer_->reporter, container_, container_, MessageCode::MissingEndTag);
  return contentNode(allWhite_ ? lexer_->textStart : lexer_->tree->textSize());
}

}  // namespace

Node* readRawContent(Lexer* lexer, Node* container) {
  if (!container) return nullptr;
  moveTokenPosition(lexer);
  lexer->wasWhite = false;
  lexer->textStart = lexer->textEnd = lexer->tree->textSize();
  return RawReader(lexer, container).read();
}

}  // namespace quarv::tokenizer
