// The clean-and-repair stage: the cleaning passes and fix-ups, in their
// fixed order, for HTML input.
#include "charsets/encoding_names.h"
#include "cleaner/cleaner.h"
#include "document/document.h"
#include "document/stages.h"
#include "lexer/doctype.h"
#include "lexer/node_ops.h"
#include "parser/foreign_leaves.h"
#include "parser/parser.h"
#include "parser/tree_ops.h"

namespace quarv {
namespace {

bool isOn(const Document* doc, OptionId id) {
  return getOptionBool(doc, id);
}

void runCleaningPasses(Document* doc) {
  fixNestedEmphasis(doc);
  listToBlockquote(doc);
  blockquoteToDiv(doc);
  if (isOn(doc, OptionId::LogicalEmphasis)) applyLogicalEmphasis(doc);
  if (isOn(doc, OptionId::Word2000) && isWord2000(doc)) {
    dropConditionalSections(doc);
    cleanWord2000(doc);
    dropEmptyElements(doc);
  }
  if (isOn(doc, OptionId::Clean) || isOn(doc, OptionId::DropFontTags)) cleanPresentation(doc);
  const auto output = Encoding(getOptionInt(doc, OptionId::OutputEncoding));
  if (output != Encoding::Raw && output != Encoding::Iso2022) fixCharsetMeta(doc);
}

void runFixUps(Document* doc) {
  const bool toHtml = isOn(doc, OptionId::OutputHtml);
  if (toHtml && isXhtml(doc)) {
    if (Node* doctype = findDocType(&doc->root)) discardNode(doc, doctype);
  }
  if (isOn(doc, OptionId::OutputXhtml) && !toHtml) {
    setXhtmlDoctype(doc);
    fixAnchors(doc, true, true);
    fixXmlns(doc, true);
    fixLanguage(doc, true, true);
  } else {
    fixDoctype(doc);
    fixAnchors(doc, true, true);
    fixXmlns(doc, false);
    fixLanguage(doc, false, true);
  }
  if (isOn(doc, OptionId::QuarvMark)) addGeneratorMeta(doc);
}

}  // namespace

int cleanStage(Document* doc) {
  if (!doc) return kStatusInvalid;
  // Nothing was parsed yet: there is no tree to clean.
  if (isOn(doc, OptionId::InputXml) || !doc->lexer) return documentStatus(doc);

  {
    const ForeignLeaves leaves(doc);
    runCleaningPasses(doc);
    failOnBrokenTree(doc);
    if (const Node* doctype = findDocType(&doc->root)) {
      if (const char* publicId = docTypePublicId(doctype)) doc->givenDoctype = publicId;
    }
    // The DOCTYPE names what the written tree is, not what the input was.
    doc->lexer->versions = writtenVersions(doc);
    if (doc->root.firstChild) runFixUps(doc);
  }
  if (isOn(doc, OptionId::OutputXml)) addForeignNamespaces(doc);
  // Bytes kept undecoded need a declaration that names them for an XML reader.
  const bool keptBytes = !doc->lexer->keptCharset.empty();
  if (isOn(doc, OptionId::OutputXml) && (isOn(doc, OptionId::AddXmlDecl) || keptBytes))
    fixXmlDeclaration(doc);
  return documentStatus(doc);
}

}  // namespace quarv
