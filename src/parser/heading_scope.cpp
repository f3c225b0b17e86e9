#include "parser/heading_scope.h"

#include "parser/parser_internal.h"

namespace quarv::parsing {
namespace {

// Where an end tag stops looking for the heading it closes, as in browsers.
bool boundsHeadingScope(const Node* element) {
  if (!element || !element->tagDef) return false;
  switch (element->tagDef->id) {
    case TagId::Table:
    case TagId::Td:
    case TagId::Th:
    case TagId::Caption:
    case TagId::Object:
    case TagId::Applet:
    case TagId::Marquee:
    case TagId::Template:
      return true;
    default:
      return false;
  }
}

}  // namespace

void leaveHeadingOpen(Parser* parser, const Node* heading) {
  const std::vector<OpenElements::Frame>& frames = parser->openElements.frames;
  const std::size_t size = frames.size();
  if (size < 2 || frames[size - 1].node != heading || frames[size - 2].node != heading->parent)
    return;
  parser->headingLeftOpenIn = heading->parent;
  parser->headingLeftOpenFrame = size - 2;
}

bool closesLeftOpenHeading(Parser* parser, const Node* element, const Node* token) {
  if (!parser->headingLeftOpenIn || !isEndTag(token) || !nodeIsHeading(token)) return false;
  const std::vector<OpenElements::Frame>& frames = parser->openElements.frames;
  const std::size_t at = parser->headingLeftOpenFrame;
  if (at >= frames.size() || frames[at].node != parser->headingLeftOpenIn ||
      frames.back().node != element) {
    return false;
  }
  if (element == parser->headingLeftOpenIn) {
    // Text there since was the heading's to browsers: words after the end
    // tag are not joined to it.
    if (nodeIsText(element->lastChild)) parser->lexer->insertSpace = true;
    parser->headingLeftOpenIn = nullptr;
    return false;
  }
  return true;
}

HeadingScope::HeadingScope(Parser* parser, const Node* element)
    : parser_(parser),
      element_(element),
      bounds_(boundsHeadingScope(element)),
      savedParent_(parser->headingLeftOpenIn),
      savedFrame_(parser->headingLeftOpenFrame) {
  // A heading that starts beside one left open closes that one first.
  if (bounds_ ||
      (element && element->parent == parser->headingLeftOpenIn && nodeIsHeading(element)))
    parser_->headingLeftOpenIn = nullptr;
}

HeadingScope::~HeadingScope() {
  if (bounds_) {
    parser_->headingLeftOpenIn = savedParent_;
    parser_->headingLeftOpenFrame = savedFrame_;
  } else if (parser_->headingLeftOpenIn == element_) {
    parser_->headingLeftOpenIn = nullptr;
  }
}

}  // namespace quarv::parsing
