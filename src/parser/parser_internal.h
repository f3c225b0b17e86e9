// Helpers that the parse routines share. Not for use outside src/parser.
#pragma once

#include "base/reporter.h"
#include "config/option_store.h"
#include "dictionaries/attribute_dictionary.h"
#include "dictionaries/tag_def.h"
#include "dictionaries/tag_dictionary.h"
#include "lexer/lexer.h"
#include "lexer/node_ops.h"
#include "lexer/tokenizer.h"
#include "parser/inline_stack.h"
#include "parser/parse_routines.h"
#include "parser/parser.h"
#include "parser/token_stream.h"
#include "parser/tree_ops.h"
#include "parser/tree_repairs.h"

namespace quarv::parsing {

inline ContentModel modelOf(const Node* node) {
  return node && node->tagDef ? node->tagDef->model : 0;
}

inline bool isStartTag(const Node* node) {
  return node && node->kind == NodeKind::StartTag;
}
inline bool isEndTag(const Node* node) {
  return node && node->kind == NodeKind::EndTag;
}

// Reports the token as unexpected and frees it.
inline void discardToken(Parser* parser, Node* element, Node* token) {
  reportTagWarning(parser->reporter, element, token, MessageCode::DiscardingUnexpected);
  freeNode(parser->lexer, token);
}

// The same node delivered by getToken is taken; structural elements written
// as empty tags ("<body/>") still get their content.
inline void openEmptyStructure(Node* node) {
  if (node->kind == NodeKind::EmptyTag) node->kind = NodeKind::StartTag;
}

}  // namespace quarv::parsing
