// The cleaning passes over the tree, in the groups the pipeline runs them:
// structural clean-ups and presentational markup, Word 2000 residue, the
// document fix-ups, and the output passes run just before printing.
#pragma once

namespace quarv {

struct Cleaner;
struct Node;

// Structural clean-ups and style rules.
void fixNestedEmphasis(Cleaner* cleaner);
void listToBlockquote(Cleaner* cleaner);
// fixNestedEmphasis and then listToBlockquote, in one walk.
void fixNestedEmphasisAndLists(Cleaner* cleaner);
void blockquoteToDiv(Cleaner* cleaner);
void applyLogicalEmphasis(Cleaner* cleaner);
void cleanPresentation(Cleaner* cleaner);
// Gives the element a generated class carrying the declarations.

// Word 2000.
bool isWord2000(const Cleaner* cleaner);
void dropConditionalSections(Cleaner* cleaner);
void cleanWord2000(Cleaner* cleaner);

// Fix-ups.
void fixCharsetMeta(Cleaner* cleaner);
void fixAnchors(Cleaner* cleaner, bool wantName, bool wantId);
void fixXmlns(Cleaner* cleaner, bool wantNamespace);
void fixLanguage(Cleaner* cleaner, bool wantXmlLang, bool wantLang);
// fixAnchors and then fixLanguage, in one walk.
struct AnchorAndLanguageWants {
  bool name, id, xmlLang, lang;
};
void fixAnchorsAndLanguage(Cleaner* cleaner, const AnchorAndLanguageWants& wants);
// HTML5 mode, XML and XHTML output: xmlns (and xmlns:xlink) on svg and math.
void addForeignNamespaces(Cleaner* cleaner);

// Output passes.
void cdataToText(Cleaner* cleaner);
void dropComments(Cleaner* cleaner);
void dropFontElements(Cleaner* cleaner);
void wbrToSpace(Cleaner* cleaner);
void downgradeTypography(Cleaner* cleaner);
void nbspToSpace(Cleaner* cleaner);
void preNbspToSpace(Cleaner* cleaner);

// Adds the generated style element to the head when there are rules or
// body colours to publish.
void createStyleElement(Cleaner* cleaner);

}  // namespace quarv
