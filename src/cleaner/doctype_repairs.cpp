// The DOCTYPE written for HTML and XHTML output, and the generator meta
// element. In HTML5 mode the HTML5 DOCTYPE is kept as written, and any other
// one gives way to it.
#include <cstdio>
#include <string>

#include "base/release.h"
#include "base/string_helpers.h"
#include "cleaner/doctype_repairs.h"
#include "document/document.h"
#include "lexer/doctype.h"
#include "lexer/doctype_table.h"
#include "lexer/node_ops.h"
#include "parser/tree_ops.h"

namespace quarv {
namespace {

constexpr std::size_t kGeneratorTextLimit = 255;

void foldNameToLower(Node* doctype) {
  if (doctype->elementName) toLowerInPlace(doctype->elementName);
}

// The existing declaration with a lower-case name, or a new one.
Node* declarationToFix(Document* doc, Node* existing) {
  if (existing) {
    foldNameToLower(existing);
    return existing;
  }
  Node* created = insertDocType(doc);
  if (created) created->elementName = copyDocumentString(doc, "html");
  return created;
}

bool isGeneratorMeta(const Node* node) {
  if (!nodeIs(node, TagId::Meta)) return false;
  const NodeAttribute* name = findAttribute(node, AttributeId::Name);
  const NodeAttribute* content = findAttribute(node, AttributeId::Content);
  return name && name->value && equalsNoCase(name->value, "generator") && content &&
         content->value && findSubstringNoCase(content->value, "HTML Quarv") == content->value;
}

}  // namespace

Node* insertDocType(Document* doc) {
  Node* html = findHtml(&doc->tree.root);
  if (!html) return nullptr;
  Node* doctype = newNode(doc->lexer.get());
  doctype->kind = NodeKind::DocTypeDecl;
  doctype->textStart = doctype->textEnd = doc->tree.textSize();
  insertBefore(html, doctype);
  return doctype;
}

void fixDoctype(Document* doc) {
  Lexer* lexer = doc->lexer.get();
  Node* doctype = findDocType(&doc->tree.root);
  const DoctypeMode mode = modeOf(doc);
  const VersionMask given = lexer->givenVersion;
  if (lexer->isHtml5 && mode == DoctypeMode::Auto) {
    fixHtml5Doctype(doc, false);
    return;
  }
  if (mode == DoctypeMode::Auto && stillPossible(doc, given) &&
      (!(given & XhtmlVersions) || lexer->isXhtml) && doctype) {
    lexer->apparentVersion = given;
    return;
  }
  if (mode == DoctypeMode::Omit) {
    if (doctype) discardNode(doc, doctype);
    lexer->apparentVersion = currentVersion(doc);
    return;
  }
  if (getOptionBool(doc, OptionId::OutputXml)) return;
  const bool hadSystem = findAttributeByName(doctype, "SYSTEM") != nullptr;
  if ((mode == DoctypeMode::Strict || mode == DoctypeMode::Transitional) && doctype) {
    discardNode(doc, doctype);
    doctype = nullptr;
  }
  VersionMask version = 0;
  // HTML output never claims an XHTML version, even when its content fits
  // only XHTML 1.1: no HTML version fits it then.
  if (mode == DoctypeMode::Auto) version = bestVersion(doc) & ~VersionMask(XhtmlVersions);
  if (mode == DoctypeMode::Strict) version = Html401Strict;
  if (mode == DoctypeMode::Transitional) version = Html401Transitional;
  lexer->apparentVersion = version;
  if (lexer->isHtml5 && mode == DoctypeMode::User) lexer->apparentVersion = Html5;
  if (version == 0) return;
  doctype = declarationToFix(doc, doctype);
  if (!doctype) return;
  setAttribute(doc, doctype, "PUBLIC", publicIdFor(version));
  if (hadSystem) setAttribute(doc, doctype, "SYSTEM", systemIdFor(version));
}

void setXhtmlDoctype(Document* doc) {
  Lexer* lexer = doc->lexer.get();
  Node* doctype = findDocType(&doc->tree.root);
  const DoctypeMode mode = modeOf(doc);
  lexer->apparentVersion = currentVersion(doc);
  if (lexer->isHtml5 && mode == DoctypeMode::Auto) {
    fixHtml5Doctype(doc, true);
    return;
  }
  if (mode == DoctypeMode::Omit) {
    if (doctype) discardNode(doc, doctype);
    return;
  }
  const char* userDoctype = getOptionString(doc, OptionId::Doctype);
  if (mode == DoctypeMode::User && !userDoctype) return;
  doctype = declarationToFix(doc, doctype);
  if (!doctype) return;

  VersionMask chosen = 0;
  if (mode == DoctypeMode::Auto) {
    const VersionMask versions = lexer->versions;
    const VersionMask given = lexer->givenVersion;
    bool keepGiven = false;
    if ((versions & Xhtml11) && given == Xhtml11)
      keepGiven = true;
    else if ((versions & Xhtml11) && !(versions & Html40ToXhtml10))
      chosen = Xhtml11;
    else if ((versions & XhtmlBasic) && given == XhtmlBasic)
      keepGiven = true;
    else if (versions & StrictVersions)
      chosen = Xhtml10Strict;
    else if (versions & FramesetVersions)
      chosen = Xhtml10Frameset;
    else if (versions & TransitionalAndOlder)
      chosen = Xhtml10Transitional;
    if (keepGiven) {
      if (!findAttributeByName(doctype, "SYSTEM"))
        setAttribute(doc, doctype, "SYSTEM", systemIdFor(given));
      lexer->apparentVersion = given;
      return;
    }
    if (!chosen) {
      discardNode(doc, doctype);
      return;
    }
  } else if (mode == DoctypeMode::Strict) {
    chosen = Xhtml10Strict;
  } else if (mode == DoctypeMode::Transitional) {
    chosen = Xhtml10Transitional;
  } else {
    setAttribute(doc, doctype, "PUBLIC", userDoctype);
    setAttribute(doc, doctype, "SYSTEM", "");
    return;
  }
  setAttribute(doc, doctype, "PUBLIC", publicIdFor(chosen));
  setAttribute(doc, doctype, "SYSTEM", systemIdFor(chosen));
  lexer->apparentVersion = chosen;
}

void addGeneratorMeta(Document* doc) {
  Node* head = findHead(&doc->tree.root);
  if (!head) return;
  char text[kGeneratorTextLimit + 1];
  std::snprintf(text, sizeof text, "HTML Quarv for %s (vers %s), see %s", kPlatformName,
                releaseDate(), kProjectSite);
  for (Node* child = head->firstChild; child; child = child->next) {
    if (isGeneratorMeta(child)) {
      findAttribute(child, AttributeId::Content)->value = copyDocumentString(doc, text);
      return;
    }
  }
  if (getOptionInt(doc, OptionId::AccessibilityCheck) > 0) return;
  Node* meta = inferElement(doc, TagId::Meta);
  addAttribute(doc, meta, "name", "generator");
  addAttribute(doc, meta, "content", text);
  prependChild(head, meta);
}

void fixHtml5Doctype(Document* doc, bool xhtmlOutput) {
  doc->lexer->apparentVersion = Html5;
  Node* doctype = findDocType(&doc->tree.root);
  if (!isHtml5Doctype(doctype)) {
    if (doctype) discardNode(doc, doctype);
    doctype = insertDocType(doc);
    if (!doctype) return;
    doctype->elementName = copyDocumentString(doc, "html");
  }
  if (xhtmlOutput) toLowerInPlace(doctype->elementName);
}

}  // namespace quarv
