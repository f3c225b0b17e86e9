/*
 * Works out which HTML or XHTML version a document claims and which it can still be.
 * findGivenVersion turns the DOCTYPE's public identifier into a version mask and may switch the
 * lexer and its options to XHTML. bestVersion reads those same settings to narrow its choice, so
 * its answer can change once the DOCTYPE has been read. The isHtml5 flag comes before all of this.
 */
#include "lexer/doctype.h"
#include "lexer/lexer.h"

#include <cstdio>
#include <string>

#include "base/string_helpers.h"
#include "charsets/encoding_names.h"
#include "config/option_store.h"
#include "lexer/doctype_table.h"
#include "lexer/node_ops.h"

namespace quarv {
namespace {}  // namespace

DoctypeMode modeOf(const Lexer* lexer) {
  return DoctypeMode(getOptionInt(lexer->options, OptionId::DoctypeMode));
}

bool stillPossible(const Lexer* lexer, VersionMask version) {
  return version != 0 && (lexer->versions & version) != 0;
}

const char* docTypePublicId(const Node* doctype) {
  const NodeAttribute* identifier = findAttributeByName(doctype, "PUBLIC");
  return identifier ? identifier->value : nullptr;
}

bool isXhtml(const Lexer* lexer) {
  return lexer && lexer->isXhtml;
}

VersionMask findGivenVersion(Lexer* lexer, Node* doctype) {
  NodeAttribute* identifier = findAttributeByName(doctype, "PUBLIC");
  if (!identifier || !identifier->value) return 0;
  const VersionMask version = versionForPublicId(identifier->value);
  if (version & VersionBit::XhtmlVersions) {
    setOptionBool(lexer->options, OptionId::OutputXml, true);
    setOptionBool(lexer->options, OptionId::OutputXhtml, true);
    lexer->isXhtml = true;
  }
  identifier->value = copyDocumentString(lexer, publicIdFor(version));
  return version;
}

VersionMask bestVersion(const Lexer* lexer) {
  if (lexer->isHtml5) return VersionBit::Html5;
  const bool toXhtml = (getOptionBool(lexer->options, OptionId::OutputXml) || isXhtml(lexer)) &&
                       !getOptionBool(lexer->options, OptionId::OutputHtml);
  const DoctypeMode mode = modeOf(lexer);
  const bool html4Wanted = mode == DoctypeMode::Strict || mode == DoctypeMode::Transitional ||
                           (lexer->givenVersion & VersionBit::Html40AndLater);
  // Each wish narrows the mask, so with both in force a version must satisfy both; if no version
  // the document can still be is left, the result is 0.
  VersionMask allowed = ~VersionMask(0);
  if (toXhtml) allowed &= VersionBit::XhtmlVersions;
  if (html4Wanted) allowed &= VersionBit::Html40AndLater;
  return bestCompatibleVersion(lexer->versions, allowed);
}

VersionMask currentVersion(const Lexer* lexer) {
  if (lexer->isHtml5) return VersionBit::Html5;
  const VersionMask given = lexer->givenVersion;
  // These two have the highest scores in the table, 12 and 13, so bestVersion would drop them for
  // any lower-scored version that fits. The claim is therefore honoured first, as long as the
  // content has not ruled it out.
  if ((given == VersionBit::Xhtml11 || given == VersionBit::XhtmlBasic) &&
      stillPossible(lexer, given))
    return given;
  return bestVersion(lexer);
}

}  // namespace quarv
