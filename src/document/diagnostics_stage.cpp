// The diagnostics stage: document type report, summary, advice and the
// accessibility checks, whose findings therefore follow the summary.
#include "accessibility/accessibility.h"
#include "accessibility/accessibility_context.h"
#include "document/document.h"
#include "document/stages.h"
#include "lexer/doctype.h"
#include "parser/foreign_leaves.h"
#include "reporting/doctype_report.h"
#include "reporting/summary.h"

namespace quarv {

// Reports on a parsed document and returns its status. The checker built here only borrows the
// document's lexer, tree, dictionaries, reporter, options and state, so it must not outlive them
// or a change of lexer. The status is read last, so whatever the checks add to the counters still
// enters it.
AccessChecker accessCheckerFor(Document* doc) {
  return {.lexer = doc->lexer.get(),
          .tree = &doc->tree,
          .tags = &doc->tagDictionary,
          .attributes = &doc->attributeDictionary,
          .reporter = &doc->reporter,
          .options = &doc->config,
          .state = &doc->accessibility};
}

int diagnosticsStage(Document* doc) {
  if (!doc) return kStatusInvalid;
  if (!getOptionBool(doc, OptionId::Quiet)) {
    if (doc->lexer)
      reportDocType(&doc->reporter, doc->lexer.get(),
                    doc->givenDoctype ? doc->givenDoctype->c_str() : nullptr);
    reportSummary(&doc->reporter);
  }
  // Quiet does not silence this advice: it depends only on an error having been counted and
  // force-output being off.
  if (doc->reporter.errorCount && !getOptionBool(doc, OptionId::ForceOutput))
    needsFixingAdvice(&doc->reporter);
  // Level 0 skips the checks; otherwise the leaves object lives until the block ends, so it spans
  // the whole run.
  if (getOptionInt(doc, OptionId::AccessibilityCheck) > 0) {
    const ForeignLeaves leaves(doc->lexer.get());
    AccessChecker checker = accessCheckerFor(doc);
    runAccessibilityChecks(&checker);
  }
  return documentStatus(doc);
}

}  // namespace quarv
