#include "lexer/doctype.h"

#include <cstdio>
#include <string>

#include "base/string_helpers.h"
#include "charsets/encoding_names.h"
#include "document/document.h"
#include "lexer/doctype_table.h"
#include "lexer/node_ops.h"

namespace quarv {
namespace {

}  // namespace

DoctypeMode modeOf(const Document* doc) {
  return DoctypeMode(getOptionInt(doc, OptionId::DoctypeMode));
}

bool stillPossible(const Document* doc, VersionMask version) {
  return version != 0 && (doc->lexer->versions & version) != 0;
}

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
  const bool html4Wanted = mode == DoctypeMode::Strict || mode == DoctypeMode::Transitional ||
                           (doc->lexer->givenVersion & Html40AndLater);
  VersionMask allowed = ~VersionMask(0);
  if (toXhtml) allowed &= XhtmlVersions;
  if (html4Wanted) allowed &= Html40AndLater;
  return bestCompatibleVersion(doc->lexer->versions, allowed);
}

VersionMask currentVersion(const Document* doc) {
  if (doc->lexer->isHtml5) return Html5;
  const VersionMask given = doc->lexer->givenVersion;
  if ((given == Xhtml11 || given == XhtmlBasic) && stillPossible(doc, given)) return given;
  return bestVersion(doc);
}

}  // namespace quarv
