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
bool endsListAt(Document* doc, Node* list, Node* token, bool popsInline) {
  if (nodeIs(token, TagId::Form)) {
    discardFormTag(doc, list, token);
    return false;
  }
  if (popsInline && hasModel(token, ContentModelBit::Inline)) {
    popInline(doc, token);
    discardToken(doc, list, token);
    return false;
  }
  if (closesEnclosingElement(list, token)) {
    reportTagWarning(doc, list, token, MessageCode::MissingEndTagBefore);
    ungetToken(doc);
    return true;
  }
  discardToken(doc, list, token);
  return false;
}

Node* inferItem(Document* doc, Node* list, TagId id) {
  Node* item = inferElement(doc, id);
  reportTagWarning(doc, list, item, MessageCode::MissingStartTag);
  return item;
}

// A center inside a definition list moves out after it (before it while the
// list is empty). Returns the list that takes the following items: a new one
// after the center when nothing followed it.
Node* moveCenterOut(Document* doc, Node* list, Node* center, LexerMode mode) {
  Lexer* lexer = doc->lexer.get();
  if (list->firstChild)
    insertAfter(list, center);
  else
    insertBefore(list, center);
  lexer->excludeBlocks = false;
  parseElement(doc, center, mode);
  lexer->excludeBlocks = true;
  if (!center->parent || center->parent->lastChild != center) return list;
  Node* next = inferElement(doc, TagId::Dl);
  insertAfter(center, next);
  return next;
}

}  // namespace

void parseList(Document* doc, Node* list, LexerMode) {
  if (modelOf(list) & ContentModelBit::Empty) return;
  Lexer* lexer = doc->lexer.get();
  clearInsertPoint(doc);
  while (Node* token = getToken(doc, LexerMode::SkipSpace)) {
    if (isEndTagOf(token, list)) {
      freeNode(doc, token);
      list->closed = true;
      return;
    }
    if (insertMiscNode(list, token)) continue;
    if (!nodeIsText(token) && !token->tagDef) {
      discardToken(doc, list, token);
      continue;
    }
    if (isEndTag(token)) {
      if (endsListAt(doc, list, token, true)) return;
      continue;
    }
    if (nodeIs(token, TagId::Body) && hasAncestor(list, TagId::Head)) {
      // A list in an object in the head: no item could take the body.
      reportTagWarning(doc, list, token, MessageCode::MissingEndTagBefore);
      ungetToken(doc);
      return;
    }
    PushedBack pushedBack;
    // HTML5: scripts and templates may stand between the items.
    const bool scriptLike =
        lexer->isHtml5 && (nodeIs(token, TagId::Script) || nodeIs(token, TagId::Template));
    if (!nodeIs(token, TagId::Li) && !scriptLike) {
      pushedBack = pushBackForWrapper(doc, token);
      if (nodeIsElement(token) && hasModel(token, ContentModelBit::Block) && lexer->excludeBlocks) {
        reportTagWarning(doc, list, token, MessageCode::MissingEndTagBefore);
        return;
      }
      token = inferItem(doc, list, TagId::Li);
      addStyleProperty(doc, token, "list-style: none");
    }
    appendAndParse(doc, list, token, LexerMode::SkipSpace);
    discardIfUnplaced(doc, list, pushedBack);
  }
  reportTagWarning(doc, list, list, MessageCode::MissingEndTag);
}

void parseDefList(Document* doc, Node* list, LexerMode mode) {
  if (modelOf(list) & ContentModelBit::Empty) return;
  Lexer* lexer = doc->lexer.get();
  clearInsertPoint(doc);
  while (Node* token = getToken(doc, LexerMode::SkipSpace)) {
    if (isEndTagOf(token, list)) {
      freeNode(doc, token);
      list->closed = true;
      return;
    }
    if (insertMiscNode(list, token)) continue;
    PushedBack pushedBack;
    if (nodeIsText(token)) {
      pushedBack = pushBackForWrapper(doc, token);
      token = inferItem(doc, list, TagId::Dt);
    } else {
      if (!token->tagDef) {
        discardToken(doc, list, token);
        continue;
      }
      if (isEndTag(token)) {
        if (endsListAt(doc, list, token, false)) return;
        continue;
      }
      if (nodeIs(token, TagId::Center)) {
        list = moveCenterOut(doc, list, token, mode);
        continue;
      }
      // HTML5: a div in a definition list groups terms and definitions.
      if (lexer->isHtml5 && nodeIs(token, TagId::Div) && isStartTag(token)) {
        appendChild(list, token);
        // Its own frame, so that the items below it keep the open-element index.
        openElement(doc, token);
        parseDefList(doc, token, mode);
        closeElement(doc);
        continue;
      }
      if (!nodeIs(token, TagId::Dt) && !nodeIs(token, TagId::Dd)) {
        pushedBack = pushBackForWrapper(doc, token);
        if (!hasModel(token, ContentModelBit::Block | ContentModelBit::Inline)) {
          reportTagWarning(doc, list, token, MessageCode::TagNotAllowedIn);
          return;
        }
        if (hasModel(token, ContentModelBit::Block) && lexer->excludeBlocks) return;
        token = inferItem(doc, list, TagId::Dd);
      }
    }
    appendAndParse(doc, list, token, LexerMode::SkipSpace);
    discardIfUnplaced(doc, list, pushedBack);
  }
  reportTagWarning(doc, list, list, MessageCode::MissingEndTag);
}

}  // namespace quarv
