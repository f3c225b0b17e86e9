#include "accessibility/accessibility.h"

#include "document/document.h"

namespace quarv {

// The checkpoints are not written yet; the level is recorded so the pipeline
// runs in its final shape.
void runAccessibilityChecks(Document* doc) {
  doc->accessibility.priorityLevel = int(getOptionInt(doc, OptionId::AccessibilityCheck));
}

}  // namespace quarv
