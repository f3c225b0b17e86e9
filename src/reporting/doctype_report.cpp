// The document type report: the DOCTYPE given, the version the content
// looks like, and a missing system identifier.
#include "reporting/doctype_report.h"
#include "config/option_store.h"
#include "lexer/doctype.h"
#include "lexer/doctype_table.h"
#include "lexer/lexer.h"
#include "lexer/node_ops.h"
#include "reporting/report.h"

namespace quarv {

void reportDocType(MessageReporter* rep, const Lexer* lexer, const char* givenDoctype) {
  // Comes before the XML test, so a given doctype is reported for XML input too.
  if (givenDoctype)
    reportCoded(rep, MessageLevel::Info, kCodeDoctypeGiven, {}, "Doctype given is \"%s\"",
                givenDoctype);
  // The remaining messages compare the content with HTML versions, so XML input ends here.
  if (getOptionBool(rep->options, OptionId::InputXml)) return;
  const char* name = versionName(currentVersion(lexer));
  reportCoded(rep, MessageLevel::Info, kCodeContentLooksLike, {}, "Document content looks like %s",
              name ? name : "HTML Proprietary");
  const VersionMask apparent = lexer->apparentVersion;
  const Node* doctype = findDocType(&lexer->tree->root);
  // All conditions must hold: not XHTML, an apparent version with both a name and a system
  // identifier to offer, and a doctype node that lacks a SYSTEM attribute.
  if (!isXhtml(lexer) && versionName(apparent) && systemIdFor(apparent) && doctype &&
      !findAttributeByName(doctype, "SYSTEM"))
    reportCoded(rep, MessageLevel::Info, kCodeNoSystemIdentifier, {},
                "No system identifier in emitted doctype");
}

}  // namespace quarv
