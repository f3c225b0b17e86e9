#include "lexer/doctype.h"

#include <cstdio>
#include <string>

#include "base/ascii.h"
#include "base/release.h"
#include "base/string_helpers.h"
#include "charsets/encoding_names.h"
#include "document/document.h"
#include "lexer/doctype_table.h"
#include "lexer/node_ops.h"
#include "parser/tree_ops.h"
#include "reporting/report.h"

namespace quarv {
namespace {

enum DoctypeMode : uint32_t { Omit = 0, AutoMode = 1, Strict = 2, Transitional = 3, User = 4 };

constexpr VersionMask kHtml4AndLater = 0x1ffc;
constexpr VersionMask kHtml4AndXhtml10 = 0x7fc;
constexpr VersionMask kStrictVariants = 0x124;
constexpr VersionMask kFramesetVariants = 0x490;
constexpr VersionMask kTransitionalAndOlder = 0x6db;
constexpr std::size_t kGeneratorTextLimit = 255;

DoctypeMode modeOf(const Document* doc) {
  return DoctypeMode(getOptionInt(doc, OptionId::DoctypeMode));
}

bool stillPossible(const Document* doc, VersionMask version) {
  return version != 0 && (doc->lexer->versions & version) != 0;
}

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

const char* docTypePublicId(const Node* doctype) {
  const NodeAttribute* identifier = findAttributeByName(doctype, "PUBLIC");
  return identifier ? identifier->value : nullptr;
}

bool isXhtml(const Document* doc) {
  return doc->lexer && doc->lexer->isXhtml;
}

VersionMask findGivenVersion(Document* doc, Node* doctype) {
  NodeAttribute* identifier = findAttributeByName(doctype, "PUBLIC");
  if (!identifier || !identifier->value) return 0;
  const VersionMask version = versionForPublicId(identifier->value);
  if (version & XhtmlVersions) {
    setOptionBool(doc, OptionId::OutputXml, true);
    setOptionBool(doc, OptionId::OutputXhtml, true);
    doc->lexer->isXhtml = true;
  }
  identifier->value = copyDocumentString(doc, publicIdFor(version));
  return version;
}

VersionMask bestVersion(const Document* doc) {
  if (doc->lexer->isHtml5) return Html5;
  const bool toXhtml = (getOptionBool(doc, OptionId::OutputXml) || isXhtml(doc)) &&
                       !getOptionBool(doc, OptionId::OutputHtml);
  const DoctypeMode mode = modeOf(doc);
  const bool html4Wanted =
      mode == Strict || mode == Transitional || (doc->lexer->givenVersion & kHtml4AndLater);
  VersionMask allowed = ~VersionMask(0);
  if (toXhtml) allowed &= XhtmlVersions;
  if (html4Wanted) allowed &= kHtml4AndLater;
  return bestCompatibleVersion(doc->lexer->versions, allowed);
}

VersionMask currentVersion(const Document* doc) {
  if (doc->lexer->isHtml5) return Html5;
  const VersionMask given = doc->lexer->givenVersion;
  if ((given == Xhtml11 || given == XhtmlBasic) && stillPossible(doc, given)) return given;
  return bestVersion(doc);
}

Node* insertDocType(Document* doc) {
  Node* html = findHtml(&doc->root);
  if (!html) return nullptr;
  Node* doctype = newNode(doc->lexer.get());
  doctype->kind = NodeKind::DocTypeDecl;
  doctype->textStart = doctype->textEnd = doc->lexer->bufferSize();
  insertBefore(html, doctype);
  return doctype;
}

void fixDoctype(Document* doc) {
  Lexer* lexer = doc->lexer.get();
  Node* doctype = findDocType(&doc->root);
  const DoctypeMode mode = modeOf(doc);
  const VersionMask given = lexer->givenVersion;
  if (lexer->isHtml5 && mode == AutoMode) {
    fixHtml5Doctype(doc, false);
    return;
  }
  if (mode == AutoMode && stillPossible(doc, given) &&
      (!(given & XhtmlVersions) || lexer->isXhtml) && doctype) {
    lexer->apparentVersion = given;
    return;
  }
  if (mode == Omit) {
    if (doctype) discardNode(doc, doctype);
    lexer->apparentVersion = currentVersion(doc);
    return;
  }
  if (getOptionBool(doc, OptionId::OutputXml)) return;
  const bool hadSystem = findAttributeByName(doctype, "SYSTEM") != nullptr;
  if ((mode == Strict || mode == Transitional) && doctype) {
    discardNode(doc, doctype);
    doctype = nullptr;
  }
  VersionMask version = 0;
  // HTML output never claims an XHTML version, even when its content fits
  // only XHTML 1.1: no HTML version fits it then.
  if (mode == AutoMode) version = bestVersion(doc) & ~VersionMask(XhtmlVersions);
  if (mode == Strict) version = Html401Strict;
  if (mode == Transitional) version = Html401Transitional;
  lexer->apparentVersion = version;
  if (lexer->isHtml5 && mode == User) lexer->apparentVersion = Html5;
  if (version == 0) return;
  doctype = declarationToFix(doc, doctype);
  if (!doctype) return;
  setAttribute(doc, doctype, "PUBLIC", publicIdFor(version));
  if (hadSystem) setAttribute(doc, doctype, "SYSTEM", systemIdFor(version));
}

void setXhtmlDoctype(Document* doc) {
  Lexer* lexer = doc->lexer.get();
  Node* doctype = findDocType(&doc->root);
  const DoctypeMode mode = modeOf(doc);
  lexer->apparentVersion = currentVersion(doc);
  if (lexer->isHtml5 && mode == AutoMode) {
    fixHtml5Doctype(doc, true);
    return;
  }
  if (mode == Omit) {
    if (doctype) discardNode(doc, doctype);
    return;
  }
  const char* userDoctype = getOptionString(doc, OptionId::Doctype);
  if (mode == User && !userDoctype) return;
  doctype = declarationToFix(doc, doctype);
  if (!doctype) return;

  VersionMask chosen = 0;
  if (mode == AutoMode) {
    const VersionMask versions = lexer->versions;
    const VersionMask given = lexer->givenVersion;
    bool keepGiven = false;
    if ((versions & Xhtml11) && given == Xhtml11)
      keepGiven = true;
    else if ((versions & Xhtml11) && !(versions & kHtml4AndXhtml10))
      chosen = Xhtml11;
    else if ((versions & XhtmlBasic) && given == XhtmlBasic)
      keepGiven = true;
    else if (versions & kStrictVariants)
      chosen = Xhtml10Strict;
    else if (versions & kFramesetVariants)
      chosen = Xhtml10Frameset;
    else if (versions & kTransitionalAndOlder)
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
  } else if (mode == Strict) {
    chosen = Xhtml10Strict;
  } else if (mode == Transitional) {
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

void fixXmlDeclaration(Document* doc) {
  Node* root = &doc->root;
  Node* declaration = root->firstChild;
  if (!declaration || declaration->kind != NodeKind::XmlDeclaration) {
    declaration = newNode(doc->lexer.get());
    declaration->kind = NodeKind::XmlDeclaration;
    declaration->textStart = declaration->textEnd = doc->lexer->bufferSize();
    if (root->firstChild)
      insertBefore(root->firstChild, declaration);
    else
      appendChild(root, declaration);
  }
  const int output = int(getOptionInt(doc, OptionId::OutputEncoding));
  if (!findAttributeByName(declaration, "encoding") && output != int(Encoding::Utf8)) {
    // A declaration's values read back folded to lower case.
    std::string kept = doc->lexer->keptCharset;
    for (char& c : kept) c = char(toLowerAscii(static_cast<unsigned char>(c)));
    const char* name = kept.empty() ? charsetName(output) : kept.c_str();
    if (std::string_view(name) != "unknown") addAttribute(doc, declaration, "encoding", name);
  }
  if (!findAttributeByName(declaration, "version"))
    addAttribute(doc, declaration, "version", "1.0");
}

void addGeneratorMeta(Document* doc) {
  Node* head = findHead(&doc->root);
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

void reportDocType(Document* doc) {
  if (doc->givenDoctype)
    reportCoded(doc, MessageLevel::Info, kCodeDoctypeGiven, {}, "Doctype given is \"%s\"",
                doc->givenDoctype->c_str());
  if (getOptionBool(doc, OptionId::InputXml)) return;
  const char* name = versionName(currentVersion(doc));
  reportCoded(doc, MessageLevel::Info, kCodeContentLooksLike, {}, "Document content looks like %s",
              name ? name : "HTML Proprietary");
  const VersionMask apparent = doc->lexer->apparentVersion;
  const Node* doctype = findDocType(&doc->root);
  if (!isXhtml(doc) && versionName(apparent) && systemIdFor(apparent) && doctype &&
      !findAttributeByName(doctype, "SYSTEM"))
    reportCoded(doc, MessageLevel::Info, kCodeNoSystemIdentifier, {},
                "No system identifier in emitted doctype");
}

}  // namespace quarv
