// The document type report: the DOCTYPE given, the version the content
// looks like, and a missing system identifier.
#include "config/option_store.h"
#include "lexer/doctype.h"
#include "lexer/doctype_table.h"
#include "lexer/lexer.h"
#include "lexer/node_ops.h"
#include "reporting/doctype_report.h"
#include "reporting/report.h"
#include "document/document.h"

namespace quarv {

void reportDocType(Document* doc) {
  if (doc->givenDoctype)
    reportCoded(&doc->reporter, MessageLevel::Info, kCodeDoctypeGiven, {}, "Doctype given is \"%s\"",
                doc->givenDoctype->c_str());
  if (getOptionBool(doc, OptionId::InputXml)) return;
  const char* name = versionName(currentVersion(doc));
  reportCoded(&doc->reporter, MessageLevel::Info, kCodeContentLooksLike, {}, "Document content looks like %s",
              name ? name : "HTML Proprietary");
  const VersionMask apparent = doc->lexer->apparentVersion;
  const Node* doctype = findDocType(&doc->tree.root);
  if (!isXhtml(doc) && versionName(apparent) && systemIdFor(apparent) && doctype &&
      !findAttributeByName(doctype, "SYSTEM"))
    reportCoded(&doc->reporter, MessageLevel::Info, kCodeNoSystemIdentifier, {},
                "No system identifier in emitted doctype");
}

}  // namespace quarv
