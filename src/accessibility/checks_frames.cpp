// Frames: titles, sources and long descriptions of frames and inline
// frames, and the noframes section of a frameset.
#include <cstring>
#include <string_view>

#include "accessibility/access_checks.h"
#include "accessibility/access_helpers.h"
#include "document/document.h"
#include "lexer/node_ops.h"

namespace quarv {
namespace {

// A frame's source should be a page.
void judgeFrameSource(Document* doc, Node* frame, const NodeAttribute* src) {
  if (hasValue(src) && !hasPageExtension(src->value))
    reportAccess(doc, frame, AccessCode::FrameSourceInvalid);
}

// Reports the title problems of the frame's attributes; tells whether the
// frame has been given a title, good or bad.
bool examineFrameAttributes(Document* doc, Node* frame) {
  AccessibilityState& state = accessState(doc);
  bool titleHandled = false;
  for (const NodeAttribute* attribute = frame->attributes; attribute; attribute = attribute->next) {
    if (attributeIs(attribute, AttributeId::Longdesc)) {
      if (hasValue(attribute) && std::strlen(attribute->value) > 1) ++state.framesWithLongdesc;
    } else if (attributeIs(attribute, AttributeId::Src)) {
      judgeFrameSource(doc, frame, attribute);
    } else if (attributeIs(attribute, AttributeId::Title)) {
      if (hasValue(attribute)) {
        titleHandled = true;
      } else if (!titleHandled) {
        const bool empty = !attribute->value || !*attribute->value;
        reportAccess(doc, frame, empty ? AccessCode::FrameTitleNull : AccessCode::FrameTitleSpaces);
        titleHandled = true;
      }
    }
  }
  return titleHandled;
}

// The first p of the noframes content should not just say the browser
// lacks frames.
void judgeNoframes(Document* doc, Node* noframes) {
  const Node* content = noframes->firstChild;
  if (!content) {
    reportAccess(doc, noframes, AccessCode::NoframesNoValue);
    return;
  }
  Node* p = content->firstChild;
  if (nodeIs(p, TagId::P)) {
    if (isTextNode(p->firstChild) &&
        std::string_view(leadingText(doc, p->firstChild)).find("browser") != std::string_view::npos)
      reportAccess(doc, p, AccessCode::NoframesContent);
    return;
  }
  if (isBlank(leadingText(doc, content))) reportAccess(doc, noframes, AccessCode::NoframesNoValue);
}

}  // namespace

void accessFrame(Document* doc, Node* frame) {
  AccessibilityState& state = accessState(doc);
  ++state.frameCount;
  if (!atPriorityOneToThree(doc)) return;
  const bool titled = frame->attributes && examineFrameAttributes(doc, frame);
  if (!titled) reportAccess(doc, frame, AccessCode::FrameMissingTitle);
  // A reminder every third frame, until three frames had a long description.
  if (state.frameCount == 3 && state.framesWithLongdesc < 3) {
    state.frameCount = 0;
    reportAccess(doc, frame, AccessCode::FrameMayRequireLongdesc);
  }
}

void accessInlineFrame(Document* doc, Node* iframe) {
  if (!atPriorityOneToThree(doc)) return;
  for (const NodeAttribute* attribute = iframe->attributes; attribute; attribute = attribute->next)
    if (attributeIs(attribute, AttributeId::Src)) judgeFrameSource(doc, iframe, attribute);
}

void accessFrameset(Document* doc, Node* frameset) {
  if (!atPriorityOneToThree(doc)) return;
  bool noframesFound = false;
  for (Node* child = frameset->firstChild; child; child = child->next) {
    if (nodeIs(child, TagId::A)) {
      reportAccess(doc, child, AccessCode::NoframesLink);
    } else if (nodeIs(child, TagId::Noframes)) {
      noframesFound = true;
      judgeNoframes(doc, child);
    }
  }
  if (!noframesFound) reportAccess(doc, frameset, AccessCode::FramesetMissingNoframes);
}

}  // namespace quarv
