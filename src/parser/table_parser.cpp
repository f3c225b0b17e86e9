// Tables, row groups, rows and column groups. Missing rows and cells are
// inferred; text and elements that cannot stand in a table are moved out in
// front of it and parsed there; inline elements opened before the table or
// in one cell are not carried into the cells that follow.
#include "parser/content_parsing.h"

namespace quarv {

using namespace parsing;

namespace {

// Inserts node in front of the table that holds row. A row outside any
// table (a pre split by a row leaves one behind it) stands for the table:
// moving the node in front of the row's parent instead would climb out of
// the body, and at the top level past the root, one level per repetition.
void fixEmptyRow(Document* doc, Node* row) {
  if (row->firstChild) return;
  Node* cell = inferElement(doc, TagId::Td);
  appendChild(row, cell);
  reportTagWarning(doc, row, cell, MessageCode::MissingStartTag);
}

// Content moved out in front of the table is parsed there; a row, cell or
// row group end tag ends it and hands control back to the table.
void parseExiled(Document* doc, Node* node) {
  Lexer* lexer = doc->lexer.get();
  lexer->exiled = true;
  if (nodeIsElement(node)) parseElement(doc, node, LexerMode::SkipSpace);
  lexer->exiled = false;
}

// Puts the moved node in front of the table. An input there would stand
// directly in body, where reading wraps it in a form: it gets that form now.
void placeBeforeTable(Document* doc, Node* table, Node* token) {
  if (!nodeIs(token, TagId::Input) || !nodeIs(table->parent, TagId::Body)) {
    insertBefore(table, token);
    return;
  }
  Node* form = table->prev;
  if (!nodeIs(form, TagId::Form) || !form->implicit || form->closed) {
    form = inferElement(doc, TagId::Form);
    insertBefore(table, form);
  }
  appendChild(form, token);
}

void moveBeforeTable(Document* doc, Node* row, Node* node) {
  for (Node* ancestor = row->parent; ancestor; ancestor = ancestor->parent) {
    if (nodeIs(ancestor, TagId::Table)) {
      placeBeforeTable(doc, ancestor, node);
      return;
    }
  }
  insertBefore(row, node);
}

bool movesOutOfTable(const Node* token) {
  return nodeIsText(token) || hasModel(token, Block | Inline);
}

bool isCellTag(const Node* node) {
  return nodeIs(node, TagId::Td) || nodeIs(node, TagId::Th);
}

// Appends a row inferred around the pushed-back token and parses it.
void parseInferredRow(Document* doc, Node* parent, Node* token) {
  const PushedBack pending = pushBackForWrapper(doc, token);
  Node* row = inferElement(doc, TagId::Tr);
  reportTagWarning(doc, parent, row, MessageCode::MissingStartTag);
  appendAndParse(doc, parent, row, LexerMode::SkipSpace);
  discardIfUnplaced(doc, parent, pending);
}

void parseTableContent(Document* doc, Node* table) {
  while (Node* token = getToken(doc, LexerMode::SkipSpace)) {
    if (isEndTagOf(token, table)) {
      freeNode(doc, token);
      table->closed = true;
      return;
    }
    if (insertMiscNode(table, token)) continue;
    if (!token->tagDef && !nodeIsText(token)) {
      discardToken(doc, table, token);
      continue;
    }
    if (nodeIsText(token) || nodeIsElement(token)) {
      if (isCellTag(token) || nodeIs(token, TagId::Table)) {
        parseInferredRow(doc, table, token);
        continue;
      }
      if (movesOutOfTable(token)) {
        placeBeforeTable(doc, table, token);
        reportTagWarning(doc, table, token, MessageCode::TagNotAllowedIn);
        parseExiled(doc, token);
        continue;
      }
      if (hasModel(token, HeadContent)) {
        moveToHead(doc, table, token);
        continue;
      }
    }
    if (isEndTag(token)) {
      if (nodeIs(token, TagId::Form)) {
        discardFormTag(doc, table, token);
        continue;
      }
      if (hasModel(token, TableContent | Row | Block | Inline)) {
        discardToken(doc, table, token);
        continue;
      }
      if (hasAncestorTag(doc, table, token->tagDef)) {
        reportTagWarning(doc, table, token, MessageCode::MissingEndTagBefore);
        ungetToken(doc);
        return;
      }
    }
    if (!hasModel(token, TableContent)) {
      ungetToken(doc);
      reportTagWarning(doc, table, token, MessageCode::TagNotAllowedIn);
      return;
    }
    if (nodeIsElement(token)) {
      appendAndParse(doc, table, token, LexerMode::SkipSpace);
      continue;
    }
    discardToken(doc, table, token);
  }
  reportTagWarning(doc, table, table, MessageCode::MissingEndTag);
}

}  // namespace

void parseTable(Document* doc, Node* table, LexerMode) {
  Lexer* lexer = doc->lexer.get();
  cancelReplay(doc);
  const std::size_t savedBase = lexer->inlineStackBase;
  lexer->inlineStackBase = lexer->inlineStack.size();
  parseTableContent(doc, table);
  lexer->inlineStackBase = savedBase;
}

void parseRowGroup(Document* doc, Node* rowGroup, LexerMode) {
  while (Node* token = getToken(doc, LexerMode::SkipSpace)) {
    // A start tag of the same kind opens the next group; "<tbody/>" counts.
    if (token->tagDef == rowGroup->tagDef && (isEndTag(token) || nodeIsElement(token))) {
      if (isEndTag(token)) {
        freeNode(doc, token);
        rowGroup->closed = true;
      } else {
        ungetToken(doc);
      }
      return;
    }
    if (isEndTag(token) && nodeIs(token, TagId::Table)) {
      ungetToken(doc);
      return;
    }
    if (insertMiscNode(rowGroup, token)) continue;
    if (!nodeIsText(token) && !token->tagDef) {
      discardToken(doc, rowGroup, token);
      continue;
    }
    if (nodeIsText(token) || nodeIsElement(token)) {
      if (isCellTag(token)) {
        parseInferredRow(doc, rowGroup, token);
        continue;
      }
      if (movesOutOfTable(token)) {
        moveBeforeTable(doc, rowGroup, token);
        reportTagWarning(doc, rowGroup, token, MessageCode::TagNotAllowedIn);
        parseExiled(doc, token);
        continue;
      }
      if (hasModel(token, HeadContent)) {
        moveToHead(doc, rowGroup, token);
        continue;
      }
    }
    if (isEndTag(token)) {
      if (nodeIs(token, TagId::Form)) {
        discardFormTag(doc, rowGroup, token);
        continue;
      }
      if (hasModel(token, Block | Inline) || nodeIs(token, TagId::Tr) || isCellTag(token)) {
        discardToken(doc, rowGroup, token);
        continue;
      }
      if (hasAncestorTag(doc, rowGroup, token->tagDef)) {
        ungetToken(doc);
        return;
      }
      discardToken(doc, rowGroup, token);
      continue;
    }
    if (hasModel(token, RowGroup)) {
      ungetToken(doc);
      return;
    }
    if (!nodeIs(token, TagId::Tr)) {
      parseInferredRow(doc, rowGroup, token);
      continue;
    }
    appendAndParse(doc, rowGroup, token, LexerMode::SkipSpace);
  }
}

void parseRow(Document* doc, Node* row, LexerMode) {
  Lexer* lexer = doc->lexer.get();
  while (Node* token = getToken(doc, LexerMode::SkipSpace)) {
    // A start tag of another row ends this one; "<tr/>" counts.
    if (token->tagDef == row->tagDef && (isEndTag(token) || nodeIsElement(token))) {
      if (isEndTag(token)) {
        freeNode(doc, token);
        row->closed = true;
      } else {
        ungetToken(doc);
      }
      fixEmptyRow(doc, row);
      return;
    }
    if (isEndTag(token)) {
      if ((hasModel(token, HtmlStructure | TableContent) || nodeIs(token, TagId::Table)) &&
          hasAncestorTag(doc, row, token->tagDef)) {
        ungetToken(doc);
        return;
      }
      if (nodeIs(token, TagId::Form)) {
        discardFormTag(doc, row, token);
        continue;
      }
      if (hasModel(token, Block | Inline) || isCellTag(token)) {
        discardToken(doc, row, token);
        continue;
      }
    }
    if (insertMiscNode(row, token)) continue;
    if ((!nodeIsText(token) && !token->tagDef) || nodeIs(token, TagId::Table)) {
      discardToken(doc, row, token);
      continue;
    }
    if (hasModel(token, RowGroup)) {
      ungetToken(doc);
      return;
    }
    if (isEndTag(token)) {
      discardToken(doc, row, token);
      continue;
    }
    PushedBack pushedBack;
    if (isStartTag(token) && nodeIs(token, TagId::Form)) {
      pushedBack = pushBackForWrapper(doc, token);
      token = inferElement(doc, TagId::Td);
      reportTagWarning(doc, row, token, MessageCode::MissingStartTag);
    } else if (movesOutOfTable(token)) {
      moveBeforeTable(doc, row, token);
      reportTagWarning(doc, row, token, MessageCode::TagNotAllowedIn);
      const bool excludeBlocks = lexer->excludeBlocks;
      lexer->excludeBlocks = false;
      parseExiled(doc, token);
      lexer->excludeBlocks = excludeBlocks;
      continue;
    } else if (hasModel(token, HeadContent)) {
      moveToHead(doc, row, token);
      continue;
    }
    if (isCellTag(token)) {
      const bool excludeBlocks = lexer->excludeBlocks;
      lexer->excludeBlocks = false;
      appendAndParse(doc, row, token, LexerMode::SkipSpace);
      lexer->excludeBlocks = excludeBlocks;
      popInlineToBase(doc);
      discardIfUnplaced(doc, row, pushedBack);
      continue;
    }
    reportTagWarning(doc, row, token, MessageCode::TagNotAllowedIn);
    freeNode(doc, token);
  }
}

void parseColGroup(Document* doc, Node* colGroup, LexerMode) {
  while (Node* token = getToken(doc, LexerMode::SkipSpace)) {
    if (isEndTagOf(token, colGroup)) {
      freeNode(doc, token);
      colGroup->closed = true;
      return;
    }
    if (isEndTag(token)) {
      if (nodeIs(token, TagId::Form)) {
        discardFormTag(doc, colGroup, token);
        continue;
      }
      if (hasAncestorTag(doc, colGroup, token->tagDef)) {
        ungetToken(doc);
        return;
      }
    }
    if (nodeIsText(token)) {
      ungetToken(doc);
      return;
    }
    if (insertMiscNode(colGroup, token)) continue;
    if (!token->tagDef) {
      discardToken(doc, colGroup, token);
      continue;
    }
    if (!nodeIs(token, TagId::Col)) {
      ungetToken(doc);
      return;
    }
    if (isEndTag(token)) {
      discardToken(doc, colGroup, token);
      continue;
    }
    appendAndParse(doc, colGroup, token, LexerMode::SkipSpace);
  }
}

}  // namespace quarv
