// The html element and the head: the head is found or inferred first, then
// the body or frameset, with head content met later moved into the head.
#include <cstring>

#include "parser/parser_internal.h"

namespace quarv {

using namespace parsing;

namespace {

// The head: the first head tag, or one inferred in front of other content.
Node* findOrInferHead(Parser* parser, Node* html) {
  // Reading stops at the first token that is neither html nor taken by insertMiscNode. That token
  // goes back unread, so parseHead sees it next, even when the head is inferred and stays empty.
  while (Node* token = getToken(parser, LexerMode::SkipSpace)) {
    if (nodeIs(token, TagId::Head)) {
      // A "</head>" met first stands for the head itself.
      token->kind = NodeKind::StartTag;
      return token;
    }
    if (nodeIs(token, TagId::Html)) {
      discardToken(parser, html, token);
      continue;
    }
    if (insertMiscNode(html, token)) continue;
    ungetToken(parser);
    break;
  }
  return inferElement(parser->lexer, TagId::Head);
}

// The caller has already pushed back or dropped the token that called for a body, so the body's
// own parse starts from the token stream. The mask leaves out the frameset versions, since content
// went straight into a body.
void parseBodyOf(Parser* parser, Node* html, LexerMode mode) {
  Node* body = inferElement(parser->lexer, TagId::Body);
  constrainVersions(parser->lexer, ~VersionBit::FramesetVersions);
  appendChild(html, body);
  parseElement(parser, body, mode);
}

// Scans backwards over direct children, so the latest noframes wins and one nested in an inner
// frameset is not found. The frameset must not be null.
Node* lastNoframesChild(const Node* frameset) {
  for (Node* child = frameset->lastChild; child; child = child->prev)
    if (nodeIs(child, TagId::Noframes)) return child;
  return nullptr;
}

}  // namespace

// Works in two states. While frameset is null, the first body content starts a body, whose parse
// takes over the rest, and the function returns. Once a frameset is seen the loop runs until the
// tokens end, and body content is gathered in one noframes element instead.
void parseHtml(Parser* parser, Node* html, LexerMode mode) {
  Node* head = findOrInferHead(parser, html);
  appendChild(html, head);
  parseHead(parser, head, mode);

  Node* frameset = nullptr;
  Node* noframes = nullptr;
  const bool checkingAccess = parser->settings.accessibilityCheck != 0;
  while (Node* token = getToken(parser, LexerMode::SkipSpace)) {
    if (nodeIs(token, TagId::Html)) {
      if (!isStartTag(token) && !frameset)
        discardToken(parser, html, token);
      else
        freeNode(parser->lexer, token);
      continue;
    }
    // A CDATA section is body content, like text.
    const bool bodyContent = token->kind == NodeKind::CDataSection && !frameset;
    // The CDATA test has to come before insertMiscNode, which would otherwise get first claim on
    // the section. With a frameset present it does get that claim.
    if (!bodyContent && insertMiscNode(html, token)) continue;
    if (nodeIs(token, TagId::Body)) {
      if (isEndTag(token)) {
        discardToken(parser, html, token);
        continue;
      }
      openEmptyStructure(token);
      // With accessibility checks on, a body after a frameset is parsed as an ordinary body beside
      // it, not folded into noframes.
      if (!frameset || checkingAccess) {
        constrainVersions(parser->lexer, ~VersionBit::FramesetVersions);
        appendChild(html, token);
        parseElement(parser, token, mode);
        return;
      }
      // The body tag goes back first, so that the noframes parse below reads it as its first token
      // and the body ends up inside noframes.
      ungetToken(parser);
      if (!noframes) {
        noframes = inferElement(parser->lexer, TagId::Noframes);
        appendChild(frameset, noframes);
        reportTagWarning(parser->reporter, html, noframes, MessageCode::InsertingTag);
      }
      openEmptyStructure(noframes);
      parseElement(parser, noframes, mode);
      continue;
    }
    if (nodeIs(token, TagId::Frameset)) {
      if (isEndTag(token)) {
        discardToken(parser, html, token);
        continue;
      }
      openEmptyStructure(token);
      // A second frameset is reported but still kept under html. The variable goes on naming the
      // first one, which is where noframes content is attached.
      if (frameset)
        reportTagError(parser->reporter, html, token, MessageCode::DuplicateFrameset);
      else
        frameset = token;
      appendChild(html, token);
      parseElement(parser, token, mode);
      // Parsing a frameset may have read a noframes of its own. Later content must join that one;
      // if none is found, the earlier target stays.
      if (Node* last = lastNoframesChild(frameset)) noframes = last;
      continue;
    }
    if (nodeIs(token, TagId::Noframes)) {
      if (isEndTag(token)) {
        discardToken(parser, html, token);
        continue;
      }
      // Without a frameset the tag means nothing, so it is dropped and what followed it becomes
      // the start of an inferred body.
      if (!frameset) {
        discardToken(parser, html, token);
        parseBodyOf(parser, html, mode);
        return;
      }
      openEmptyStructure(token);
      // There is a single noframes target: a further start tag is freed and its content is added
      // to the element already there.
      if (!noframes) {
        appendChild(frameset, token);
        noframes = token;
      } else {
        freeNode(parser->lexer, token);
      }
      parseElement(parser, noframes, mode);
      continue;
    }
    if (nodeIsElement(token) && (modelOf(token) & ContentModelBit::HeadContent)) {
      moveToHead(parser, html, token);
      continue;
    }
    // Without this test a frame directly under html would fall through to the code below and be
    // parsed as noframes content.
    if (frameset && nodeIs(token, TagId::Frame)) {
      discardToken(parser, html, token);
      continue;
    }
    // Other tokens are content that needs a container. The token is pushed back before the
    // container is chosen, so whichever element is parsed next reads it first.
    ungetToken(parser);
    if (!frameset) {
      parseBodyOf(parser, html, mode);
      return;
    }
    if (!noframes) {
      noframes = inferElement(parser->lexer, TagId::Noframes);
      appendChild(frameset, noframes);
    } else {
      reportTagWarning(parser->reporter, html, token, MessageCode::NoframesContent);
      openEmptyStructure(noframes);
    }
    constrainVersions(parser->lexer, VersionBit::FramesetVersions);
    parseElement(parser, noframes, mode);
  }
  // The tokens ran out before any body or frameset. An empty input thus still yields html with a
  // head and a body, and no version is ruled out on the way.
  if (!frameset) {
    Node* body = inferElement(parser->lexer, TagId::Body);
    appendChild(html, body);
    parseElement(parser, body, mode);
  }
}

// The head ends in one of three ways: at its end tag, at a token that belongs to the body, which
// is pushed back for parseHtml, or at the end of input. The closed flag is set in the first case
// alone.
void parseHead(Parser* parser, Node* head, LexerMode) {
  unsigned titles = 0;
  unsigned bases = 0;
  while (Node* token = getToken(parser, LexerMode::SkipSpace)) {
    if (nodeIs(token, TagId::Head)) {
      if (isEndTag(token)) {
        freeNode(parser->lexer, token);
        head->closed = true;
        return;
      }
      discardToken(parser, head, token);
      continue;
    }
    if (nodeIs(token, TagId::Html) && nodeIsElement(token)) {
      discardToken(parser, head, token);
      continue;
    }
    if (nodeIsText(token)) {
      reportTagWarning(parser->reporter, head, token, MessageCode::TagNotAllowedIn);
      ungetToken(parser);
      return;
    }
    // A CDATA section is content a browser puts in the body (after foreign
    // markup the head has already ended there).
    if (token->kind == NodeKind::CDataSection) {
      ungetToken(parser);
      return;
    }
    // This processing instruction belongs before the root element, so it is moved in front of html
    // when html has a parent to hold it there. It must be caught before insertMiscNode is offered
    // the token.
    if (token->kind == NodeKind::ProcessingInstruction && token->elementName &&
        std::strcmp(token->elementName, "xml-stylesheet") == 0) {
      reportTagWarning(parser->reporter, head, token, MessageCode::TagNotAllowedIn);
      Node* html = head->parent;
      if (html && html->parent)
        insertBefore(html, token);
      else
        appendChild(head, token);
      continue;
    }
    if (insertMiscNode(head, token)) continue;
    if (token->kind == NodeKind::DocTypeDecl) {
      placeLateDocType(parser, head, token);
      continue;
    }
    // An unknown tag is dropped and the head goes on, whereas a known tag that does not fit ends
    // the head below.
    if (!token->tagDef) {
      discardToken(parser, head, token);
      continue;
    }
    // HTML5 allows noscript in head, holding link, meta and style.
    const bool headNoscript = parser->lexer->isHtml5 && nodeIs(token, TagId::Noscript);
    // The head's end tag may be left out in HTML, so body content ends the head silently. A
    // warning is given for XHTML alone, where it is required.
    if (!(modelOf(token) & ContentModelBit::HeadContent) && !headNoscript) {
      if (parser->lexer->isXhtml)
        reportTagWarning(parser->reporter, head, token, MessageCode::TagNotAllowedIn);
      ungetToken(parser);
      return;
    }
    if (nodeIsElement(token)) {
      // The counter moves for title tags alone, because the tag test comes first. The first title
      // makes it 1 and passes; the second makes it 2 and is reported, yet still appended. Base
      // works the same way.
      if (nodeIs(token, TagId::Title) && ++titles > 1)
        reportTagWarning(parser->reporter, head, token, MessageCode::TooManyElementsIn);
      if (nodeIs(token, TagId::Base) && ++bases > 1)
        reportTagWarning(parser->reporter, head, token, MessageCode::TooManyElementsIn);
      // Outside HTML5 a noscript gets this far just when its own content model includes head
      // content. It is reported but kept.
      if (nodeIs(token, TagId::Noscript) && !headNoscript)
        reportTagWarning(parser->reporter, head, token, MessageCode::TagNotAllowedIn);
      appendChild(head, token);
      parseElement(parser, token, LexerMode::SkipSpace);
      continue;
    }
    // Left over here are head tags that do not open an element, such as a stray end tag.
    discardToken(parser, head, token);
  }
}

void parseTitle(Parser* parser, Node* title, LexerMode) {
  while (Node* token = getToken(parser, LexerMode::CollapseSpace)) {
    // A second title start tag is taken for a mistyped end tag. Its kind is changed before it is
    // pushed back, so the next pass reads it as the end tag and closes the title.
    if (nodeIs(token, TagId::Title) && isStartTag(token)) {
      reportTagWarning(parser->reporter, title, token, MessageCode::CoerceToEndTag);
      token->kind = NodeKind::EndTag;
      ungetToken(parser);
      continue;
    }
    if (nodeIs(token, TagId::Title) && isEndTag(token)) {
      freeNode(parser->lexer, token);
      title->closed = true;
      trimSpaces(parser, title);
      return;
    }
    if (nodeIsText(token)) {
      // Trimming can leave the first text empty, and then it is freed. The title still has no
      // child, so the next text is trimmed at its start as well.
      if (!title->firstChild) trimInitialSpace(parser->lexer, title, token);
      if (token->textStart >= token->textEnd)
        freeNode(parser->lexer, token);
      else
        appendChild(title, token);
      continue;
    }
    if (insertMiscNode(title, token)) continue;
    if (!token->tagDef) {
      discardToken(parser, title, token);
      continue;
    }
    // A known tag cannot stand in a title, so the title ends here without being marked closed, and
    // the tag goes back for parseHead.
    reportTagWarning(parser->reporter, title, token, MessageCode::MissingEndTagBefore);
    ungetToken(parser);
    trimSpaces(parser, title);
    return;
  }
  reportTagWarning(parser->reporter, title, title, MessageCode::MissingEndTag);
}

void parseScript(Parser* parser, Node* element, LexerMode) {
  Lexer* lexer = parser->lexer;
  // The lexer needs to know whose content it is reading while it fetches raw text. The field is
  // cleared right after that one fetch, so the end tag is read as an ordinary token.
  lexer->rawContainer = element;
  Node* content = getToken(parser, LexerMode::RawContent);
  lexer->rawContainer = nullptr;
  if (!content) {
    reportTagWarning(parser->reporter, element, element, MessageCode::MissingEndTag);
    return;
  }
  appendChild(element, content);
  Node* next = getToken(parser, LexerMode::SkipSpace);
  // The check that tagDef is set keeps two missing definitions from counting as a match.
  if (isEndTag(next) && next->tagDef && next->tagDef == element->tagDef) {
    freeNode(parser->lexer, next);
    return;
  }
  reportTagWarning(parser->reporter, element, element, MessageCode::MissingEndTag);
  // The token belongs to whoever parses next, so it is given back rather than lost.
  if (next) ungetToken(parser);
}

}  // namespace quarv
