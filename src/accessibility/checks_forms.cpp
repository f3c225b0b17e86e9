// Explicit labels of form controls. Labels and inputs are counted together
// in document order, and every second one judges what the document has
// shown so far: a label with a for value and an input with an id value.
#include "accessibility/access_checks.h"
#include "accessibility/access_helpers.h"
#include "accessibility/accessibility_context.h"
#include "config/option_store.h"
#include "lexer/node_ops.h"

namespace quarv {
namespace {

void pairLabelsAndInputs(AccessChecker* checker, Node* element) {
  AccessibilityState& state = accessState(checker);
  if (state.labelInputCount != 1) {
    state.labelInputCount = 1;
    return;
  }
  state.labelInputCount = 0;
  if (state.labelForSeen && state.inputIdSeen) return;
  if (state.inputIdSeen)
    reportAccess(checker, element, AccessCode::LabelsExplicitFor);
  else if (state.labelForSeen)
    reportAccess(checker, element, AccessCode::LabelsExplicitId);
  else
    reportAccess(checker, element, AccessCode::LabelsExplicit);
}

}  // namespace

void accessLabel(AccessChecker* checker, Node* label) {
  if (!atPriorityTwoOrThree(checker)) return;
  if (hasValue(findAttribute(label, AttributeId::For))) accessState(checker).labelForSeen = true;
  pairLabelsAndInputs(checker, label);
}

void accessInputId(AccessChecker* checker, Node* input) {
  if (!atPriorityTwoOrThree(checker)) return;
  for (const NodeAttribute* attribute = input->attributes; attribute; attribute = attribute->next)
    if (attributeIs(attribute, AttributeId::Id) && hasValue(attribute))
      accessState(checker).inputIdSeen = true;
  pairLabelsAndInputs(checker, input);
}

}  // namespace quarv
