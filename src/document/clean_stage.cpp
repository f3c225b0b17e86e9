// The clean-and-repair stage: the cleaning passes and fix-ups, in their
// fixed order, for HTML input.
#include <optional>

#include "charsets/encoding_names.h"
#include "cleaner/cleaner.h"
#include "cleaner/cleaner_context.h"
#include "cleaner/doctype_repairs.h"
#include "document/document.h"
#include "document/stages.h"
#include "lexer/doctype.h"
#include "lexer/node_ops.h"
#include "parser/foreign_leaves.h"
#include "parser/parser.h"
#include "parser/tree_ops.h"
#include "parser/xml_declaration.h"

namespace quarv {
namespace {

bool isOn(const Document* doc, OptionId id) {
  return getOptionBool(doc, id);
}

void runCleaningPasses(Document* doc) {
  Cleaner cleaner = cleanerFor(doc->lexer.get());
  fixNestedEmphasisAndLists(&cleaner);
  blockquoteToDiv(&cleaner);
  if (isOn(doc, OptionId::LogicalEmphasis)) applyLogicalEmphasis(&cleaner);
  if (isOn(doc, OptionId::Word2000) && isWord2000(&cleaner)) {
    dropConditionalSections(&cleaner);
    cleanWord2000(&cleaner);
    dropEmptyElements(doc->lexer.get());
  }
  if (isOn(doc, OptionId::Clean) || isOn(doc, OptionId::DropFontTags)) cleanPresentation(&cleaner);
  const auto output = getOptionEncoding(doc, OptionId::OutputEncoding);
  if (output != Encoding::Raw && output != Encoding::Iso2022) fixCharsetMeta(&cleaner);
}

void runFixUps(Document* doc) {
  Cleaner cleaner = cleanerFor(doc->lexer.get());
  const bool toHtml = isOn(doc, OptionId::OutputHtml);
  if (toHtml && isXhtml(doc->lexer.get())) {
    if (Node* doctype = findDocType(&doc->tree.root)) discardNode(doc->lexer.get(), doctype);
  }
  // The namespace fix-up changes html's xmlns only, which the anchor fix-up
  // never looks at: it may come first, and the other two share a walk.
  if (isOn(doc, OptionId::OutputXhtml) && !toHtml) {
    setXhtmlDoctype(&cleaner);
    fixXmlns(&cleaner, true);
    fixAnchorsAndLanguage(&cleaner, {.name = true, .id = true, .xmlLang = true, .lang = true});
  } else {
    fixDoctype(&cleaner);
    fixXmlns(&cleaner, false);
    fixAnchorsAndLanguage(&cleaner, {.name = true, .id = true, .xmlLang = false, .lang = true});
  }
  if (isOn(doc, OptionId::QuarvMark)) addGeneratorMeta(&cleaner);
}

}  // namespace

int cleanStage(Document* doc) {
  if (!doc) return kStatusInvalid;
  // Nothing was parsed yet: there is no tree to clean.
  if (isOn(doc, OptionId::InputXml) || !doc->lexer) return documentStatus(doc);

  {
    const ForeignLeaves leaves(doc->lexer.get());
    runCleaningPasses(doc);
    // The DOCTYPE names what the written tree is, not what the input was;
    // the walk that works that out checks the tree's links as well.
    const std::optional<VersionMask> versions = checkedWrittenVersions(doc->lexer.get());
    failOnBrokenTree(doc, versions.has_value());
    if (const Node* doctype = findDocType(&doc->tree.root)) {
      if (const char* publicId = docTypePublicId(doctype)) doc->givenDoctype = publicId;
    }
    doc->lexer->versions = *versions;
    if (doc->tree.root.firstChild) runFixUps(doc);
  }
  Cleaner cleaner = cleanerFor(doc->lexer.get());
  if (isOn(doc, OptionId::OutputXml)) addForeignNamespaces(&cleaner);
  // Bytes kept undecoded need a declaration that names them for an XML reader.
  const bool keptBytes = !doc->lexer->keptCharset.empty();
  if (isOn(doc, OptionId::OutputXml) && (isOn(doc, OptionId::AddXmlDecl) || keptBytes))
    fixXmlDeclaration(doc->lexer.get());
  return documentStatus(doc);
}

}  // namespace quarv
