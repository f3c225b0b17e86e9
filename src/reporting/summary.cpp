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
    writeGeneralText(doc, "No warnings or errors were found.\n\n");
    return;
  }
  writeGeneralText(doc, "%u %s, %u %s were found!", warnings,
                   plural(warnings, "warning", "warnings"), errors,
                   plural(errors, "error", "errors"));
  const bool someHidden = errors > getOptionInt(doc, OptionId::ShowErrors) ||
                          !getOptionBool(doc, OptionId::ShowWarnings);
  writeGeneralText(doc, someHidden ? " Not all warnings/errors were shown.\n\n" : "\n\n");
}

void needsFixingAdvice(Document* doc) {
  writeGeneralText(doc, "This document has errors that must be fixed before\n");
  writeGeneralText(doc, "using HTML Quarv to generate a cleaned up version.\n\n");
}

}  // namespace quarv
