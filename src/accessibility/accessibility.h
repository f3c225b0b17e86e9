// Accessibility checking: the checker's per-document state and its entry
// point, run by the diagnostics stage when accessibility-check is above 0.
// The checks only read the tree and report; they never change it.
#pragma once

#include <cstdint>

namespace quarv {

struct AccessChecker;

inline constexpr int kAccessTextSize = 128;  // 127 bytes and a terminating zero

// Cleared at the start of every run, so nothing carries over from one
// document to the next. Apart from the priority, every field describes the
// whole document: two tables, forms or framesets of one document share it.
struct AccessibilityState {
  int32_t priority = 0;  // accessibility-check as the run began
  int32_t captionLength = 0;
  char captionText[kAccessTextSize] = {};  // text of the last usable table caption
  char textBuffer[kAccessTextSize] = {};   // result of leadingText, overwritten by each call
  int32_t frameCount = 0;                  // frames since the last "may require longdesc"
  int32_t framesWithLongdesc = 0;
  int32_t headerScans = 0;
  bool headerCellSeen = false;
  bool labelForSeen = false;
  bool inputIdSeen = false;
  bool rowHeaders = false;
  bool columnHeaders = false;
  bool partialRowHeaders = false;
  bool partialColumnHeaders = false;
  int32_t labelInputCount = 0;  // 0 or 1, flips at every label and input
};

// Writes the banner, then runs the whole-document checks and the walk that
// gives every element its checks. Nothing happens for a null document or
// with accessibility-check 0.
void runAccessibilityChecks(AccessChecker* checker);

}  // namespace quarv
