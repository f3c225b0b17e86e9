/*
 * Writes the closing count of warnings and errors and the advice to fix them, through
 * writeCodedText, so Quiet silences both for stream and callback alike.
 */
#include "reporting/summary.h"

#include "config/option_store.h"
#include "reporting/message_reporter.h"
#include "reporting/report.h"

namespace quarv {
namespace {

const char* plural(uint32_t count, const char* one, const char* many) {
  return count == 1 ? one : many;
}

}  // namespace

void reportSummary(MessageReporter* rep) {
  const uint32_t warnings = rep->warningCount;
  const uint32_t errors = rep->errorCount;
  if (warnings == 0 && errors == 0) {
    writeCodedText(rep, kCodeSummary, "No warnings or errors were found.\n\n");
    return;
  }
  // No newline yet: the call below finishes this line, and a callback receives the two pieces
  // separately.
  writeCodedText(rep, kCodeSummary, "%u %s, %u %s were found!", warnings,
                 plural(warnings, "warning", "warnings"), errors,
                 plural(errors, "error", "errors"));
  // countMessage compares before it increments, so with a limit of 6 the sixth error can still be
  // shown and the seventh is hidden: 7 > 6.
  const bool someHidden = errors > getOptionInt(*rep->options, OptionId::ShowErrors) ||
                          !getOptionBool(*rep->options, OptionId::ShowWarnings);
  writeCodedText(rep, kCodeSummary,
                 someHidden ? " Not all warnings/errors were shown.\n\n" : "\n\n");
}

void needsFixingAdvice(MessageReporter* rep) {
  writeCodedText(rep, kCodeNeedsFixing, "This document has errors that must be fixed before\n");
  writeCodedText(rep, kCodeNeedsFixing, "using HTML Quarv to generate a cleaned up version.\n\n");
}

}  // namespace quarv
