// The DOCTYPE written for HTML and XHTML output, and the generator meta
// element. In HTML5 mode the HTML5 DOCTYPE is kept as written, and any other
// one gives way to it.
#include <cstdio>
#include <string>

#include "base/release.h"
#include "base/string_helpers.h"
#include "cleaner/cleaner_context.h"
#include "cleaner/doctype_repairs.h"
#include "config/option_store.h"
#include "lexer/doctype.h"
#include "lexer/doctype_table.h"
#include "lexer/node_ops.h"
#include "parser/tree_ops.h"

namespace quarv {
namespace {

// Room for the text without its terminator: the buffer is one byte larger, and snprintf cuts
// whatever does not fit.
constexpr std::size_t kGeneratorTextLimit = 255;

// The existing declaration with a lower-case name, or a new one.
Node* declarationToFix(Cleaner* cleaner, Node* existing) {
  // An existing node is edited in place, so its position and attributes stay. The result is null
  // when there is no declaration and no html element to put one before, so callers test it.
  if (existing) {
    lowerElementName(cleaner->lexer, existing);
    return existing;
  }
  Node* created = insertDocType(cleaner);
  if (created) created->elementName = "html";
  return created;
}

// The search result has to equal the start of the value, so "HTML Quarv for ..." matches while
// "Made with HTML Quarv" does not. Generator elements of other programs are thus left as they are.
bool isGeneratorMeta(const Node* node) {
  if (!nodeIs(node, TagId::Meta)) return false;
  const NodeAttribute* name = findAttribute(node, AttributeId::Name);
  const NodeAttribute* content = findAttribute(node, AttributeId::Content);
  return name && name->value && equalsNoCase(name->value, "generator") && content &&
         content->value && findSubstringNoCase(content->value, "HTML Quarv") == content->value;
}

}  // namespace

Node* insertDocType(Cleaner* cleaner) {
  Node* html = findHtml(&cleaner->tree->root);
  if (!html) return nullptr;
  Node* doctype = newNode(cleaner->lexer);
  doctype->kind = NodeKind::DocTypeDecl;
  // Start and end coincide at the end of the tree's text, which gives the node an empty text
  // range.
  doctype->textStart = doctype->textEnd = cleaner->tree->textSize();
  insertBefore(html, doctype);
  return doctype;
}

// Works by elimination: each early return settles one mode or keeps the declaration, and what is
// left gets a version and a PUBLIC identifier. Paths that return early differ in whether they set
// apparentVersion.
void fixDoctype(Cleaner* cleaner) {
  Lexer* lexer = cleaner->lexer;
  Node* doctype = findDocType(&cleaner->tree->root);
  const DoctypeMode mode = modeOf(cleaner->lexer);
  const VersionMask given = lexer->givenVersion;
  if (lexer->isHtml5 && mode == DoctypeMode::Auto) {
    fixHtml5Doctype(cleaner, false);
    return;
  }
  // The declared version stands if the content still fits it and, for an XHTML version, the
  // document is XHTML. Without a declaration there is nothing to keep, so control goes on to
  // create one.
  if (mode == DoctypeMode::Auto && stillPossible(cleaner->lexer, given) &&
      (!(given & VersionBit::XhtmlVersions) || lexer->isXhtml) && doctype) {
    lexer->apparentVersion = given;
    return;
  }
  if (mode == DoctypeMode::Omit) {
    if (doctype) discardNode(cleaner->lexer, doctype);
    lexer->apparentVersion = currentVersion(cleaner->lexer);
    return;
  }
  if (getOptionBool(cleaner->options, OptionId::OutputXml)) return;
  // Has to be read before the discard below, which takes the old attributes with it.
  const bool hadSystem = findAttributeByName(doctype, "SYSTEM") != nullptr;
  if ((mode == DoctypeMode::Strict || mode == DoctypeMode::Transitional) && doctype) {
    discardNode(cleaner->lexer, doctype);
    doctype = nullptr;
  }
  VersionMask version = 0;
  // HTML output never claims an XHTML version, even when its content fits
  // only XHTML 1.1: no HTML version fits it then.
  if (mode == DoctypeMode::Auto)
    version = bestVersion(cleaner->lexer) & ~VersionMask(VersionBit::XhtmlVersions);
  if (mode == DoctypeMode::Strict) version = VersionBit::Html401Strict;
  if (mode == DoctypeMode::Transitional) version = VersionBit::Html401Transitional;
  lexer->apparentVersion = version;
  if (lexer->isHtml5 && mode == DoctypeMode::User) lexer->apparentVersion = VersionBit::Html5;
  // User mode gets here with 0, as does Auto when only XHTML versions fit. The declaration then
  // stays untouched, although apparentVersion has already been set.
  if (version == 0) return;
  doctype = declarationToFix(cleaner, doctype);
  if (!doctype) return;
  setAttribute(cleaner->lexer, doctype, "PUBLIC", publicIdFor(version));
  if (hadSystem) setAttribute(cleaner->lexer, doctype, "SYSTEM", systemIdFor(version));
}

void setXhtmlDoctype(Cleaner* cleaner) {
  Lexer* lexer = cleaner->lexer;
  Node* doctype = findDocType(&cleaner->tree->root);
  const DoctypeMode mode = modeOf(cleaner->lexer);
  // The default for every return below that doesn't store a more specific version.
  lexer->apparentVersion = currentVersion(cleaner->lexer);
  if (lexer->isHtml5 && mode == DoctypeMode::Auto) {
    fixHtml5Doctype(cleaner, true);
    return;
  }
  if (mode == DoctypeMode::Omit) {
    if (doctype) discardNode(cleaner->lexer, doctype);
    return;
  }
  const char* userDoctype = getOptionString(cleaner->options, OptionId::Doctype);
  if (mode == DoctypeMode::User && !userDoctype) return;
  doctype = declarationToFix(cleaner, doctype);
  if (!doctype) return;

  VersionMask chosen = 0;
  if (mode == DoctypeMode::Auto) {
    // The order of the tests decides: content that fits both strict and transitional versions
    // takes the strict branch, because that one is asked first.
    const VersionMask versions = lexer->versions;
    const VersionMask given = lexer->givenVersion;
    bool keepGiven = false;
    if ((versions & VersionBit::Xhtml11) && given == VersionBit::Xhtml11)
      keepGiven = true;
    else if ((versions & VersionBit::Xhtml11) && !(versions & VersionBit::Html40ToXhtml10))
      chosen = VersionBit::Xhtml11;
    else if ((versions & VersionBit::XhtmlBasic) && given == VersionBit::XhtmlBasic)
      keepGiven = true;
    else if (versions & VersionBit::StrictVersions)
      chosen = VersionBit::Xhtml10Strict;
    else if (versions & VersionBit::FramesetVersions)
      chosen = VersionBit::Xhtml10Frameset;
    else if (versions & VersionBit::TransitionalAndOlder)
      chosen = VersionBit::Xhtml10Transitional;
    if (keepGiven) {
      // The PUBLIC identifier is already right, so just a missing SYSTEM is filled in.
      if (!findAttributeByName(doctype, "SYSTEM"))
        setAttribute(cleaner->lexer, doctype, "SYSTEM", systemIdFor(given));
      lexer->apparentVersion = given;
      return;
    }
    if (!chosen) {
      // No version fits. This also removes a declaration that declarationToFix has just inserted.
      discardNode(cleaner->lexer, doctype);
      return;
    }
  } else if (mode == DoctypeMode::Strict) {
    chosen = VersionBit::Xhtml10Strict;
  } else if (mode == DoctypeMode::Transitional) {
    chosen = VersionBit::Xhtml10Transitional;
  } else {
    setAttribute(cleaner->lexer, doctype, "PUBLIC", userDoctype);
    setAttribute(cleaner->lexer, doctype, "SYSTEM", "");
    return;
  }
  setAttribute(cleaner->lexer, doctype, "PUBLIC", publicIdFor(chosen));
  setAttribute(cleaner->lexer, doctype, "SYSTEM", systemIdFor(chosen));
  lexer->apparentVersion = chosen;
}

void addGeneratorMeta(Cleaner* cleaner) {
  Node* head = findHead(&cleaner->tree->root);
  if (!head) return;
  char text[kGeneratorTextLimit + 1];
  std::snprintf(text, sizeof text, "HTML Quarv for %s (vers %s), see %s", kPlatformName,
                releaseDate(), kProjectSite);
  for (Node* child = head->firstChild; child; child = child->next) {
    if (isGeneratorMeta(child)) {
      // isGeneratorMeta has made sure the attribute exists. The value must be a document copy,
      // since text is a local array that ends with this call.
      findAttribute(child, AttributeId::Content)->value = copyDocumentString(cleaner->lexer, text);
      return;
    }
  }
  // Tested after the loop, so accessibility checking prevents a new element but an existing one is
  // still brought up to date.
  if (getOptionInt(cleaner->options, OptionId::AccessibilityCheck) > 0) return;
  Node* meta = inferElement(cleaner->lexer, TagId::Meta);
  addAttribute(cleaner->lexer, meta, "name", "generator");
  addAttribute(cleaner->lexer, meta, "content", text);
  prependChild(head, meta);
}

void fixHtml5Doctype(Cleaner* cleaner, bool xhtmlOutput) {
  // Set first, so the version is HTML5 even when no html element allows a declaration to be
  // inserted.
  cleaner->lexer->apparentVersion = VersionBit::Html5;
  Node* doctype = findDocType(&cleaner->tree->root);
  if (!isHtml5Doctype(doctype)) {
    if (doctype) discardNode(cleaner->lexer, doctype);
    doctype = insertDocType(cleaner);
    if (!doctype) return;
    doctype->elementName = "html";
  }
  // Matters for a declaration that was kept: "HTML" becomes "html" for XHTML output, while HTML
  // output keeps its spelling.
  if (xhtmlOutput) lowerElementName(cleaner->lexer, doctype);
}

}  // namespace quarv
