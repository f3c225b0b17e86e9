// Inline content: emphasis and other phrase elements, paragraphs, headings,
// definition terms and captions, which hold text and inline elements only.
// Blocks met inside end them; misnested inline end tags close the innermost
// inline element; headings cut by a div, center or hr continue after it.
// Also the empty elements, which read at most one token.
#include "base/advice_bits.h"
#include "dictionaries/html5_tag_table.h"
#include "lexer/held_tags.h"
#include "parser/content_parsing.h"

namespace quarv {

using namespace parsing;

namespace {

// Tags that nest legitimately, so a repeated start tag is not taken for a
// mistyped end tag.
bool nestsFreely(const Node* node) {
  static constexpr TagId kNesting[] = {TagId::A,     TagId::Big,  TagId::Font, TagId::Q,
                                       TagId::Small, TagId::Span, TagId::Sub,  TagId::Sup};
  for (TagId id : kNesting)
    if (nodeIs(node, id)) return true;
  return false;
}

// <font><a>..</a></font> becomes <a><font>..</font></a>: the link outside.
void putAnchorOutside(Node* font) {
  Node* anchor = font->firstChild;
  if (!anchor || anchor != font->lastChild || !nodeIs(anchor, TagId::A)) return;
  anchor->parent = font->parent;
  anchor->prev = font->prev;
  anchor->next = font->next;
  font->firstChild = anchor->firstChild;
  font->lastChild = anchor->lastChild;
  font->parent = anchor;
  font->prev = font->next = nullptr;
  anchor->firstChild = anchor->lastChild = font;
  relinkNode(anchor);
  relinkNode(font);
}

// A paragraph start tag where paragraphs cannot stand becomes a line break.
void turnIntoBreak(Parser* parser, Node* token) {
  token->tagDef = tagForId(parser->tags, TagId::Br);
  noteTagDef(parser->tree, token);
  token->elementName = "br";
}

// A div, center or hr met inside a heading. The heading stops before it and
// a copy of the heading carries on after it; returns the element that
// parsing continues in.
Node* splitHeading(Parser* parser, Node* heading, Node* token) {
  reportTagWarning(parser->reporter, heading, token, MessageCode::TagNotAllowedIn);
  const bool isRule = nodeIs(token, TagId::Hr);
  if (!heading->firstChild) {
    if (isRule)
      insertBefore(heading, token);
    else
      insertAsParent(token, heading);
    return heading;
  }
  insertAfter(heading, token);
  trimSpaces(parser, heading);
  Node* clone = cloneNode(parser->lexer, heading);
  if (isRule)
    insertAfter(token, clone);
  else
    appendChild(token, clone);
  return clone;
}

// An hr inside a definition term goes into a definition of its own.
Node* splitTerm(Parser* parser, Node* term, Node* rule) {
  reportTagWarning(parser->reporter, term, rule, MessageCode::TagNotAllowedIn);
  Node* definition = inferElement(parser->lexer, TagId::Dd);
  appendChild(definition, rule);
  if (!term->firstChild) {
    insertBefore(term, definition);
    return term;
  }
  insertAfter(term, definition);
  trimSpaces(parser, term);
  Node* clone = cloneNode(parser->lexer, term);
  insertAfter(definition, clone);
  return clone;
}

void setUpInline(Parser* parser, Node* element) {
  const ContentModel model = modelOf(element);
  if (((model & ContentModelBit::Block) || nodeIs(element, TagId::Dt)) &&
      !(model & ContentModelBit::Mixed))
    replayInline(parser, nullptr);
  else if (model & ContentModelBit::Inline)
    pushInline(parser, element);
  if (nodeIs(element, TagId::Nobr))
    parser->reporter->addLayoutAdvice(LayoutAdviceBit::Nobr);
  else if (nodeIs(element, TagId::Font))
    parser->reporter->addLayoutAdvice(LayoutAdviceBit::Font);
}

bool isHtml5(const Parser* parser) {
  return parser->lexer->isHtml5;
}

// HTML5: a link whose parent takes flow content may hold blocks itself.
// Parents with transparent content (ins, del, slot, custom elements) pass
// on their own position.
bool isInFlowPosition(const Node* anchor) {
  const Node* parent = anchor->parent;
  while (parent && (nodeIs(parent, TagId::Ins) || nodeIs(parent, TagId::Del) ||
                    nodeIs(parent, TagId::Slot) || isCustomElement(parent)))
    parent = parent->parent;
  if (!parent || !parent->tagDef) return false;
  if (nodeIs(parent, TagId::Body)) return true;
  return parent->tagDef->parse == ParseRoutine::Block &&
         !(parent->tagDef->model & ContentModelBit::Inline);
}

// HTML5: rt and rp end at the next rt or rp, or at the end of their ruby.
bool endsRubyText(const Node* element, const Node* token) {
  if (!nodeIs(element, TagId::Rt) && !nodeIs(element, TagId::Rp)) return false;
  if (isStartTag(token) && (nodeIs(token, TagId::Rt) || nodeIs(token, TagId::Rp))) return true;
  return isEndTag(token) && nodeIs(token, TagId::Ruby) && hasAncestor(element, TagId::Ruby);
}

}  // namespace

void parseInline(Parser* parser, Node* element, LexerMode mode) {
  const ContentModel model = modelOf(element);
  if (model & ContentModelBit::Empty) return;
  setUpInline(parser, element);
  if (mode != LexerMode::KeepSpace) mode = LexerMode::CollapseSpace;
  const bool isInline = (model & ContentModelBit::Inline) != 0;
  const bool isHeading = (model & ContentModelBit::Heading) != 0;
  auto endElement = [&] {
    if (mode != LexerMode::KeepSpace) trimSpaces(parser, element);
  };
  const bool flowAnchor = isHtml5(parser) && nodeIs(element, TagId::A) && isInFlowPosition(element);

  while (Node* token = getToken(parser, mode)) {
    // Text, most of the tokens, meets none of the tag rules below.
    if (nodeIsText(token)) {
      if (token->textStart >= token->textEnd)
        freeNode(parser->lexer, token);
      else
        appendChild(element, token);
      continue;
    }
    if (isHtml5(parser) && endsRubyText(element, token)) {
      if (isInlineOnTop(parser, element, element)) popInline(parser, element);
      ungetToken(parser);
      trimSpaces(parser, element);
      return;
    }
    if (isEndTagOf(token, element)) {
      if (isInline) popInline(parser, token);
      freeNode(parser->lexer, token);
      trimSpaces(parser, element);
      if (nodeIs(element, TagId::Font)) putAnchorOutside(element);
      element->closed = true;
      trimSpaces(parser, element);
      return;
    }
    if (isStartTag(token) && token->tagDef == element->tagDef && isInline && !token->implicit &&
        !element->implicit && !nestsFreely(token) && isInlinePushed(parser, token)) {
      if (element->firstChild && !token->attributes) {
        reportNestingProblem(parser->reporter, element, token, MessageCode::CoerceToEndTagNesting);
        token->kind = NodeKind::EndTag;
        ungetToken(parser);
        continue;
      }
      if (!token->attributes || !element->attributes)
        reportNestingProblem(parser->reporter, element, token, MessageCode::NestedEmphasis);
    } else if (isStartTag(token) && nodeIs(token, TagId::Q) && isInlinePushed(parser, token)) {
      reportNestingProblem(parser->reporter, element, token, MessageCode::NestedQuotation);
    }

    if (insertMiscNode(element, token)) continue;
    if (nodeIs(token, TagId::Html)) {
      if (nodeIsElement(token)) {
        discardToken(parser, element, token);
        continue;
      }
      ungetToken(parser);
      endElement();
      return;
    }
    if (isStartTag(token) && nodeIs(token, TagId::P)) {
      const bool inTerm =  // HTML5 terms hold flow content
          !isHtml5(parser) && (nodeIs(element, TagId::Dt) || hasAncestor(element, TagId::Dt));
      if (mode == LexerMode::KeepSpace || inTerm) {
        turnIntoBreak(parser, token);
        trimSpaces(parser, element);
        appendChild(element, token);
        continue;
      }
      if (nodeIs(element, TagId::Address)) {
        constrainVersions(parser->lexer, ~VersionBit::StrictVersions);
        appendAndParse(parser, element, token, mode);
        continue;
      }
    }
    if (!token->tagDef || nodeIs(token, TagId::Param)) {
      discardToken(parser, element, token);
      continue;
    }
    if (isEndTag(token) && nodeIs(token, TagId::Br)) token->kind = NodeKind::StartTag;

    const ContentModel tokenModel = modelOf(token);
    if (isEndTag(token)) {
      if (nodeIs(token, TagId::P) && !hasAncestor(element, TagId::P)) {
        coerceElement(parser->lexer, token, TagId::Br, false, false);
        trimSpaces(parser, element);
        appendChild(element, token);
        appendChild(element, inferElement(parser->lexer, TagId::Br));
        continue;
      }
      if ((tokenModel & ContentModelBit::Inline) && !nodeIs(token, TagId::A) &&
          !(tokenModel & ContentModelBit::ObjectElement) && isInline) {
        popInline(parser, element);
        if (nodeIs(element, TagId::A)) {
          discardToken(parser, element, token);
          continue;
        }
        reportTagWarning(parser->reporter, element, token, MessageCode::NonMatchingEndTag);
        freeNode(parser->lexer, token);
        endElement();
        return;
      }
      if (parser->exiled && (tokenModel & ContentModelBit::TableContent)) {
        ungetToken(parser);
        trimSpaces(parser, element);
        return;
      }
    }
    if (isHeading && nodeIsHeading(token)) {
      if (token->tagDef == element->tagDef) {
        reportTagWarning(parser->reporter, element, token, MessageCode::NonMatchingEndTag);
        freeNode(parser->lexer, token);
      } else {
        reportTagWarning(parser->reporter, element, token, MessageCode::MissingEndTagBefore);
        ungetToken(parser);
      }
      endElement();
      return;
    }
    if (nodeIs(token, TagId::A) && !token->implicit &&
        (nodeIs(element, TagId::A) || hasAncestor(element, TagId::A))) {
      if (isStartTag(token) && !token->attributes) {
        reportTagWarning(parser->reporter, element, token, MessageCode::CoerceToEndTag);
        token->kind = NodeKind::EndTag;
        ungetToken(parser);
        continue;
      }
      ungetToken(parser);
      reportTagWarning(parser->reporter, element, token, MessageCode::MissingEndTagBefore);
      endElement();
      return;
    }
    const bool cutsHeading = isHeading && (nodeIs(token, TagId::Center) ||
                                           nodeIs(token, TagId::Div) || nodeIs(token, TagId::Hr));
    const bool cutsTerm = nodeIs(element, TagId::Dt) && nodeIs(token, TagId::Hr);
    if (cutsHeading || cutsTerm) {
      if (!nodeIsElement(token))
        discardToken(parser, element, token);
      else
        element =
            cutsHeading ? splitHeading(parser, element, token) : splitTerm(parser, element, token);
      continue;
    }
    if (isEndTag(token) && (hasAncestorTag(parser, element, token->tagDef) ||
                            closesLeftOpenHeading(parser, element, token))) {
      if (!(model & ContentModelBit::OptionalEndTag) && !element->implicit)
        reportTagWarning(parser->reporter, element, token, MessageCode::MissingEndTagBefore);
      if (isInlineOnTop(parser, element, token)) popInline(parser, element);
      ungetToken(parser);
      endElement();
      return;
    }
    if (isStrayFrame(parser, element, token)) {
      discardToken(parser, element, token);
      continue;
    }
    // Elements that may act as blocks take any content, but never a second
    // html, head or body.
    if ((model & ContentModelBit::Mixed) && (tokenModel & ContentModelBit::HtmlStructure) &&
        nodeIsElement(token)) {
      discardToken(parser, element, token);
      continue;
    }
    if (((tokenModel & ContentModelBit::Inline) || (model & ContentModelBit::Mixed)) &&
        nodeIsElement(token)) {
      if (token->implicit)
        reportTagWarning(parser->reporter, element, token, MessageCode::InsertingTag);
      if (nodeIs(token, TagId::Br)) trimSpaces(parser, element);
      // HTML5: a block inside ins, del, slot or a custom element stays free
      // of the inline elements around it.
      if (isHtml5(parser) && (model & ContentModelBit::Mixed) &&
          (tokenModel & ContentModelBit::Block))
        appendAndParseProtected(parser, element, token, mode);
      else
        appendAndParse(parser, element, token, mode);
      continue;
    }
    const bool legendHeading =  // HTML5: a legend may hold a heading
        isHtml5(parser) && nodeIs(element, TagId::Legend) && nodeIsHeading(token) &&
        nodeIsElement(token);
    if (legendHeading ||
        (flowAnchor && (tokenModel & ContentModelBit::Block) && nodeIsElement(token))) {
      if (token->implicit)
        reportTagWarning(parser->reporter, element, token, MessageCode::InsertingTag);
      appendAndParseProtected(parser, element, token, LexerMode::SkipSpace);
      continue;
    }
    if (nodeIsElement(token) && !(tokenModel & ContentModelBit::Inline)) {
      if (!(model & ContentModelBit::OptionalEndTag))
        reportTagWarning(parser->reporter, element, token, MessageCode::MissingEndTagBefore);
      if ((tokenModel & ContentModelBit::HeadContent) && !(tokenModel & ContentModelBit::Block)) {
        moveToHead(parser, element, token);
        continue;
      }
      const bool isAnchor = nodeIs(element, TagId::A);
      if (isAnchor && nodeIsHeading(token) && !element->firstChild) {
        // The open link stays on the inline stack and is re-opened inside
        // the heading.
        discardNode(parser->lexer, element);
        ungetToken(parser);
        return;
      }
      if (isAnchor && !nodeIsHeading(token)) popInline(parser, element);
      if (isHeading) leaveHeadingOpen(parser, element);
      ungetToken(parser);
      endElement();
      return;
    }
    discardToken(parser, element, token);
  }
  if (!(model & ContentModelBit::OptionalEndTag))
    reportTagWarning(parser->reporter, element, element, MessageCode::MissingEndTag);
}

void parseEmpty(Parser* parser, Node* element, LexerMode mode) {
  if (!parser->lexer->isXhtml) return;
  Node* token = getToken(parser, mode);
  if (!token) return;
  if (isEndTagOf(token, element)) {
    freeNode(parser->lexer, token);
    return;
  }
  reportTagWarning(parser->reporter, element, token, MessageCode::ElementNotEmpty);
  ungetToken(parser);
}

}  // namespace quarv
