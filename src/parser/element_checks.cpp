/*
 * Checks the attributes of element nodes, reports what an element lacks and fills in defaults for
 * some of it. checkAttributes walks the tree and hands an element to the routine its tag entry
 * names, or to the generic check. Several routines share one order: note which attributes the node
 * has, run checkAll, then report or insert what was absent. Noting comes first because checkAll
 * may remove an attribute, and one that was written but removed should not be reported as missing
 * as well. Options, reporter and HTML5 mode all come through the lexer.
 */
#include "parser/element_checks.h"

#include <string_view>

#include "base/advice_bits.h"
#include "base/reporter.h"
#include "base/string_helpers.h"
#include "config/option_store.h"
#include "dictionaries/attribute_dictionary.h"
#include "dictionaries/tag_def.h"
#include "lexer/attribute_checks.h"
#include "lexer/node_ops.h"
#include "parser/parser.h"

namespace quarv {
namespace {

// The length of "javascript", the longer of the two prefixes that checkScript compares, so a cut
// to this length loses nothing: "JavaScript1.2" becomes "JavaScript" and still matches.
constexpr std::size_t kLanguagePrefix = 10;

// Each attribute in turn; the successor is taken first, as a check may
// remove the attribute it checks.
void checkAll(Lexer* lexer, Node* node) {
  for (NodeAttribute* attribute = node->attributes; attribute;) {
    NodeAttribute* next = attribute->next;
    checkAttribute(lexer, node, attribute);
    attribute = next;
  }
}

bool has(const Node* node, AttributeId id) {
  return findAttribute(node, id) != nullptr;
}

// HTML5 makes type, summary and action optional or obsolete.
bool html5(const Lexer* lexer) {
  return lexer && lexer->isHtml5;
}

// True only at level 0 of the option; the accessibility advice here, and the reports tied to it,
// are given at that level alone.
bool accessibilityOff(const Lexer* lexer) {
  return getOptionInt(lexer->options, OptionId::AccessibilityCheck) == 0;
}

void reportLacks(Lexer* lexer, Node* node, const char* name) {
  reportMissingAttribute(lexer->reporter, node, name);
}

void reportInserted(Lexer* lexer, Node* node, NodeAttribute* attribute) {
  reportAttributeProblem(lexer->reporter, node, attribute, MessageCode::InsertingAttribute);
}

// The size test comes first, so a text shorter than the prefix, the empty one included, never
// matches.
bool startsWithNoCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && equalsNoCase(text.substr(0, prefix.size()), prefix);
}

}  // namespace

void checkGenericElement(Lexer* lexer, Node* node) {
  checkAll(lexer, node);
}

// The node, its subtree and its following siblings with theirs, in document
// order. Without recursion or a stack: trees may nest hundreds of thousands
// of levels deep. The checks change attributes only, never the tree.
void checkAttributes(Lexer* lexer, Node* node) {
  // The walk covers the siblings of node too, so it is bounded by their common parent and not by
  // node itself. For a node without a parent this is null, and the climb then stops where the
  // parent is null.
  const Node* top = node ? node->parent : nullptr;
  for (Node* current = node; current;) {
    if (nodeIsElement(current)) {
      const TagDef* tag = current->tagDef;
      // A node without a tag entry, or whose entry names no routine, gets a null function here and
      // so the generic check.
      const CheckFunction check =
          tag && tag->check != CheckRoutine::None ? checkFunctionFor(tag->check) : nullptr;
      if (check)
        check(lexer, current);
      else
        checkGenericElement(lexer, current);
    }
    if (current->firstChild) {
      current = current->firstChild;
      continue;
    }
    while (!current->next && current->parent && current->parent != top) current = current->parent;
    // The climb stopped at a node with a next sibling or at the top level. In the second case next
    // is null after the last sibling, which ends the walk.
    current = current->next;
  }
}

void checkHtml(Lexer* lexer, Node* node) {
  checkAll(lexer, node);
}

void checkImg(Lexer* lexer, Node* node) {
  const bool hasAlt = has(node, AttributeId::Alt);
  const bool hasSrc = has(node, AttributeId::Src);
  const bool hasUsemap = has(node, AttributeId::Usemap);
  const bool hasIsmap = has(node, AttributeId::Ismap);
  const bool hasDatafld = has(node, AttributeId::Datafld);
  checkAll(lexer, node);
  // The report depends on the accessibility level, but the configured alt text is added at any
  // level. It is added after checkAll, so this routine does not check it.
  if (!hasAlt) {
    if (accessibilityOff(lexer)) {
      lexer->reporter->addAccessAdvice(AccessAdviceBit::ImageLacksAlt);
      reportLacks(lexer, node, "alt");
    }
    if (const char* altText = getOptionString(lexer->options, OptionId::AltText))
      addAttribute(lexer, node, "alt", altText);
  }
  // A datafld attribute excuses a missing src.
  if (!hasSrc && !hasDatafld) reportLacks(lexer, node, "src");
  // A server-side map (ismap) is reported only when no usemap offers a client-side one beside it.
  if (accessibilityOff(lexer) && hasIsmap && !hasUsemap) {
    reportAttributeProblem(lexer->reporter, node, nullptr, MessageCode::MissingImageMap);
    lexer->reporter->addAccessAdvice(AccessAdviceBit::ServerSideImageMap);
  }
}

void checkArea(Lexer* lexer, Node* node) {
  const bool hasAlt = has(node, AttributeId::Alt);
  // Either href or nohref satisfies the area: nohref states that the region has no link.
  const bool hasHref = has(node, AttributeId::Href) || has(node, AttributeId::Nohref);
  checkAll(lexer, node);
  if (!hasAlt && accessibilityOff(lexer)) {
    lexer->reporter->addAccessAdvice(AccessAdviceBit::AreaLacksAlt);
    reportLacks(lexer, node, "alt");
  }
  if (!hasHref) reportLacks(lexer, node, "href");
}

void checkTable(Lexer* lexer, Node* node) {
  const bool hasSummary = has(node, AttributeId::Summary);
  checkAll(lexer, node);
  if (!hasSummary && accessibilityOff(lexer) && !html5(lexer)) {
    lexer->reporter->addAccessAdvice(AccessAdviceBit::TableLacksSummary);
    reportLacks(lexer, node, "summary");
  }
  if (getOptionBool(lexer->options, OptionId::OutputXml)) {
    // XML allows no attribute without a value, so a bare border becomes border="1". A border with
    // a value is left alone.
    NodeAttribute* border = findAttribute(node, AttributeId::Border);
    if (border && !border->value) border->value = copyDocumentString(lexer, "1");
  }
}

void checkCaption(Lexer* lexer, Node* node) {
  checkAll(lexer, node);
  // Looked up after the checks, so an align that they removed is not judged here.
  NodeAttribute* align = findAttribute(node, AttributeId::Align);
  if (!align || !align->value) return;
  const std::string_view value = align->value;
  if (equalsNoCase(value, "left") || equalsNoCase(value, "right"))
    constrainVersions(lexer, VersionBit::TransitionalVersions);
  else if (equalsNoCase(value, "top") || equalsNoCase(value, "bottom"))
    constrainVersions(lexer, ~VersionMask(VersionBit::Html20 | VersionBit::Html32));
  else
    reportAttributeProblem(lexer->reporter, node, align, MessageCode::BadAttributeValue);
}

// Derives a missing type from the language attribute. No language at all gives text/javascript, as
// do "JavaScript1.2" and "JScript"; "VBScript" must match in full and gives text/vbscript. Any
// other language, or one without a value, leaves type null, and the lack is reported without a
// guess.
void checkScript(Lexer* lexer, Node* node) {
  checkAll(lexer, node);
  if (has(node, AttributeId::Type) || html5(lexer)) return;  // HTML5: no type is JavaScript
  const NodeAttribute* language = findAttribute(node, AttributeId::Language);
  std::string_view prefix;
  if (language && language->value)
    prefix = std::string_view(language->value).substr(0, kLanguagePrefix);
  NodeAttribute* type = nullptr;
  if (!language || startsWithNoCase(prefix, "javascript") || startsWithNoCase(prefix, "jscript"))
    type = addAttribute(lexer, node, "type", "text/javascript");
  else if (language->value && equalsNoCase(language->value, "vbscript"))
    type = addAttribute(lexer, node, "type", "text/vbscript");
  if (type)
    reportInserted(lexer, node, type);
  else
    reportLacks(lexer, node, "type");
}

void checkStyle(Lexer* lexer, Node* node) {
  NodeAttribute* type = findAttribute(node, AttributeId::Type);
  checkAll(lexer, node);
  // An empty type counts as missing, so type="" is filled in below.
  if ((type && type->value && *type->value) || html5(lexer)) return;
  if (type)
    type->value = copyDocumentString(lexer, "text/css");
  else
    type = addAttribute(lexer, node, "type", "text/css");
  reportInserted(lexer, node, type);
}

// Outside HTML5, only a rel that equals "stylesheet" as a whole gets a type; rel="alternate
// stylesheet" is left as it is.
void checkLink(Lexer* lexer, Node* node) {
  const NodeAttribute* rel = findAttribute(node, AttributeId::Rel);
  checkAll(lexer, node);
  if (html5(lexer)) return;
  if (rel && rel->value && equalsNoCase(rel->value, "stylesheet") && !has(node, AttributeId::Type))
    reportInserted(lexer, node, addAttribute(lexer, node, "type", "text/css"));
}

void checkForm(Lexer* lexer, Node* node) {
  const bool hasAction = has(node, AttributeId::Action);
  checkAll(lexer, node);
  if (!hasAction && !html5(lexer)) reportLacks(lexer, node, "action");
}

void checkMeta(Lexer* lexer, Node* node) {
  // Outside HTML5 needsContent is true for every meta, so a lone charset attribute is reported
  // there as lacking content.
  const bool hasContent = has(node, AttributeId::Content);
  // HTML5: <meta charset> is complete; only named metadata needs content.
  const bool needsContent = !html5(lexer) || has(node, AttributeId::Name) ||
                            has(node, AttributeId::HttpEquiv) ||
                            findAttributeByName(node, "itemprop");
  checkAll(lexer, node);
  if (!hasContent && needsContent) reportLacks(lexer, node, "content");
}

}  // namespace quarv
