// Event handlers that only a mouse can trigger. A mouse handler paired with
// its keyboard partner is fine; either one alone is reported.
#include "accessibility/access_checks.h"
#include "accessibility/access_helpers.h"
#include "accessibility/accessibility_context.h"
#include "config/option_store.h"

namespace quarv {
namespace {

struct HandlerGroup {
  AttributeId mouse;
  AttributeId keyboard;  // Unknown for a mouse handler without a partner
  AccessCode code;       // reported when the group counts exactly one handler
};

// In reporting order.
constexpr HandlerGroup kHandlerGroups[] = {
    {AttributeId::Onmousedown, AttributeId::Onkeydown, AccessCode::KeyboardMouseDown},
    {AttributeId::Onmouseup, AttributeId::Onkeyup, AccessCode::KeyboardMouseUp},
    {AttributeId::Onclick, AttributeId::Onkeypress, AccessCode::KeyboardClick},
    {AttributeId::Onmouseout, AttributeId::Onblur, AccessCode::KeyboardMouseOut},
    {AttributeId::Onmouseover, AttributeId::Unknown, AccessCode::KeyboardMouseOver},
    {AttributeId::Onmousemove, AttributeId::Unknown, AccessCode::KeyboardMouseMove},
};

int countHandlers(const Node* node, const HandlerGroup& group) {
  int count = 0;
  for (const NodeAttribute* attribute = node->attributes; attribute; attribute = attribute->next) {
    if (attributeIs(attribute, group.mouse)) ++count;
    if (group.keyboard != AttributeId::Unknown && attributeIs(attribute, group.keyboard)) ++count;
  }
  return count;
}

}  // namespace

void accessKeyboard(AccessChecker* checker, Node* node) {
  if (!node->attributes || !atPriorityTwoOrThree(checker)) return;
  for (const HandlerGroup& group : kHandlerGroups)
    if (countHandlers(node, group) == 1) reportAccess(checker, node, group.code);
}

}  // namespace quarv
