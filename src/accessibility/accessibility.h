// Accessibility checking: the checker's per-document state and its entry
// point, run by the diagnostics stage when accessibility-check is above 0.
#pragma once

namespace quarv {

struct Document;

struct AccessibilityState {
  int priorityLevel = 0;
};

void runAccessibilityChecks(Document* doc);

}  // namespace quarv
