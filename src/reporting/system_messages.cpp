#include "reporting/system_messages.h"

#include "base/printable_name.h"
#include "reporting/report.h"

namespace quarv {

void reportUnusableDeclaredEncoding(Document* doc, const char* declared, const char* used) {
  reportCoded(doc, MessageLevel::Warning, kCodeUnusableDeclaredEncoding, {},
              "document declares encoding \"%s\", which cannot be used; reading it as %s", declared,
              used);
}

void reportKeptDeclaredEncoding(Document* doc, const char* declared) {
  reportCoded(doc, MessageLevel::Warning, kCodeUnusableDeclaredEncoding, {},
              "document declares encoding \"%s\", which cannot be used; its bytes are kept as "
              "they are",
              declared);
}

void reportCannotWrite(Document* doc, const char* path, const char* reason) {
  reportCoded(doc, MessageLevel::Error, kCodeCannotWrite, {}, "Can't write \"%s\": %s",
              printableName(path ? path : "NULL").c_str(), reason);
}

void reportOutputIsInput(Document* doc, const char* path) {
  reportCoded(doc, MessageLevel::Error, kCodeOutputIsInput, {},
              "refusing to write \"%s\": it is also an input of this run",
              printableName(path ? path : "NULL").c_str());
}

}  // namespace quarv
