// The cleaning passes over the tree, in the groups the pipeline runs them:
// structural clean-ups and presentational markup, Word 2000 residue, the
// document fix-ups, and the output passes run just before printing.
#pragma once

namespace quarv {

struct Document;
struct Node;

// Structural clean-ups and style rules.
void fixNestedEmphasis(Document* doc);
void listToBlockquote(Document* doc);
void blockquoteToDiv(Document* doc);
void applyLogicalEmphasis(Document* doc);
void cleanPresentation(Document* doc);
// Gives the element a generated class carrying the declarations.
void addStyleClass(Document* doc, Node* node, const char* declarations);

// Word 2000.
bool isWord2000(const Document* doc);
void dropConditionalSections(Document* doc);
void cleanWord2000(Document* doc);

// Fix-ups.
void fixCharsetMeta(Document* doc);
void fixAnchors(Document* doc, bool wantName, bool wantId);
void fixXmlns(Document* doc, bool wantNamespace);
void fixLanguage(Document* doc, bool wantXmlLang, bool wantLang);
// HTML5 mode, XML and XHTML output: xmlns (and xmlns:xlink) on svg and math.
void addForeignNamespaces(Document* doc);

// Output passes.
void cdataToText(Document* doc);
void dropComments(Document* doc);
void dropFontElements(Document* doc);
void wbrToSpace(Document* doc);
void downgradeTypography(Document* doc);
void nbspToSpace(Document* doc);
void preNbspToSpace(Document* doc);

}  // namespace quarv
