#include "reporting/system_messages.h"

#include "reporting/report.h"

namespace quarv {

void reportUnusableDeclaredEncoding(Document* doc, const char* declared, const char* used) {
  reportGeneral(doc, MessageLevel::Warning,
                "document declares encoding \"%s\", which cannot be used; reading it as %s",
                declared, used);
}

}  // namespace quarv
