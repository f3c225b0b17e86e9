// Block containers: div, blockquote, form, list items, table cells, object
// elements and the like. They take text, inline and block children; stray
// list items and table parts get their wrappers inferred; inline elements
// left open by the previous block are re-opened before the first text.
#include "lexer/held_tags.h"
#include "parser/content_parsing.h"

namespace quarv {

using namespace parsing;

namespace {

// Where text stops a document from being Strict.
bool textMakesTransitional(const Node* element) {
  static constexpr TagId kElements[] = {TagId::Blockquote, TagId::Body, TagId::Form, TagId::Map,
                                        TagId::Noscript};
  for (TagId id : kElements)
    if (nodeIs(element, id)) return true;
  return false;
}

bool isCell(const Node* node) {
  return nodeIs(node, TagId::Td) || nodeIs(node, TagId::Th);
}

// Content that a list item drops and keeps reading after.
bool isLostInListItem(const Node* token) {
  return nodeIs(token, TagId::Frame) || nodeIs(token, TagId::Frameset) ||
         nodeIs(token, TagId::Optgroup) || nodeIs(token, TagId::Option);
}

// The list or table that a stray item or table part needs around it.
Node* inferWrapper(Parser* parser, TagId id) {
  Node* wrapper = inferElement(parser->lexer, id);
  if (id == TagId::Ul) decorateInferredList(parser->lexer, wrapper);
  return wrapper;
}

// One invocation of parseBlock: the element, the text mode and whether the
// next text or inline child re-opens pending inline elements.
class BlockParser {
 public:
  BlockParser(Parser* parser, Node* element)
      : parser_(parser),
        lexer_(parser->lexer),
        element_(element),
        model_(modelOf(element)),
        // A button's content is its own: inline elements open around it are
        // not re-opened inside, or each reading would nest one more.
        isObject_((model_ & ContentModelBit::ObjectElement) != 0 || nodeIs(element, TagId::Button)),
        savedBase_(parser_->inlineStackBase),
        // parseHead appends a head noscript directly to the head.
        inHeadNoscript_(lexer_->isHtml5 && nodeIs(element, TagId::Noscript) &&
                        nodeIs(element->parent, TagId::Head)) {}

  void run();

 private:
  enum class Step { Next, Place, Return };

  Step handleHeadNoscript(Node* token);
  Step handleNonInline(Node*& token, PushedBack& pushedBack);
  Step handleCellContent(Node*& token, PushedBack& pushedBack);
  Step handleMisplaced(Node*& token, PushedBack& pushedBack);
  void place(Node* token, const PushedBack& pushedBack);

  void restoreBase() {
    if (isObject_) parser_->inlineStackBase = savedBase_;
  }
  void closeObject() {
    if (!isObject_) return;
    popInlineToBase(parser_);
    parser_->inlineStackBase = savedBase_;
  }
  void endWithReport() {
    if (!(model_ & ContentModelBit::OptionalEndTag))
      reportTagWarning(parser_->reporter, element_, element_, MessageCode::MissingEndTag);
    closeObject();
    trimSpaces(parser_, element_);
  }
  void reportMissingEndBefore(Node* token) {
    reportTagWarning(parser_->reporter, element_, token, MessageCode::MissingEndTagBefore);
  }
  // The element ends and leaves the token to an enclosing routine.
  void endBefore() {
    restoreBase();
    trimSpaces(parser_, element_);
  }

  Parser* parser_;
  Lexer* lexer_;
  Node* element_;
  ContentModel model_;
  bool isObject_;
  std::size_t savedBase_;
  bool inHeadNoscript_;  // HTML5: head content stays inside, until other content comes
  LexerMode mode_ = LexerMode::SkipSpace;
  bool checkStack_ = true;
};

void BlockParser::run() {
  if (nodeIs(element_, TagId::Form) && hasAncestor(element_, TagId::Form))
    reportTagWarning(parser_->reporter, element_, element_, MessageCode::IllegalNesting);
  if (isObject_) parser_->inlineStackBase = parser_->inlineStack.size();
  if (!(model_ & ContentModelBit::Mixed)) replayInline(parser_, nullptr);

  while (Node* token = getToken(parser_, mode_)) {
    if (isEndTag(token) && token->tagDef &&
        (token->tagDef == element_->tagDef ||
         (element_->coerced && token->tagDef == coercedFrom(parser_->tree, element_)))) {
      freeNode(parser_->lexer, token);
      closeObject();
      element_->closed = true;
      trimSpaces(parser_, element_);
      return;
    }
    if (nodeIs(token, TagId::Body) && hasAncestor(element_, TagId::Head)) {
      ungetToken(parser_);
      endWithReport();
      return;
    }
    if (nodeIs(token, TagId::Html) || nodeIs(token, TagId::Head) || nodeIs(token, TagId::Body)) {
      if (nodeIsElement(token))
        discardToken(parser_, element_, token);
      else
        freeNode(parser_->lexer, token);
      continue;
    }
    if (inHeadNoscript_) {
      const Step step = handleHeadNoscript(token);
      if (step == Step::Next) continue;
      if (step == Step::Return) return;
    }
    if (isEndTag(token)) {
      if (!token->tagDef) {
        discardToken(parser_, element_, token);
        continue;
      }
      if (nodeIs(token, TagId::Br)) {
        token->kind = NodeKind::StartTag;
      } else if (nodeIs(token, TagId::P)) {
        token->kind = NodeKind::EmptyTag;
        token->implicit = true;
        noteTagDef(parser_->tree, token);
      } else if (hasAncestorTag(parser_, element_, token->tagDef) ||
                 closesLeftOpenHeading(parser_, element_, token)) {
        ungetToken(parser_);
        endWithReport();
        return;
      } else if (parser_->exiled && hasModel(token, ContentModelBit::TableContent)) {
        // Back to the table, whose end restores the inline base.
        ungetToken(parser_);
        trimSpaces(parser_, element_);
        return;
      }
    }
    if (nodeIsText(token)) {
      if (checkStack_) {
        checkStack_ = false;
        if (!(model_ & ContentModelBit::Mixed) && replayInline(parser_, token) > 0) continue;
      }
      appendChild(element_, token);
      mode_ = LexerMode::CollapseSpace;
      if (textMakesTransitional(element_))
        constrainVersions(parser_->lexer, ~VersionBit::StrictVersions);
      continue;
    }
    if (insertMiscNode(element_, token)) continue;
    if (nodeIs(token, TagId::Param) || nodeIs(token, TagId::Area)) {
      const bool fits = nodeIs(token, TagId::Param)
                            ? (model_ & ContentModelBit::ParamContainer) != 0
                            : nodeIs(element_, TagId::Map);
      if (fits && nodeIsElement(token))
        appendChild(element_, token);
      else
        discardToken(parser_, element_, token);
      continue;
    }
    if (!token->tagDef) {
      discardToken(parser_, element_, token);
      continue;
    }

    PushedBack pushedBack;  // the token behind an inferred wrapper
    if (!hasModel(token, ContentModelBit::Inline)) {
      const Step step = handleNonInline(token, pushedBack);
      if (step == Step::Next) continue;
      if (step == Step::Return) return;
    }
    if (nodeIsElement(token)) {
      place(token, pushedBack);
      continue;
    }
    if (hasModel(token, ContentModelBit::Inline)) popInline(parser_, token);
    discardToken(parser_, element_, token);
  }
  endWithReport();
}

// Inside a noscript in head (HTML5): head content is the noscript's own.
// Other content does not end it: browsers that run scripts read everything
// up to its end tag as its text. From there on it is read as a noscript of
// the body, which takes that part in when it begins (relocateHeadObjects).
BlockParser::Step BlockParser::handleHeadNoscript(Node* token) {
  if (nodeIsText(token)) {
    const std::string_view text(lexer_->tree->text.data() + token->textStart,
                                token->textEnd - token->textStart);
    if (text.find_first_not_of(" \t\r\n\f") == std::string_view::npos) {
      freeNode(parser_->lexer, token);
      return Step::Next;
    }
  } else if (!nodeIsElement(token)) {
    return Step::Place;
  } else if (hasModel(token, ContentModelBit::HeadContent)) {
    appendChild(element_, token);
    parseElement(parser_, token, LexerMode::SkipSpace);
    return Step::Next;
  }
  inHeadNoscript_ = false;
  return Step::Place;
}

// A start, empty or end tag that is not inline. Either it is dealt with
// here, or the block ends, or token (possibly replaced by an inferred
// wrapper) is to be placed as a child.
BlockParser::Step BlockParser::handleNonInline(Node*& token, PushedBack& pushedBack) {
  if (!nodeIsElement(token)) {
    if (nodeIs(token, TagId::Form))
      discardFormTag(parser_, element_, token);
    else
      discardToken(parser_, element_, token);
    return Step::Next;
  }
  if ((nodeIs(element_, TagId::Li) && isLostInListItem(token)) ||
      isStrayFrame(parser_, element_, token)) {
    discardToken(parser_, element_, token);
    return Step::Next;
  }
  if (isCell(element_)) return handleCellContent(token, pushedBack);
  if (!hasModel(token, ContentModelBit::Block)) return handleMisplaced(token, pushedBack);
  if (parser_->excludeBlocks) {
    if (!(model_ & ContentModelBit::OptionalEndTag)) reportMissingEndBefore(token);
    ungetToken(parser_);
    endBefore();
    return Step::Return;
  }
  return Step::Place;
}

// Inside a table cell: list items get their list, other table parts end
// the cell so that the row can take them.
BlockParser::Step BlockParser::handleCellContent(Node*& token, PushedBack& pushedBack) {
  if (hasModel(token, ContentModelBit::HeadContent)) {
    moveToHead(parser_, element_, token);
    return Step::Next;
  }
  if (hasModel(token, ContentModelBit::ListItem | ContentModelBit::DefListItem)) {
    pushedBack = pushBackForWrapper(parser_, token);
    token =
        inferWrapper(parser_, hasModel(token, ContentModelBit::ListItem) ? TagId::Ul : TagId::Dl);
    parser_->excludeBlocks = true;
  }
  if (hasModel(token, ContentModelBit::Block)) return Step::Place;
  ungetToken(parser_);
  trimSpaces(parser_, element_);
  return Step::Return;
}

// An element that is neither block nor inline: head content, stray list
// items and table parts, form fields and structure.
BlockParser::Step BlockParser::handleMisplaced(Node*& token, PushedBack& pushedBack) {
  if (hasModel(token, ContentModelBit::HeadContent)) {
    moveToHead(parser_, element_, token);
    return Step::Next;
  }
  Node* parent = element_->parent;
  if (nodeIs(element_, TagId::Form) && nodeIs(parent, TagId::Td) && parent->implicit &&
      isStartTag(token) && isCell(token)) {
    // The form made the cell: further cell tags are the form's own cells.
    if (nodeIs(token, TagId::Th)) {
      parent->tagDef = tagForId(parser_->tags, TagId::Th);
      noteTagDef(parser_->tree, parent);
      parent->elementName = "th";
    }
    discardToken(parser_, element_, token);
    return Step::Next;
  }
  if (!(model_ & ContentModelBit::OptionalEndTag) && !element_->implicit)
    reportMissingEndBefore(token);
  const PushedBack pending = pushBackForWrapper(parser_, token);
  const ContentModel tokenModel = modelOf(token);
  TagId wrapper = TagId::Unknown;
  if (tokenModel & ContentModelBit::ListItem) {
    if (parent && parent->tagDef && parent->tagDef->parse == ParseRoutine::List) {
      endBefore();
      return Step::Return;
    }
    wrapper = TagId::Ul;
  } else if (tokenModel & ContentModelBit::DefListItem) {
    const bool groupInList =  // HTML5: a div grouping items of a dl
        lexer_->isHtml5 && nodeIs(parent, TagId::Div) && nodeIs(parent->parent, TagId::Dl);
    if (nodeIs(parent, TagId::Dl) || groupInList) {
      endBefore();
      return Step::Return;
    }
    wrapper = TagId::Dl;
  } else if (endsMovedContent(parser_, token)) {
    closeObject();
    trimSpaces(parser_, element_);
    return Step::Return;
  } else if (tokenModel & (ContentModelBit::TableContent | ContentModelBit::Row)) {
    wrapper = TagId::Table;
  } else {
    closeObject();
    trimSpaces(parser_, element_);
    return Step::Return;
  }
  pushedBack = pending;
  token = inferWrapper(parser_, wrapper);
  return Step::Place;
}

// Appends a child element and parses it, re-opening pending inline elements
// before the first inline child.
void BlockParser::place(Node* token, const PushedBack& pushedBack) {
  if (hasModel(token, ContentModelBit::Inline)) {
    if (checkStack_ && !token->implicit) {
      checkStack_ = false;
      if (!(model_ & ContentModelBit::Mixed) && replayInline(parser_, token) > 0) return;
    }
    mode_ = LexerMode::CollapseSpace;
  } else {
    checkStack_ = true;
    mode_ = LexerMode::SkipSpace;
  }
  if (nodeIs(token, TagId::Br)) trimSpaces(parser_, element_);
  appendChild(element_, token);
  if (token->implicit)
    reportTagWarning(parser_->reporter, element_, token, MessageCode::InsertingTag);
  parseElement(parser_, token, LexerMode::SkipSpace);
  discardIfUnplaced(parser_, element_, pushedBack);
}

}  // namespace

void parseBlock(Parser* parser, Node* element, LexerMode) {
  if (modelOf(element) & ContentModelBit::Empty) return;
  BlockParser(parser, element).run();
}

}  // namespace quarv
