// Inline content: emphasis and other phrase elements, paragraphs, headings,
// definition terms and captions, which hold text and inline elements only.
// Blocks met inside end them; misnested inline end tags close the innermost
// inline element; headings cut by a div, center or hr continue after it.
// Also the empty elements, which read at most one token.
#include "base/advice_bits.h"
#include "dictionaries/html5_tag_table.h"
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
void turnIntoBreak(Document* doc, Node* token) {
  token->tagDef = tagForId(doc, TagId::Br);
  token->elementName = copyDocumentString(doc, "br");
}

// A div, center or hr met inside a heading. The heading stops before it and
// a copy of the heading carries on after it; returns the element that
// parsing continues in.
Node* splitHeading(Document* doc, Node* heading, Node* token) {
  reportTagWarning(doc, heading, token, MessageCode::TagNotAllowedIn);
  const bool isRule = nodeIs(token, TagId::Hr);
  if (!heading->firstChild) {
    if (isRule)
      insertBefore(heading, token);
    else
      insertAsParent(token, heading);
    return heading;
  }
  insertAfter(heading, token);
  trimSpaces(doc, heading);
  Node* clone = cloneNode(doc, heading);
  if (isRule)
    insertAfter(token, clone);
  else
    appendChild(token, clone);
  return clone;
}

// An hr inside a definition term goes into a definition of its own.
Node* splitTerm(Document* doc, Node* term, Node* rule) {
  reportTagWarning(doc, term, rule, MessageCode::TagNotAllowedIn);
  Node* definition = inferElement(doc, TagId::Dd);
  appendChild(definition, rule);
  if (!term->firstChild) {
    insertBefore(term, definition);
    return term;
  }
  insertAfter(term, definition);
  trimSpaces(doc, term);
  Node* clone = cloneNode(doc, term);
  insertAfter(definition, clone);
  return clone;
}

void setUpInline(Document* doc, Node* element) {
  const ContentModel model = modelOf(element);
  if (((model & ContentModelBit::Block) || nodeIs(element, TagId::Dt)) &&
      !(model & ContentModelBit::Mixed))
    replayInline(doc, nullptr);
  else if (model & ContentModelBit::Inline)
    pushInline(doc, element);
  if (nodeIs(element, TagId::Nobr))
    doc->layoutAdvice |= LayoutAdviceBit::Nobr;
  else if (nodeIs(element, TagId::Font))
    doc->layoutAdvice |= LayoutAdviceBit::Font;
}

bool isHtml5(const Document* doc) {
  return doc->lexer->isHtml5;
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
  return parent->tagDef->parse == parseBlock && !(parent->tagDef->model & ContentModelBit::Inline);
}

// HTML5: rt and rp end at the next rt or rp, or at the end of their ruby.
bool endsRubyText(const Node* element, const Node* token) {
  if (!nodeIs(element, TagId::Rt) && !nodeIs(element, TagId::Rp)) return false;
  if (isStartTag(token) && (nodeIs(token, TagId::Rt) || nodeIs(token, TagId::Rp))) return true;
  return isEndTag(token) && nodeIs(token, TagId::Ruby) && hasAncestor(element, TagId::Ruby);
}

}  // namespace

void parseInline(Document* doc, Node* element, LexerMode mode) {
  const ContentModel model = modelOf(element);
  if (model & ContentModelBit::Empty) return;
  Lexer* lexer = doc->lexer.get();
  setUpInline(doc, element);
  if (mode != LexerMode::KeepSpace) mode = LexerMode::CollapseSpace;
  const bool isInline = (model & ContentModelBit::Inline) != 0;
  const bool isHeading = (model & ContentModelBit::Heading) != 0;
  auto endElement = [&] {
    if (mode != LexerMode::KeepSpace) trimSpaces(doc, element);
  };
  const bool flowAnchor = isHtml5(doc) && nodeIs(element, TagId::A) && isInFlowPosition(element);

  while (Node* token = getToken(doc, mode)) {
    if (isHtml5(doc) && endsRubyText(element, token)) {
      if (isInlineOnTop(doc, element, element)) popInline(doc, element);
      ungetToken(doc);
      trimSpaces(doc, element);
      return;
    }
    if (isEndTagOf(token, element)) {
      if (isInline) popInline(doc, token);
      freeNode(doc, token);
      trimSpaces(doc, element);
      if (nodeIs(element, TagId::Font)) putAnchorOutside(element);
      element->closed = true;
      trimSpaces(doc, element);
      return;
    }
    if (isStartTag(token) && token->tagDef == element->tagDef && isInline && !token->implicit &&
        !element->implicit && !nestsFreely(token) && isInlinePushed(doc, token)) {
      if (element->firstChild && !token->attributes) {
        reportNestingProblem(doc, element, token, MessageCode::CoerceToEndTagNesting);
        token->kind = NodeKind::EndTag;
        ungetToken(doc);
        continue;
      }
      if (!token->attributes || !element->attributes)
        reportNestingProblem(doc, element, token, MessageCode::NestedEmphasis);
    } else if (isStartTag(token) && nodeIs(token, TagId::Q) && isInlinePushed(doc, token)) {
      reportNestingProblem(doc, element, token, MessageCode::NestedQuotation);
    }

    if (nodeIsText(token)) {
      if (token->textStart >= token->textEnd)
        freeNode(doc, token);
      else
        appendChild(element, token);
      continue;
    }
    if (insertMiscNode(element, token)) continue;
    if (nodeIs(token, TagId::Html)) {
      if (nodeIsElement(token)) {
        discardToken(doc, element, token);
        continue;
      }
      ungetToken(doc);
      endElement();
      return;
    }
    if (isStartTag(token) && nodeIs(token, TagId::P)) {
      const bool inTerm =  // HTML5 terms hold flow content
          !isHtml5(doc) && (nodeIs(element, TagId::Dt) || hasAncestor(element, TagId::Dt));
      if (mode == LexerMode::KeepSpace || inTerm) {
        turnIntoBreak(doc, token);
        trimSpaces(doc, element);
        appendChild(element, token);
        continue;
      }
      if (nodeIs(element, TagId::Address)) {
        constrainVersions(doc, ~VersionBit::StrictVersions);
        appendAndParse(doc, element, token, mode);
        continue;
      }
    }
    if (!token->tagDef || nodeIs(token, TagId::Param)) {
      discardToken(doc, element, token);
      continue;
    }
    if (isEndTag(token) && nodeIs(token, TagId::Br)) token->kind = NodeKind::StartTag;

    const ContentModel tokenModel = modelOf(token);
    if (isEndTag(token)) {
      if (nodeIs(token, TagId::P) && !hasAncestor(element, TagId::P)) {
        coerceElement(doc, token, TagId::Br, false, false);
        trimSpaces(doc, element);
        appendChild(element, token);
        appendChild(element, inferElement(doc, TagId::Br));
        continue;
      }
      if ((tokenModel & ContentModelBit::Inline) && !nodeIs(token, TagId::A) &&
          !(tokenModel & ContentModelBit::ObjectElement) && isInline) {
        popInline(doc, element);
        if (nodeIs(element, TagId::A)) {
          discardToken(doc, element, token);
          continue;
        }
        reportTagWarning(doc, element, token, MessageCode::NonMatchingEndTag);
        freeNode(doc, token);
        endElement();
        return;
      }
      if (lexer->exiled && (tokenModel & ContentModelBit::TableContent)) {
        ungetToken(doc);
        trimSpaces(doc, element);
        return;
      }
    }
    if (isHeading && nodeIsHeading(token)) {
      if (token->tagDef == element->tagDef) {
        reportTagWarning(doc, element, token, MessageCode::NonMatchingEndTag);
        freeNode(doc, token);
      } else {
        reportTagWarning(doc, element, token, MessageCode::MissingEndTagBefore);
        ungetToken(doc);
      }
      endElement();
      return;
    }
    if (nodeIs(token, TagId::A) && !token->implicit &&
        (nodeIs(element, TagId::A) || hasAncestor(element, TagId::A))) {
      if (isStartTag(token) && !token->attributes) {
        reportTagWarning(doc, element, token, MessageCode::CoerceToEndTag);
        token->kind = NodeKind::EndTag;
        ungetToken(doc);
        continue;
      }
      ungetToken(doc);
      reportTagWarning(doc, element, token, MessageCode::MissingEndTagBefore);
      endElement();
      return;
    }
    const bool cutsHeading = isHeading && (nodeIs(token, TagId::Center) ||
                                           nodeIs(token, TagId::Div) || nodeIs(token, TagId::Hr));
    const bool cutsTerm = nodeIs(element, TagId::Dt) && nodeIs(token, TagId::Hr);
    if (cutsHeading || cutsTerm) {
      if (!nodeIsElement(token))
        discardToken(doc, element, token);
      else
        element = cutsHeading ? splitHeading(doc, element, token) : splitTerm(doc, element, token);
      continue;
    }
    if (isEndTag(token) && hasAncestorTag(doc, element, token->tagDef)) {
      if (!(model & ContentModelBit::OptionalEndTag) && !element->implicit)
        reportTagWarning(doc, element, token, MessageCode::MissingEndTagBefore);
      if (isInlineOnTop(doc, element, token)) popInline(doc, element);
      ungetToken(doc);
      endElement();
      return;
    }
    if (isStrayFrame(doc, element, token)) {
      discardToken(doc, element, token);
      continue;
    }
    // Elements that may act as blocks take any content, but never a second
    // html, head or body.
    if ((model & ContentModelBit::Mixed) && (tokenModel & ContentModelBit::HtmlStructure) &&
        nodeIsElement(token)) {
      discardToken(doc, element, token);
      continue;
    }
    if (((tokenModel & ContentModelBit::Inline) || (model & ContentModelBit::Mixed)) &&
        nodeIsElement(token)) {
      if (token->implicit) reportTagWarning(doc, element, token, MessageCode::InsertingTag);
      if (nodeIs(token, TagId::Br)) trimSpaces(doc, element);
      // HTML5: a block inside ins, del, slot or a custom element stays free
      // of the inline elements around it.
      if (isHtml5(doc) && (model & ContentModelBit::Mixed) && (tokenModel & ContentModelBit::Block))
        appendAndParseProtected(doc, element, token, mode);
      else
        appendAndParse(doc, element, token, mode);
      continue;
    }
    const bool legendHeading =  // HTML5: a legend may hold a heading
        isHtml5(doc) && nodeIs(element, TagId::Legend) && nodeIsHeading(token) &&
        nodeIsElement(token);
    if (legendHeading ||
        (flowAnchor && (tokenModel & ContentModelBit::Block) && nodeIsElement(token))) {
      if (token->implicit) reportTagWarning(doc, element, token, MessageCode::InsertingTag);
      appendAndParseProtected(doc, element, token, LexerMode::SkipSpace);
      continue;
    }
    if (nodeIsElement(token) && !(tokenModel & ContentModelBit::Inline)) {
      if (!(model & ContentModelBit::OptionalEndTag))
        reportTagWarning(doc, element, token, MessageCode::MissingEndTagBefore);
      if ((tokenModel & ContentModelBit::HeadContent) && !(tokenModel & ContentModelBit::Block)) {
        moveToHead(doc, element, token);
        continue;
      }
      const bool isAnchor = nodeIs(element, TagId::A);
      if (isAnchor && nodeIsHeading(token) && !element->firstChild) {
        // The open link stays on the inline stack and is re-opened inside
        // the heading.
        discardNode(doc, element);
        ungetToken(doc);
        return;
      }
      if (isAnchor && !nodeIsHeading(token)) popInline(doc, element);
      ungetToken(doc);
      endElement();
      return;
    }
    discardToken(doc, element, token);
  }
  if (!(model & ContentModelBit::OptionalEndTag))
    reportTagWarning(doc, element, element, MessageCode::MissingEndTag);
}

void parseEmpty(Document* doc, Node* element, LexerMode mode) {
  if (!doc->lexer->isXhtml) return;
  Node* token = getToken(doc, mode);
  if (!token) return;
  if (isEndTagOf(token, element)) {
    freeNode(doc, token);
    return;
  }
  reportTagWarning(doc, element, token, MessageCode::ElementNotEmpty);
  ungetToken(doc);
}

}  // namespace quarv
