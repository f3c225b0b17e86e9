#include "lexer/doctype.h"

#include <cstdio>
#include <string>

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

enum class DoctypeMode : uint32_t { Omit = 0, Auto = 1, Strict = 2, Transitional = 3, User = 4 };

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
  if (version & VersionBit::XhtmlVersions) {
    setOptionBool(doc, OptionId::OutputXml, true);
    setOptionBool(doc, OptionId::OutputXhtml, true);
    doc->lexer->isXhtml = true;
  }
  identifier->value = copyDocumentString(doc, publicIdFor(version));
  return version;
}

VersionMask bestVersion(const Document* doc) {
  if (doc->lexer->isHtml5) return VersionBit::Html5;
  const bool toXhtml = (getOptionBool(doc, OptionId::OutputXml) || isXhtml(doc)) &&
                       !getOptionBool(doc, OptionId::OutputHtml);
  const DoctypeMode mode = modeOf(doc);
  const bool html4Wanted = mode == DoctypeMode::Strict || mode == DoctypeMode::Transitional ||
                           (doc->lexer->givenVersion & VersionBit::Html40AndLater);
  VersionMask allowed = ~VersionMask(0);
  if (toXhtml) allowed &= VersionBit::XhtmlVersions;
  if (html4Wanted) allowed &= VersionBit::Html40AndLater;
  return bestCompatibleVersion(doc->lexer->versions, allowed);
}

VersionMask currentVersion(const Document* doc) {
  if (doc->lexer->isHtml5) return VersionBit::Html5;
  const VersionMask given = doc->lexer->givenVersion;
  if ((given == VersionBit::Xhtml11 || given == VersionBit::XhtmlBasic) &&
      stillPossible(doc, given))
    return given;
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
  if (lexer->isHtml5 && mode == DoctypeMode::Auto) {
    fixHtml5Doctype(doc, false);
    return;
  }
  if (mode == DoctypeMode::Auto && stillPossible(doc, given) &&
      (!(given & VersionBit::XhtmlVersions) || lexer->isXhtml) && doctype) {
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
  if (mode == DoctypeMode::Auto)
    version = bestVersion(doc) & ~VersionMask(VersionBit::XhtmlVersions);
  if (mode == DoctypeMode::Strict) version = VersionBit::Html401Strict;
  if (mode == DoctypeMode::Transitional) version = VersionBit::Html401Transitional;
  lexer->apparentVersion = version;
  if (lexer->isHtml5 && mode == DoctypeMode::User) lexer->apparentVersion = VersionBit::Html5;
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
    chosen = VersionBit::Xhtml10Strict;
  } else if (mode == DoctypeMode::Transitional) {
    chosen = VersionBit::Xhtml10Transitional;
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
  const Encoding output = getOptionEncoding(doc, OptionId::OutputEncoding);
  if (!findAttributeByName(declaration, "encoding") && output != Encoding::Utf8) {
    const char* name = charsetName(output);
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
