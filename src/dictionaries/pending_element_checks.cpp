// Empty bodies for the element checks until the element attribute checks
// exist, so that the tag table links. Each file that implements a check
// removes its body here.
#include "dictionaries/element_checks.h"

namespace quarv {

// Checking comes with the element attribute checks.
void checkArea(Document*, Node*) {}
// Checking comes with the element attribute checks.
void checkCaption(Document*, Node*) {}
// Checking comes with the element attribute checks.
void checkForm(Document*, Node*) {}
// Checking comes with the element attribute checks.
void checkHtml(Document*, Node*) {}
// Checking comes with the element attribute checks.
void checkImg(Document*, Node*) {}
// Checking comes with the element attribute checks.
void checkLink(Document*, Node*) {}
// Checking comes with the element attribute checks.
void checkMeta(Document*, Node*) {}
// Checking comes with the element attribute checks.
void checkScript(Document*, Node*) {}
// Checking comes with the element attribute checks.
void checkStyle(Document*, Node*) {}
// Checking comes with the element attribute checks.
void checkTable(Document*, Node*) {}

}  // namespace quarv
