/*
 * Turns problems with declared encodings and output files into coded messages through reportCoded;
 * the empty position leaves out the line and column prefix, and each message counts towards the
 * reporter's warnings or errors.
 */
#include "reporting/system_messages.h"

#include "base/printable_name.h"
#include "reporting/report.h"

namespace quarv {

void reportUnusableDeclaredEncoding(MessageReporter* rep, const char* declared, const char* used) {
  reportCoded(rep, MessageLevel::Warning, kCodeUnusableDeclaredEncoding, {},
              "document declares encoding \"%s\", which cannot be used; reading it as %s", declared,
              used);
}

// Shares its code with the report above, so a callback can tell the two apart only by
// level-independent text.
void reportKeptDeclaredEncoding(MessageReporter* rep, const char* declared) {
  reportCoded(rep, MessageLevel::Warning, kCodeUnusableDeclaredEncoding, {},
              "document declares encoding \"%s\", which cannot be used; its bytes are kept as "
              "they are",
              declared);
}

void reportCannotWrite(MessageReporter* rep, const char* path, const char* reason) {
  // The printable copy is a temporary that lives until the call returns; a null path is replaced,
  // but reason goes to "%s" unchecked.
  reportCoded(rep, MessageLevel::Error, kCodeCannotWrite, {}, "Can't write \"%s\": %s",
              printableName(path ? path : "NULL").c_str(), reason);
}

void reportOutputIsInput(MessageReporter* rep, const char* path) {
  reportCoded(rep, MessageLevel::Error, kCodeOutputIsInput, {},
              "refusing to write \"%s\": it is also an input of this run",
              printableName(path ? path : "NULL").c_str());
}

}  // namespace quarv
