// The html element and the head: the head is found or inferred first, then
// the body or frameset, with head content met later moved into the head.
#include <cstring>

#include "parser/parser_internal.h"

namespace quarv {

using namespace parsing;

namespace {

// The head: the first head tag, or one inferred in front of other content.
Node* findOrInferHead(Document* doc, Node* html) {
  while (Node* token = getToken(doc, LexerMode::SkipSpace)) {
    if (nodeIs(token, TagId::Head)) {
      // A "</head>" met first stands for the head itself.
      token->kind = NodeKind::StartTag;
      return token;
    }
    if (nodeIs(token, TagId::Html)) {
      discardToken(doc, html, token);
      continue;
    }
    if (insertMiscNode(html, token)) continue;
    ungetToken(doc);
    break;
  }
  return inferElement(doc, TagId::Head);
}

void parseBodyOf(Document* doc, Node* html, LexerMode mode) {
  Node* body = inferElement(doc, TagId::Body);
  constrainVersions(doc, ~VersionBit::FramesetVersions);
  appendChild(html, body);
  parseElement(doc, body, mode);
}

Node* lastNoframesChild(const Node* frameset) {
  for (Node* child = frameset->lastChild; child; child = child->prev)
    if (nodeIs(child, TagId::Noframes)) return child;
  return nullptr;
}

}  // namespace

void parseHtml(Document* doc, Node* html, LexerMode mode) {
  Node* head = findOrInferHead(doc, html);
  appendChild(html, head);
  parseHead(doc, head, mode);

  Node* frameset = nullptr;
  Node* noframes = nullptr;
  const bool checkingAccess = getOptionInt(doc, OptionId::AccessibilityCheck) != 0;
  while (Node* token = getToken(doc, LexerMode::SkipSpace)) {
    if (nodeIs(token, TagId::Html)) {
      if (!isStartTag(token) && !frameset)
        discardToken(doc, html, token);
      else
        freeNode(doc, token);
      continue;
    }
    // A CDATA section is body content, like text.
    const bool bodyContent = token->kind == NodeKind::CDataSection && !frameset;
    if (!bodyContent && insertMiscNode(html, token)) continue;
    if (nodeIs(token, TagId::Body)) {
      if (isEndTag(token)) {
        discardToken(doc, html, token);
        continue;
      }
      openEmptyStructure(token);
      if (!frameset || checkingAccess) {
        constrainVersions(doc, ~VersionBit::FramesetVersions);
        appendChild(html, token);
        parseElement(doc, token, mode);
        return;
      }
      ungetToken(doc);
      if (!noframes) {
        noframes = inferElement(doc, TagId::Noframes);
        appendChild(frameset, noframes);
        reportTagWarning(doc, html, noframes, MessageCode::InsertingTag);
      }
      openEmptyStructure(noframes);
      parseElement(doc, noframes, mode);
      continue;
    }
    if (nodeIs(token, TagId::Frameset)) {
      if (isEndTag(token)) {
        discardToken(doc, html, token);
        continue;
      }
      openEmptyStructure(token);
      if (frameset)
        reportTagError(doc, html, token, MessageCode::DuplicateFrameset);
      else
        frameset = token;
      appendChild(html, token);
      parseElement(doc, token, mode);
      if (Node* last = lastNoframesChild(frameset)) noframes = last;
      continue;
    }
    if (nodeIs(token, TagId::Noframes)) {
      if (isEndTag(token)) {
        discardToken(doc, html, token);
        continue;
      }
      if (!frameset) {
        discardToken(doc, html, token);
        parseBodyOf(doc, html, mode);
        return;
      }
      openEmptyStructure(token);
      if (!noframes) {
        appendChild(frameset, token);
        noframes = token;
      } else {
        freeNode(doc, token);
      }
      parseElement(doc, noframes, mode);
      continue;
    }
    if (nodeIsElement(token) && (modelOf(token) & ContentModelBit::HeadContent)) {
      moveToHead(doc, html, token);
      continue;
    }
    if (frameset && nodeIs(token, TagId::Frame)) {
      discardToken(doc, html, token);
      continue;
    }
    ungetToken(doc);
    if (!frameset) {
      parseBodyOf(doc, html, mode);
      return;
    }
    if (!noframes) {
      noframes = inferElement(doc, TagId::Noframes);
      appendChild(frameset, noframes);
    } else {
      reportTagWarning(doc, html, token, MessageCode::NoframesContent);
      openEmptyStructure(noframes);
    }
    constrainVersions(doc, VersionBit::FramesetVersions);
    parseElement(doc, noframes, mode);
  }
  if (!frameset) {
    Node* body = inferElement(doc, TagId::Body);
    appendChild(html, body);
    parseElement(doc, body, mode);
  }
}

void parseHead(Document* doc, Node* head, LexerMode) {
  unsigned titles = 0;
  unsigned bases = 0;
  while (Node* token = getToken(doc, LexerMode::SkipSpace)) {
    if (nodeIs(token, TagId::Head)) {
      if (isEndTag(token)) {
        freeNode(doc, token);
        head->closed = true;
        return;
      }
      discardToken(doc, head, token);
      continue;
    }
    if (nodeIs(token, TagId::Html) && nodeIsElement(token)) {
      discardToken(doc, head, token);
      continue;
    }
    if (nodeIsText(token)) {
      reportTagWarning(doc, head, token, MessageCode::TagNotAllowedIn);
      ungetToken(doc);
      return;
    }
    // A CDATA section is content a browser puts in the body (after foreign
    // markup the head has already ended there).
    if (token->kind == NodeKind::CDataSection) {
      ungetToken(doc);
      return;
    }
    if (token->kind == NodeKind::ProcessingInstruction && token->elementName &&
        std::strcmp(token->elementName, "xml-stylesheet") == 0) {
      reportTagWarning(doc, head, token, MessageCode::TagNotAllowedIn);
      Node* html = head->parent;
      if (html && html->parent)
        insertBefore(html, token);
      else
        appendChild(head, token);
      continue;
    }
    if (insertMiscNode(head, token)) continue;
    if (token->kind == NodeKind::DocTypeDecl) {
      placeLateDocType(doc, head, token);
      continue;
    }
    if (!token->tagDef) {
      discardToken(doc, head, token);
      continue;
    }
    // HTML5 allows noscript in head, holding link, meta and style.
    const bool headNoscript = doc->lexer->isHtml5 && nodeIs(token, TagId::Noscript);
    if (!(modelOf(token) & ContentModelBit::HeadContent) && !headNoscript) {
      if (doc->lexer->isXhtml) reportTagWarning(doc, head, token, MessageCode::TagNotAllowedIn);
      ungetToken(doc);
      return;
    }
    if (nodeIsElement(token)) {
      if (nodeIs(token, TagId::Title) && ++titles > 1)
        reportTagWarning(doc, head, token, MessageCode::TooManyElementsIn);
      if (nodeIs(token, TagId::Base) && ++bases > 1)
        reportTagWarning(doc, head, token, MessageCode::TooManyElementsIn);
      if (nodeIs(token, TagId::Noscript) && !headNoscript)
        reportTagWarning(doc, head, token, MessageCode::TagNotAllowedIn);
      appendChild(head, token);
      parseElement(doc, token, LexerMode::SkipSpace);
      continue;
    }
    discardToken(doc, head, token);
  }
}

void parseTitle(Document* doc, Node* title, LexerMode) {
  while (Node* token = getToken(doc, LexerMode::CollapseSpace)) {
    if (nodeIs(token, TagId::Title) && isStartTag(token)) {
      reportTagWarning(doc, title, token, MessageCode::CoerceToEndTag);
      token->kind = NodeKind::EndTag;
      ungetToken(doc);
      continue;
    }
    if (nodeIs(token, TagId::Title) && isEndTag(token)) {
      freeNode(doc, token);
      title->closed = true;
      trimSpaces(doc, title);
      return;
    }
    if (nodeIsText(token)) {
      if (!title->firstChild) trimInitialSpace(doc, title, token);
      if (token->textStart >= token->textEnd)
        freeNode(doc, token);
      else
        appendChild(title, token);
      continue;
    }
    if (insertMiscNode(title, token)) continue;
    if (!token->tagDef) {
      discardToken(doc, title, token);
      continue;
    }
    reportTagWarning(doc, title, token, MessageCode::MissingEndTagBefore);
    ungetToken(doc);
    trimSpaces(doc, title);
    return;
  }
  reportTagWarning(doc, title, title, MessageCode::MissingEndTag);
}

void parseScript(Document* doc, Node* element, LexerMode) {
  Lexer* lexer = doc->lexer.get();
  lexer->rawContainer = element;
  Node* content = getToken(doc, LexerMode::RawContent);
  lexer->rawContainer = nullptr;
  if (!content) {
    reportTagWarning(doc, element, element, MessageCode::MissingEndTag);
    return;
  }
  appendChild(element, content);
  Node* next = getToken(doc, LexerMode::SkipSpace);
  if (isEndTag(next) && next->tagDef && next->tagDef == element->tagDef) {
    freeNode(doc, next);
    return;
  }
  reportTagWarning(doc, element, element, MessageCode::MissingEndTag);
  if (next) ungetToken(doc);
}

}  // namespace quarv
