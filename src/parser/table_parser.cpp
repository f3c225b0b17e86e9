// Tables, row groups, rows and column groups. Missing rows and cells are
// inferred; text and elements that cannot stand in a table are moved out in
// front of it and parsed there; inline elements opened before the table or
// in one cell are not carried into the cells that follow.
#include "parser/content_parsing.h"

namespace quarv {

using namespace parsing;

namespace {

void fixEmptyRow(Parser* parser, Node* row) {
  if (row->firstChild) return;
  Node* cell = inferElement(parser->lexer, TagId::Td);
  appendChild(row, cell);
  reportTagWarning(parser->reporter, row, cell, MessageCode::MissingStartTag);
}

// Content moved out in front of the table is parsed there; a row, cell or
// row group end tag ends it and hands control back to the table.
void parseExiled(Parser* parser, Node* node) {
  parser->exiled = true;
  if (nodeIsElement(node)) parseElement(parser, node, LexerMode::SkipSpace);
  parser->exiled = false;
}

// Puts the moved node in front of the table. An input there would stand
// directly in body, where reading wraps it in a form: it gets that form now.
void placeBeforeTable(Parser* parser, Node* table, Node* token) {
  if (!nodeIs(token, TagId::Input) || !nodeIs(table->parent, TagId::Body)) {
    insertBefore(table, token);
    return;
  }
  Node* form = table->prev;
  if (!nodeIs(form, TagId::Form) || !form->implicit || form->closed) {
    form = inferElement(parser->lexer, TagId::Form);
    insertBefore(table, form);
  }
  appendChild(form, token);
}

// Inserts node in front of the table that holds row. A row outside any
// table (a pre split by a row leaves one behind it) stands for the table:
// moving the node in front of the row's parent instead would climb out of
// the body, and at the top level past the root, one level per repetition.
void moveBeforeTable(Parser* parser, Node* row, Node* node) {
  for (Node* ancestor = row->parent; ancestor; ancestor = ancestor->parent) {
    if (nodeIs(ancestor, TagId::Table)) {
      placeBeforeTable(parser, ancestor, node);
      return;
    }
  }
  insertBefore(row, node);
}

// Rows drop the white space a text begins with; moved in front of the
// table next to the words before it, the text gets its space back, as the
// browser, which moves the text whole, shows it.
void keepDroppedSpace(Parser* parser, Node* token) {
  Lexer* lexer = parser->lexer;
  if (!nodeIsText(token) || !lexer->droppedSpace) return;
  const Node* previous = token->prev;
  if (!nodeIsText(previous) || previous->textStart >= previous->textEnd) return;
  const char last = lexer->tree->text[previous->textEnd - 1];
  if (last == ' ' || last == '\n') return;
  insertBefore(token, newLiteralTextNode(lexer, " "));
}

bool movesOutOfTable(const Node* token) {
  return nodeIsText(token) || hasModel(token, ContentModelBit::Block | ContentModelBit::Inline);
}

bool isCellTag(const Node* node) {
  return nodeIs(node, TagId::Td) || nodeIs(node, TagId::Th);
}

// A table start tag outside any cell ends the open table and begins the
// next one, as in browsers: content between them stays between them.
bool isTableStart(const Node* node) {
  return isStartTag(node) && nodeIs(node, TagId::Table);
}

// Appends a row inferred around the pushed-back token and parses it.
void parseInferredRow(Parser* parser, Node* parent, Node* token) {
  const PushedBack pending = pushBackForWrapper(parser, token);
  Node* row = inferElement(parser->lexer, TagId::Tr);
  reportTagWarning(parser->reporter, parent, row, MessageCode::MissingStartTag);
  appendAndParse(parser, parent, row, LexerMode::SkipSpace);
  discardIfUnplaced(parser, parent, pending);
}

void parseTableContent(Parser* parser, Node* table) {
  while (Node* token = getToken(parser, LexerMode::SkipSpace)) {
    if (isEndTagOf(token, table)) {
      freeNode(parser->lexer, token);
      table->closed = true;
      return;
    }
    if (insertMiscNode(table, token)) continue;
    if (!token->tagDef && !nodeIsText(token)) {
      discardToken(parser, table, token);
      continue;
    }
    if (isTableStart(token)) {
      reportTagWarning(parser->reporter, table, token, MessageCode::MissingEndTagBefore);
      ungetToken(parser);
      return;
    }
    if (nodeIsText(token) || nodeIsElement(token)) {
      if (isCellTag(token) || nodeIs(token, TagId::Table)) {
        parseInferredRow(parser, table, token);
        continue;
      }
      if (movesOutOfTable(token)) {
        placeBeforeTable(parser, table, token);
        keepDroppedSpace(parser, token);
        reportTagWarning(parser->reporter, table, token, MessageCode::TagNotAllowedIn);
        parseExiled(parser, token);
        continue;
      }
      if (hasModel(token, ContentModelBit::HeadContent)) {
        moveToHead(parser, table, token);
        continue;
      }
    }
    if (isEndTag(token)) {
      if (nodeIs(token, TagId::Form)) {
        discardFormTag(parser, table, token);
        continue;
      }
      if (hasModel(token, ContentModelBit::TableContent | ContentModelBit::Row |
                              ContentModelBit::Block | ContentModelBit::Inline)) {
        discardToken(parser, table, token);
        continue;
      }
      if (hasAncestorTag(parser, table, token->tagDef)) {
        reportTagWarning(parser->reporter, table, token, MessageCode::MissingEndTagBefore);
        ungetToken(parser);
        return;
      }
    }
    if (!hasModel(token, ContentModelBit::TableContent)) {
      ungetToken(parser);
      reportTagWarning(parser->reporter, table, token, MessageCode::TagNotAllowedIn);
      return;
    }
    if (nodeIsElement(token)) {
      appendAndParse(parser, table, token, LexerMode::SkipSpace);
      continue;
    }
    discardToken(parser, table, token);
  }
  reportTagWarning(parser->reporter, table, table, MessageCode::MissingEndTag);
}

}  // namespace

void parseTable(Parser* parser, Node* table, LexerMode) {
  cancelReplay(parser);
  const std::size_t savedBase = parser->inlineStackBase;
  parser->inlineStackBase = parser->inlineStack.size();
  parseTableContent(parser, table);
  parser->inlineStackBase = savedBase;
}

void parseRowGroup(Parser* parser, Node* rowGroup, LexerMode) {
  while (Node* token = getToken(parser, LexerMode::SkipSpace)) {
    // A start tag of the same kind opens the next group; "<tbody/>" counts.
    if (token->tagDef == rowGroup->tagDef && (isEndTag(token) || nodeIsElement(token))) {
      if (isEndTag(token)) {
        freeNode(parser->lexer, token);
        rowGroup->closed = true;
      } else {
        ungetToken(parser);
      }
      return;
    }
    if ((isEndTag(token) && nodeIs(token, TagId::Table)) || isTableStart(token)) {
      ungetToken(parser);
      return;
    }
    if (insertMiscNode(rowGroup, token)) continue;
    if (!nodeIsText(token) && !token->tagDef) {
      discardToken(parser, rowGroup, token);
      continue;
    }
    if (nodeIsText(token) || nodeIsElement(token)) {
      if (isCellTag(token)) {
        parseInferredRow(parser, rowGroup, token);
        continue;
      }
      if (movesOutOfTable(token)) {
        moveBeforeTable(parser, rowGroup, token);
        keepDroppedSpace(parser, token);
        reportTagWarning(parser->reporter, rowGroup, token, MessageCode::TagNotAllowedIn);
        parseExiled(parser, token);
        continue;
      }
      if (hasModel(token, ContentModelBit::HeadContent)) {
        moveToHead(parser, rowGroup, token);
        continue;
      }
    }
    if (isEndTag(token)) {
      if (nodeIs(token, TagId::Form)) {
        discardFormTag(parser, rowGroup, token);
        continue;
      }
      if (hasModel(token, ContentModelBit::Block | ContentModelBit::Inline) ||
          nodeIs(token, TagId::Tr) || isCellTag(token)) {
        discardToken(parser, rowGroup, token);
        continue;
      }
      if (hasAncestorTag(parser, rowGroup, token->tagDef)) {
        ungetToken(parser);
        return;
      }
      discardToken(parser, rowGroup, token);
      continue;
    }
    if (hasModel(token, ContentModelBit::RowGroup)) {
      ungetToken(parser);
      return;
    }
    if (!nodeIs(token, TagId::Tr)) {
      parseInferredRow(parser, rowGroup, token);
      continue;
    }
    appendAndParse(parser, rowGroup, token, LexerMode::SkipSpace);
  }
}

void parseRow(Parser* parser, Node* row, LexerMode) {
  while (Node* token = getToken(parser, LexerMode::SkipSpace)) {
    // A start tag of another row ends this one; "<tr/>" counts.
    if (token->tagDef == row->tagDef && (isEndTag(token) || nodeIsElement(token))) {
      if (isEndTag(token)) {
        freeNode(parser->lexer, token);
        row->closed = true;
      } else {
        ungetToken(parser);
      }
      fixEmptyRow(parser, row);
      return;
    }
    if (isEndTag(token)) {
      if ((hasModel(token, ContentModelBit::HtmlStructure | ContentModelBit::TableContent) ||
           nodeIs(token, TagId::Table)) &&
          hasAncestorTag(parser, row, token->tagDef)) {
        ungetToken(parser);
        return;
      }
      if (nodeIs(token, TagId::Form)) {
        discardFormTag(parser, row, token);
        continue;
      }
      if (hasModel(token, ContentModelBit::Block | ContentModelBit::Inline) || isCellTag(token)) {
        discardToken(parser, row, token);
        continue;
      }
    }
    if (insertMiscNode(row, token)) continue;
    if (isTableStart(token)) {
      ungetToken(parser);
      fixEmptyRow(parser, row);
      return;
    }
    if ((!nodeIsText(token) && !token->tagDef) || nodeIs(token, TagId::Table)) {
      discardToken(parser, row, token);
      continue;
    }
    if (hasModel(token, ContentModelBit::RowGroup)) {
      ungetToken(parser);
      return;
    }
    if (isEndTag(token)) {
      discardToken(parser, row, token);
      continue;
    }
    PushedBack pushedBack;
    if (isStartTag(token) && nodeIs(token, TagId::Form)) {
      pushedBack = pushBackForWrapper(parser, token);
      token = inferElement(parser->lexer, TagId::Td);
      reportTagWarning(parser->reporter, row, token, MessageCode::MissingStartTag);
    } else if (movesOutOfTable(token)) {
      moveBeforeTable(parser, row, token);
      keepDroppedSpace(parser, token);
      reportTagWarning(parser->reporter, row, token, MessageCode::TagNotAllowedIn);
      const bool excludeBlocks = parser->excludeBlocks;
      parser->excludeBlocks = false;
      parseExiled(parser, token);
      parser->excludeBlocks = excludeBlocks;
      continue;
    } else if (hasModel(token, ContentModelBit::HeadContent)) {
      moveToHead(parser, row, token);
      continue;
    }
    if (isCellTag(token)) {
      const bool excludeBlocks = parser->excludeBlocks;
      parser->excludeBlocks = false;
      appendAndParse(parser, row, token, LexerMode::SkipSpace);
      parser->excludeBlocks = excludeBlocks;
      popInlineToBase(parser);
      discardIfUnplaced(parser, row, pushedBack);
      continue;
    }
    reportTagWarning(parser->reporter, row, token, MessageCode::TagNotAllowedIn);
    freeNode(parser->lexer, token);
  }
}

void parseColGroup(Parser* parser, Node* colGroup, LexerMode) {
  while (Node* token = getToken(parser, LexerMode::SkipSpace)) {
    if (isEndTagOf(token, colGroup)) {
      freeNode(parser->lexer, token);
      colGroup->closed = true;
      return;
    }
    if (isEndTag(token)) {
      if (nodeIs(token, TagId::Form)) {
        discardFormTag(parser, colGroup, token);
        continue;
      }
      if (hasAncestorTag(parser, colGroup, token->tagDef)) {
        ungetToken(parser);
        return;
      }
    }
    if (nodeIsText(token)) {
      ungetToken(parser);
      return;
    }
    if (insertMiscNode(colGroup, token)) continue;
    if (!token->tagDef) {
      discardToken(parser, colGroup, token);
      continue;
    }
    if (!nodeIs(token, TagId::Col)) {
      ungetToken(parser);
      return;
    }
    if (isEndTag(token)) {
      discardToken(parser, colGroup, token);
      continue;
    }
    appendAndParse(parser, colGroup, token, LexerMode::SkipSpace);
  }
}

}  // namespace quarv
