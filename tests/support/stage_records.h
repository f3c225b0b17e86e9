// The records the stages take, made from a Document for tests that call a
// stage's operations directly.
#pragma once

#include "accessibility/accessibility_context.h"
#include "cleaner/cleaner_context.h"
#include "document/document.h"
#include "document/stages.h"
#include "printer/printer.h"

namespace quarv::test {

// The cleaner over the document's last parse; valid until the next call.
inline Cleaner* cleanerOf(Document* doc) {
  static thread_local Cleaner cleaner;
  cleaner = cleanerFor(doc->lexer.get());
  return &cleaner;
}

// The accessibility checker over the document; valid until the next call.
inline AccessChecker* checkerOf(Document* doc) {
  static thread_local AccessChecker checker;
  checker = accessCheckerFor(doc);
  return &checker;
}

// The document's printer, pointed at its tree, lexer, options and output.
inline PrettyPrinter& printerOf(Document* doc) {
  return printerFor(doc, doc->output);
}

}  // namespace quarv::test
