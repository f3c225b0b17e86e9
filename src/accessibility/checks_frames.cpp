// Frames: titles, sources and long descriptions of frames and inline
// frames, and the noframes section of a frameset.
#include <cstring>
#include <string_view>

#include "accessibility/access_checks.h"
#include "accessibility/access_helpers.h"
#include "accessibility/accessibility_context.h"
#include "config/option_store.h"
#include "lexer/node_ops.h"

namespace quarv {
namespace {

// A frame's source should be a page.
void judgeFrameSource(AccessChecker* checker, Node* frame, const NodeAttribute* src) {
  if (hasValue(src) && !hasPageExtension(src->value))
    reportAccess(checker, frame, AccessCode::FrameSourceInvalid);
}

// Reports the title problems of the frame's attributes; tells whether the
// frame has been given a title, good or bad.
bool examineFrameAttributes(AccessChecker* checker, Node* frame) {
  AccessibilityState& state = accessState(checker);
  bool titleHandled = false;
  for (const NodeAttribute* attribute = frame->attributes; attribute; attribute = attribute->next) {
    if (attributeIs(attribute, AttributeId::Longdesc)) {
      if (hasValue(attribute) && std::strlen(attribute->value) > 1) ++state.framesWithLongdesc;
    } else if (attributeIs(attribute, AttributeId::Src)) {
      judgeFrameSource(checker, frame, attribute);
    } else if (attributeIs(attribute, AttributeId::Title)) {
      if (hasValue(attribute)) {
        titleHandled = true;
      } else if (!titleHandled) {
        const bool empty = !attribute->value || !*attribute->value;
        reportAccess(checker, frame,
                     empty ? AccessCode::FrameTitleNull : AccessCode::FrameTitleSpaces);
        titleHandled = true;
      }
    }
  }
  return titleHandled;
}

// The first p of the noframes content should not just say the browser
// lacks frames.
void judgeNoframes(AccessChecker* checker, Node* noframes) {
  const Node* content = noframes->firstChild;
  if (!content) {
    reportAccess(checker, noframes, AccessCode::NoframesNoValue);
    return;
  }
  Node* p = content->firstChild;
  if (nodeIs(p, TagId::P)) {
    if (isTextNode(p->firstChild) &&
        std::string_view(leadingText(checker, p->firstChild)).find("browser") !=
            std::string_view::npos)
      reportAccess(checker, p, AccessCode::NoframesContent);
    return;
  }
  if (isBlank(leadingText(checker, content)))
    reportAccess(checker, noframes, AccessCode::NoframesNoValue);
}

}  // namespace

void accessFrame(AccessChecker* checker, Node* frame) {
  AccessibilityState& state = accessState(checker);
  ++state.frameCount;
  if (!atPriorityOneToThree(checker)) return;
  const bool titled = frame->attributes && examineFrameAttributes(checker, frame);
  if (!titled) reportAccess(checker, frame, AccessCode::FrameMissingTitle);
  // A reminder every third frame, until three frames had a long description.
  if (state.frameCount == 3 && state.framesWithLongdesc < 3) {
    state.frameCount = 0;
    reportAccess(checker, frame, AccessCode::FrameMayRequireLongdesc);
  }
}

void accessInlineFrame(AccessChecker* checker, Node* iframe) {
  if (!atPriorityOneToThree(checker)) return;
  for (const NodeAttribute* attribute = iframe->attributes; attribute; attribute = attribute->next)
    if (attributeIs(attribute, AttributeId::Src)) judgeFrameSource(checker, iframe, attribute);
}

void accessFrameset(AccessChecker* checker, Node* frameset) {
  if (!atPriorityOneToThree(checker)) return;
  bool noframesFound = false;
  for (Node* child = frameset->firstChild; child; child = child->next) {
    if (nodeIs(child, TagId::A)) {
      reportAccess(checker, child, AccessCode::NoframesLink);
    } else if (nodeIs(child, TagId::Noframes)) {
      noframesFound = true;
      judgeNoframes(checker, child);
    }
  }
  if (!noframesFound) reportAccess(checker, frameset, AccessCode::FramesetMissingNoframes);
}

}  // namespace quarv
