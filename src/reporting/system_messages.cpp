#include "reporting/system_messages.h"

#include "base/printable_name.h"
#include "reporting/report.h"

namespace quarv {

void reportUnusableDeclaredEncoding(Document* doc, const char* declared, const char* used) {
  reportGeneral(doc, MessageLevel::Warning,
                "document declares encoding \"%s\", which cannot be used; reading it as %s",
                declared, used);
}

void reportCannotWrite(Document* doc, const char* path, const char* reason) {
  reportGeneral(doc, MessageLevel::Error, "Can't write \"%s\": %s",
                printableName(path ? path : "NULL").c_str(), reason);
}

void reportOutputIsInput(Document* doc, const char* path) {
  reportGeneral(doc, MessageLevel::Error,
                "refusing to write \"%s\": it is also an input of this run",
                printableName(path ? path : "NULL").c_str());
}

}  // namespace quarv
