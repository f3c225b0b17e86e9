#include "reporting/summary.h"

#include "document/document.h"
#include "reporting/report.h"

namespace quarv {
namespace {

const char* plural(uint32_t count, const char* one, const char* many) {
  return count == 1 ? one : many;
}

}  // namespace

void reportSummary(Document* doc) {
  const uint32_t warnings = doc->warningCount;
  const uint32_t errors = doc->errorCount;
  if (warnings == 0 && errors == 0) {
    writeCodedText(doc, kCodeSummary, "No warnings or errors were found.\n\n");
    return;
  }
  writeCodedText(doc, kCodeSummary, "%u %s, %u %s were found!", warnings,
                 plural(warnings, "warning", "warnings"), errors,
                 plural(errors, "error", "errors"));
  const bool someHidden = errors > getOptionInt(doc, OptionId::ShowErrors) ||
                          !getOptionBool(doc, OptionId::ShowWarnings);
  writeCodedText(doc, kCodeSummary,
                 someHidden ? " Not all warnings/errors were shown.\n\n" : "\n\n");
}

void needsFixingAdvice(Document* doc) {
  writeCodedText(doc, kCodeNeedsFixing, "This document has errors that must be fixed before\n");
  writeCodedText(doc, kCodeNeedsFixing, "using HTML Quarv to generate a cleaned up version.\n\n");
}

}  // namespace quarv
