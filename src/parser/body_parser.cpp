// The body: text and inline elements directly in it, blocks, the wrappers
// inferred for stray list items, table parts and form fields, and what comes
// after the body's end tag.
#include "parser/content_parsing.h"

namespace quarv {

using namespace parsing;

namespace {

constexpr VersionMask kNotForTextInBody = VersionBit::Html20 | VersionBit::StrictVersions;

bool isObjectContent(const Node* node) {
  return !nodeIs(node, TagId::Param);
}

bool isBodyContent(const Node* node) {
  return nodeIsText(node) || (nodeIsElement(node) && !hasModel(node, ContentModelBit::HeadContent));
}

// The part of a head element that the body shows, from its first child
// there on: an object's content other than parameters; a noscript's (HTML5)
// after its head elements, moved in a copy of the noscript when head elements
// come first. Null when there is none.
Node* takeBodyPart(Parser* parser, Node* node) {
  const bool object = nodeIs(node, TagId::Object);
  if (!object && !nodeIs(node, TagId::Noscript)) return nullptr;
  Node* first = node->firstChild;
  while (first && !(object ? isObjectContent(first) : isBodyContent(first))) first = first->next;
  if (!first) return nullptr;
  if (object || first == node->firstChild) {
    detachNode(node);
    return node;
  }
  Node* part = cloneNode(parser->lexer, node);
  while (Node* moved = first) {
    first = first->next;
    detachNode(moved);
    appendChild(part, moved);
  }
  return part;
}

// What the head holds of the body's content goes to the start of the body.
void relocateHeadObjects(Parser* parser, Node* html) {
  Node* head = nullptr;
  Node* body = nullptr;
  for (Node* child = html ? html->firstChild : nullptr; child; child = child->next) {
    if (!head && nodeIs(child, TagId::Head)) head = child;
    if (!body && nodeIs(child, TagId::Body)) body = child;
  }
  if (!head || !body) return;
  Node* lastMoved = nullptr;  // they keep their order at the start of the body
  for (Node* child = head->firstChild; child;) {
    Node* next = child->next;
    if (Node* part = takeBodyPart(parser, child)) {
      if (lastMoved)
        insertAfter(lastMoved, part);
      else
        prependChild(body, part);
      lastMoved = part;
    }
    child = next;
  }
}

void endBody(Parser* parser, Node* body) {
  trimSpaces(parser, body);
  ungetToken(parser);
}

bool isSingleSpace(const Parser* parser, const Node* text) {
  return text->textEnd == text->textStart + 1 && parser->tree->text[text->textStart] == ' ';
}

// What a token that is neither block nor inline becomes in the body: true
// when the body goes on reading, false when it must end; *replacement is the
// element inferred around a stray list item, table part or form field.
bool handleMisplacedInBody(Parser* parser, Node* body, Node* token, Node** replacement) {
  const ContentModel model = modelOf(token);
  if (!(model & ContentModelBit::HeadContent))
    reportTagWarning(parser->reporter, body, token, MessageCode::TagNotAllowedIn);
  // A stray frame has no place in a body; the content after it still counts.
  if (model & (ContentModelBit::HtmlStructure | ContentModelBit::Frames)) {
    if (nodeIs(token, TagId::Body) && body->implicit && !body->attributes) {
      body->attributes = token->attributes;
      token->attributes = nullptr;
    }
    freeNode(parser->lexer, token);
    return true;
  }
  if (model & ContentModelBit::HeadContent) {
    moveToHead(parser, body, token);
    return true;
  }
  TagId wrapper = TagId::Unknown;
  if (model & ContentModelBit::ListItem)
    wrapper = TagId::Ul;
  else if (model & ContentModelBit::DefListItem)
    wrapper = TagId::Dl;
  else if (model &
           (ContentModelBit::TableContent | ContentModelBit::RowGroup | ContentModelBit::Row))
    wrapper = TagId::Table;
  else if (nodeIs(token, TagId::Input))
    wrapper = TagId::Form;
  if (wrapper != TagId::Unknown) {
    ungetToken(parser);
    *replacement = inferElement(parser->lexer, wrapper);
    if (wrapper == TagId::Ul) decorateInferredList(parser->lexer, *replacement);
    parser->excludeBlocks = true;
    return true;
  }
  if (model & (ContentModelBit::Row | ContentModelBit::FormField)) {
    // An option or option group outside a list is a line of its own to a
    // browser: the words on either side of its tags stay apart.
    if ((model & ContentModelBit::FormField) && nodeIsText(body->lastChild))
      parser->lexer->insertSpace = true;
    freeNode(parser->lexer, token);
    return true;
  }
  ungetToken(parser);
  return false;
}

}  // namespace

void parseBody(Parser* parser, Node* body, LexerMode) {
  relocateHeadObjects(parser, body->parent);
  LexerMode mode = LexerMode::SkipSpace;
  bool checkStack = true;
  const bool insideNoframes = nodeIs(body->parent, TagId::Noframes);

  while (Node* token = getToken(parser, mode)) {
    if (nodeIs(token, TagId::Html)) {
      if (nodeIsElement(token) || parser->seenEndHtml)
        discardToken(parser, body, token);
      else {
        parser->seenEndHtml = true;
        freeNode(parser->lexer, token);
      }
      continue;
    }
    const bool isTag = token->kind == NodeKind::StartTag || token->kind == NodeKind::EndTag ||
                       token->kind == NodeKind::EmptyTag;
    if (parser->seenEndBody && isTag)
      reportTagWarning(parser->reporter, body, token, MessageCode::ContentAfterBody);
    if (nodeIs(token, TagId::Body) && isEndTag(token)) {
      body->closed = true;
      trimSpaces(parser, body);
      freeNode(parser->lexer, token);
      parser->seenEndBody = true;
      mode = LexerMode::SkipSpace;
      if (insideNoframes) return;
      continue;
    }
    if (nodeIs(token, TagId::Noframes)) {
      if (isStartTag(token)) {
        appendChild(body, token);
        parseBlock(parser, token, mode);
        continue;
      }
      if (isEndTag(token) && insideNoframes) {
        endBody(parser, body);
        return;
      }
    }
    if ((nodeIs(token, TagId::Frame) || nodeIs(token, TagId::Frameset)) && insideNoframes) {
      endBody(parser, body);
      return;
    }
    if (insertMiscNode(body, token)) continue;
    if (nodeIsText(token)) {
      if (mode == LexerMode::SkipSpace && isSingleSpace(parser, token)) {
        freeNode(parser->lexer, token);
        continue;
      }
      constrainVersions(parser->lexer, ~kNotForTextInBody);
      if (checkStack) {
        checkStack = false;
        if (replayInline(parser, token) > 0) continue;
      }
      appendChild(body, token);
      mode = LexerMode::CollapseSpace;
      continue;
    }
    if (token->kind == NodeKind::DocTypeDecl) {
      placeLateDocType(parser, body, token);
      continue;
    }
    if (!token->tagDef || nodeIs(token, TagId::Param)) {
      discardToken(parser, body, token);
      continue;
    }
    parser->excludeBlocks = false;
    if (!nodeIs(token, TagId::Body) || !isStartTag(token)) {
      const ContentModel model = modelOf(token);
      if (nodeIs(token, TagId::Input) ||
          !(model & (ContentModelBit::Block | ContentModelBit::Inline))) {
        Node* replacement = nullptr;
        if (!handleMisplacedInBody(parser, body, token, &replacement)) {
          trimSpaces(parser, body);
          return;
        }
        if (!replacement) continue;
        token = replacement;
      }
      if (isEndTag(token)) {
        // A heading left open in the body is closed here; the tag is still
        // discarded, as nothing in the tree is left to close.
        closesLeftOpenHeading(parser, body, token);
        if (nodeIs(token, TagId::Br)) {
          token->kind = NodeKind::StartTag;
        } else if (nodeIs(token, TagId::P)) {
          token->kind = NodeKind::EmptyTag;
          token->implicit = true;
        } else if (modelOf(token) & ContentModelBit::Inline) {
          popInline(parser, token);
        }
      }
      if (nodeIsElement(token)) {
        const ContentModel elementModel = modelOf(token);
        if (elementModel & (ContentModelBit::Block | ContentModelBit::Mixed)) {
          mode = LexerMode::SkipSpace;
          checkStack = true;
        } else if (elementModel & ContentModelBit::Inline) {
          constrainVersions(parser->lexer,
                            nodeIs(token, TagId::Img)
                                ? ~VersionBit::StrictVersions
                                : ~(VersionBit::Html20 | VersionBit::StrictVersions));
          if (checkStack && !token->implicit) {
            checkStack = false;
            if (replayInline(parser, token) > 0) continue;
          }
          mode = LexerMode::CollapseSpace;
        }
        if (token->implicit)
          reportTagWarning(parser->reporter, body, token, MessageCode::InsertingTag);
        appendChild(body, token);
        parseElement(parser, token, mode);
        continue;
      }
    }
    discardToken(parser, body, token);
  }
}

}  // namespace quarv
