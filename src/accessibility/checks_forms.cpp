// Explicit labels of form controls. Labels and inputs are counted together
// in document order, and every second one judges what the document has
// shown so far: a label with a for value and an input with an id value.
#include "accessibility/access_checks.h"
#include "accessibility/access_helpers.h"
#include "document/document.h"
#include "lexer/node_ops.h"

namespace quarv {
namespace {

void pairLabelsAndInputs(Document* doc, Node* element) {
  AccessibilityState& state = accessState(doc);
  if (state.labelInputCount != 1) {
    state.labelInputCount = 1;
    return;
  }
  state.labelInputCount = 0;
  if (state.labelForSeen && state.inputIdSeen) return;
  if (state.inputIdSeen)
    reportAccess(doc, element, AccessCode::LabelsExplicitFor);
  else if (state.labelForSeen)
    reportAccess(doc, element, AccessCode::LabelsExplicitId);
  else
    reportAccess(doc, element, AccessCode::LabelsExplicit);
}

}  // namespace

void accessLabel(Document* doc, Node* label) {
  if (!atPriorityTwoOrThree(doc)) return;
  if (hasValue(findAttribute(label, AttributeId::For))) accessState(doc).labelForSeen = true;
  pairLabelsAndInputs(doc, label);
}

void accessInputId(Document* doc, Node* input) {
  if (!atPriorityTwoOrThree(doc)) return;
  for (const NodeAttribute* attribute = input->attributes; attribute; attribute = attribute->next)
    if (attributeIs(attribute, AttributeId::Id) && hasValue(attribute))
      accessState(doc).inputIdSeen = true;
  pairLabelsAndInputs(doc, input);
}

}  // namespace quarv
