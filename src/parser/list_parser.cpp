// Lists and definition lists. Content that is not an item gets an item
// inferred around it; blocks end a list that was itself inferred around a
// stray item; end tags of enclosing elements end the list.
#include "parser/content_parsing.h"

namespace quarv {

using namespace parsing;

namespace {

// An enclosing element, below the body, that the end tag closes.
bool closesEnclosingElement(const Node* list, const Node* token) {
  for (const Node* ancestor = list->parent; ancestor; ancestor = ancestor->parent) {
    if (nodeIs(ancestor, TagId::Body)) return false;
    if (ancestor->tagDef == token->tagDef) return true;
  }
  return false;
}

// Reads end tags inside a list: true when the list must end, with the token
// pushed back for an enclosing element.
bool endsListAt(Parser* parser, Node* list, Node* token, bool popsInline) {
  if (nodeIs(token, TagId::Form)) {
    discardFormTag(parser, list, token);
    return false;
  }
  if (popsInline && hasModel(token, ContentModelBit::Inline)) {
    popInline(parser, token);
    discardToken(parser, list, token);
    return false;
  }
  if (closesLeftOpenHeading(parser, list, token) || closesEnclosingElement(list, token)) {
    reportTagWarning(parser->reporter, list, token, MessageCode::MissingEndTagBefore);
    ungetToken(parser);
    return true;
  }
  discardToken(parser, list, token);
  return false;
}

Node* inferItem(Parser* parser, Node* list, TagId id) {
  Node* item = inferElement(parser->lexer, id);
  reportTagWarning(parser->reporter, list, item, MessageCode::MissingStartTag);
  return item;
}

// A center inside a definition list moves out after it (before it while the
// list is empty). Returns the list that takes the following items: a new one
// after the center when nothing followed it.
Node* moveCenterOut(Parser* parser, Node* list, Node* center, LexerMode mode) {
  if (list->firstChild)
    insertAfter(list, center);
  else
    insertBefore(list, center);
  parser->excludeBlocks = false;
  parseElement(parser, center, mode);
  parser->excludeBlocks = true;
  if (!center->parent || center->parent->lastChild != center) return list;
  Node* next = inferElement(parser->lexer, TagId::Dl);
  insertAfter(center, next);
  return next;
}

}  // namespace

void parseList(Parser* parser, Node* list, LexerMode) {
  if (modelOf(list) & ContentModelBit::Empty) return;
  Lexer* lexer = parser->lexer;
  clearInsertPoint(parser);
  while (Node* token = getToken(parser, LexerMode::SkipSpace)) {
    if (isEndTagOf(token, list)) {
      freeNode(parser->lexer, token);
      list->closed = true;
      return;
    }
    if (insertMiscNode(list, token)) continue;
    if (!nodeIsText(token) && !token->tagDef) {
      discardToken(parser, list, token);
      continue;
    }
    if (isEndTag(token)) {
      if (endsListAt(parser, list, token, true)) return;
      continue;
    }
    if (nodeIs(token, TagId::Body) && hasAncestor(list, TagId::Head)) {
      // A list in an object in the head: no item could take the body.
      reportTagWarning(parser->reporter, list, token, MessageCode::MissingEndTagBefore);
      ungetToken(parser);
      return;
    }
    if (endsMovedContent(parser, token)) {
      reportTagWarning(parser->reporter, list, token, MessageCode::MissingEndTagBefore);
      ungetToken(parser);
      return;
    }
    PushedBack pushedBack;
    // HTML5: scripts and templates may stand between the items.
    const bool scriptLike =
        lexer->isHtml5 && (nodeIs(token, TagId::Script) || nodeIs(token, TagId::Template));
    if (!nodeIs(token, TagId::Li) && !scriptLike) {
      pushedBack = pushBackForWrapper(parser, token);
      if (nodeIsElement(token) && hasModel(token, ContentModelBit::Block) &&
          parser->excludeBlocks) {
        reportTagWarning(parser->reporter, list, token, MessageCode::MissingEndTagBefore);
        return;
      }
      token = inferItem(parser, list, TagId::Li);
      addStyleProperty(parser->lexer, token, "list-style: none");
    }
    appendAndParse(parser, list, token, LexerMode::SkipSpace);
    discardIfUnplaced(parser, list, pushedBack);
  }
  reportTagWarning(parser->reporter, list, list, MessageCode::MissingEndTag);
}

void parseDefList(Parser* parser, Node* list, LexerMode mode) {
  if (modelOf(list) & ContentModelBit::Empty) return;
  Lexer* lexer = parser->lexer;
  clearInsertPoint(parser);
  while (Node* token = getToken(parser, LexerMode::SkipSpace)) {
    if (isEndTagOf(token, list)) {
      freeNode(parser->lexer, token);
      list->closed = true;
      return;
    }
    if (insertMiscNode(list, token)) continue;
    PushedBack pushedBack;
    if (nodeIsText(token)) {
      pushedBack = pushBackForWrapper(parser, token);
      token = inferItem(parser, list, TagId::Dt);
    } else {
      if (!token->tagDef) {
        discardToken(parser, list, token);
        continue;
      }
      if (isEndTag(token)) {
        if (endsListAt(parser, list, token, false)) return;
        continue;
      }
      if (nodeIs(token, TagId::Center)) {
        list = moveCenterOut(parser, list, token, mode);
        continue;
      }
      // HTML5: a div in a definition list groups terms and definitions.
      if (lexer->isHtml5 && nodeIs(token, TagId::Div) && isStartTag(token)) {
        appendChild(list, token);
        // Its own frame, so that the items below it keep the open-element index.
        openElement(parser, token);
        parseDefList(parser, token, mode);
        closeElement(parser);
        continue;
      }
      if (!nodeIs(token, TagId::Dt) && !nodeIs(token, TagId::Dd)) {
        pushedBack = pushBackForWrapper(parser, token);
        if (!hasModel(token, ContentModelBit::Block | ContentModelBit::Inline)) {
          reportTagWarning(parser->reporter, list, token, MessageCode::TagNotAllowedIn);
          return;
        }
        if (hasModel(token, ContentModelBit::Block) && parser->excludeBlocks) return;
        token = inferItem(parser, list, TagId::Dd);
      }
    }
    appendAndParse(parser, list, token, LexerMode::SkipSpace);
    discardIfUnplaced(parser, list, pushedBack);
  }
  reportTagWarning(parser->reporter, list, list, MessageCode::MissingEndTag);
}

}  // namespace quarv
