// Helpers shared by the parse routines of body content: blocks, inline
// content, lists, preformatted text, tables and form controls. The general
// parser helpers they build on are in parser_internal.h.
#pragma once

#include <cstdint>

#include "base/advice_bits.h"
#include "charsets/input_stream.h"
#include "parser/heading_scope.h"
#include "parser/open_elements.h"
#include "parser/parser_internal.h"

namespace quarv::parsing {

inline bool hasModel(const Node* node, ContentModel bits) {
  return (modelOf(node) & bits) != 0;
}

// The token is the end tag of the element's own tag.
inline bool isEndTagOf(const Node* token, const Node* element) {
  return isEndTag(token) && token->tagDef && token->tagDef == element->tagDef;
}

// A frame or frameset tag met in body content outside noframes: it has no
// place there, and the content around it goes on as if it were absent.
inline bool isStrayFrame(const Parser* parser, const Node* element, const Node* token) {
  if (!nodeIs(token, TagId::Frame) && !nodeIs(token, TagId::Frameset)) return false;
  return !nodeIs(element, TagId::Noframes) &&
         !hasAncestorTag(parser, element, tagForId(parser->tags, TagId::Noframes));
}

// Content moved out in front of a table ends at the start tag of a row,
// cell, row group, caption or column, which the table takes back: browsers
// close the moved elements there, so the content after the tag is apart.
inline bool endsMovedContent(const Parser* parser, const Node* token) {
  return parser->exiled && nodeIsElement(token) &&
         hasModel(token, ContentModelBit::TableContent | ContentModelBit::Row);
}

// A form tag that cannot be placed; from now on discards count as errors.
inline void discardFormTag(Parser* parser, Node* element, Node* token) {
  parser->reporter->addFormAdvice(FormAdviceBit::DiscardedFormTag);
  discardToken(parser, element, token);
}

// Closes the inline elements opened inside the current table or object.
inline void popInlineToBase(Parser* parser) {
  while (parser->inlineStack.size() > parser->inlineStackBase) popInline(parser, nullptr);
}

// Lists and form controls do not re-open inline elements left pending.
inline void clearInsertPoint(Parser* parser) {
  parser->insertPoint = SIZE_MAX;
}

// Appends the child and parses it, as parseElement does.
inline void appendAndParse(Parser* parser, Node* parent, Node* child, LexerMode mode) {
  appendChild(parent, child);
  parseElement(parser, child, mode);
}

// Parses a child with a protected inline base: inline elements open
// outside it are not re-opened inside, and those left open inside do not
// leak out.
inline void appendAndParseProtected(Parser* parser, Node* parent, Node* child, LexerMode mode) {
  const std::size_t savedBase = parser->inlineStackBase;
  parser->inlineStackBase = parser->inlineStack.size();
  appendAndParse(parser, parent, child, mode);
  popInlineToBase(parser);
  parser->inlineStackBase = savedBase;
}

// A token given back to the lexer for an element inferred around it, and
// where the input stood at that moment.
struct PushedBack {
  const Node* token = nullptr;
  NodeKind kind = NodeKind::Root;
  const TagDef* tagDef = nullptr;
  uint32_t line = 0;
  uint32_t column = 0;
};

inline PushedBack pushBackForWrapper(Parser* parser, const Node* token) {
  ungetToken(parser);
  const InputStream* in = parser->lexer->input;
  return {token, token->kind, token->tagDef, in ? in->line : 0, in ? in->column : 0};
}

// After the inferred element has been parsed: when the same token still
// waits unchanged and no input has been read since, nothing could place it,
// and inferring again would repeat forever; it is discarded instead.
inline void discardIfUnplaced(Parser* parser, Node* element, const PushedBack& pending) {
  const Lexer* lexer = parser->lexer;
  const InputStream* in = parser->lexer->input;
  const Node* token = lexer->token;
  if (!pending.token || !parser->pushed || token != pending.token || parser->insertNode ||
      parser->hasInsertPoint())
    return;
  if (token->kind != pending.kind || token->tagDef != pending.tagDef) return;
  if (in && (in->line != pending.line || in->column != pending.column)) return;
  discardToken(parser, element, getToken(parser, LexerMode::SkipSpace));
}

}  // namespace quarv::parsing
