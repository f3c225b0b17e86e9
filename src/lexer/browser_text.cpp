// Browsers read the content of a few elements as text up to the first end
// tag of the element's name, whatever the markup inside looks like. The
// lexer follows that from the start tag on, for the two places where it
// changes what is seen: a comment cannot run past that end tag, and a NUL
// in content that browsers show as text is shown as U+FFFD, where in
// ordinary text it is dropped.
#include <cstring>

#include "dictionaries/tag_def.h"
#include "lexer/character_classes.h"
#include "lexer/node_ops.h"
#include "lexer/tokenizer_internal.h"

namespace quarv::tokenizer {
namespace {

enum class BrowserText { None, Hidden, Shown };

// Shown: the text is displayed (or is a field's value, a title, a script).
// Hidden: frames, embeds and scripts replace the content, which is read here
// as markup for readers without them.
BrowserText browserTextOf(const Node* token) {
  if (!token->tagDef) return BrowserText::None;
  switch (token->tagDef->id) {
    case TagId::Plaintext:
    case TagId::Script:
    case TagId::Style:
    case TagId::Textarea:
    case TagId::Title:
    case TagId::Xmp:
      return BrowserText::Shown;
    case TagId::Iframe:
    case TagId::Noembed:
    case TagId::Noframes:
    case TagId::Noscript:
      return BrowserText::Hidden;
    default:
      return BrowserText::None;
  }
}

}  // namespace

void noteBrowserTextStart(Lexer* lexer, const Node* token) {
  if (lexer->browserText || isXmlInput(lexer) || lexer->inForeign ||
      token->kind != NodeKind::StartTag)
    return;
  const BrowserText kind = browserTextOf(token);
  if (kind == BrowserText::None) return;
  lexer->browserText = token->tagDef;
  lexer->input->nulIsReplacement = kind == BrowserText::Shown;
}

void noteBrowserTextEnd(Lexer* lexer, const Node* token) {
  // Nothing ends plaintext.
  if (!lexer->browserText || token->tagDef != lexer->browserText || nodeIs(token, TagId::Plaintext))
    return;
  lexer->browserText = nullptr;
  lexer->input->nulIsReplacement = false;
}

uint32_t browserTextEndTagBefore(const Lexer* lexer, int32_t c) {
  if (!lexer->browserText || !(isWhite(c) || c == '/' || c == '>')) return 0;
  const char* name = lexer->browserText->name;
  const std::size_t length = std::strlen(name);
  const std::string& text = lexer->tree->text;
  // The buffer ends with "</", the name, then c.
  const std::size_t tagBytes = length + 2;
  if (text.size() < lexer->textStart + tagBytes + 1) return 0;
  const std::size_t at = text.size() - 1 - tagBytes;
  if (text[at] != '<' || text[at + 1] != '/') return 0;
  for (std::size_t i = 0; i < length; ++i)
    if (foldToLower(text[at + 2 + i]) != name[i]) return 0;
  return uint32_t(tagBytes);
}

}  // namespace quarv::tokenizer
