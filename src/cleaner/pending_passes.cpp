// The cleaning passes work on element trees, which the parser does not build
// yet; until it does they have nothing to change.
#include "cleaner/cleaner.h"

namespace quarv {

void fixNestedEmphasis(Document*) {}
void listToBlockquote(Document*) {}
void blockquoteToDiv(Document*) {}
void applyLogicalEmphasis(Document*) {}
void cleanPresentation(Document*) {}
void addStyleClass(Document*, Node*, const char*) {}

bool isWord2000(const Document*) { return false; }
void dropConditionalSections(Document*) {}
void cleanWord2000(Document*) {}

void fixCharsetMeta(Document*) {}
void fixAnchors(Document*, bool, bool) {}
void fixXmlns(Document*, bool) {}
void fixLanguage(Document*, bool, bool) {}

void cdataToText(Document*) {}
void dropComments(Document*) {}
void dropFontElements(Document*) {}
void wbrToSpace(Document*) {}
void downgradeTypography(Document*) {}
void nbspToSpace(Document*) {}
void preNbspToSpace(Document*) {}

}  // namespace quarv
