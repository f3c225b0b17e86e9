// The versions the document as it will be written can be. Reading narrows
// the versions by every token read, but repairs insert attributes and
// elements, discard or move others; the DOCTYPE must name a version that the
// written document is given again when it is read back, so the versions are
// worked out anew from the final tree with the rules reading applies.
#include "base/string_helpers.h"
#include "parser/parser_internal.h"

namespace quarv {

using namespace parsing;

namespace {

constexpr VersionMask kNotForTextInBody = VersionBit::Html20 | VersionBit::StrictVersions;

// Where text read as a direct child stops a document from being Strict.
bool textMakesTransitional(const Node* element) {
  static constexpr TagId kElements[] = {TagId::Blockquote, TagId::Form, TagId::Map,
                                        TagId::Noscript};
  for (TagId id : kElements)
    if (nodeIs(element, id)) return true;
  return false;
}

// White space alone may be layout the printer added; only other text counts.
bool hasText(const Lexer* lexer, const Node* node) {
  const std::string& buffer = lexer->tree->text;
  for (uint32_t at = node->textStart; at < node->textEnd && at < buffer.size(); ++at) {
    const char c = buffer[at];
    if (c != ' ' && c != '\n' && c != '\t' && c != '\r' && c != '\f') return true;
  }
  return false;
}

bool valueIs(const NodeAttribute* attribute, const char* text) {
  return attribute->value && equalsNoCase(attribute->value, text);
}

// What the attribute checks narrow the versions to for one attribute.
VersionMask attributeMask(const Node* element, const NodeAttribute* attribute) {
  if (!attribute->attrDef) return VersionBit::AllReadVersions;
  VersionMask mask = attributeVersionsOn(attribute, element);
  if (nodeIs(element, TagId::Caption) && attribute->attrDef->id == AttributeId::Align) {
    if (valueIs(attribute, "left") || valueIs(attribute, "right"))
      mask &= VersionBit::TransitionalVersions;
    else if (valueIs(attribute, "top") || valueIs(attribute, "bottom"))
      mask &= ~VersionMask(VersionBit::Html20 | VersionBit::Html32);
  }
  if (attribute->attrDef->id == AttributeId::Valign &&
      (valueIs(attribute, "texttop") || valueIs(attribute, "absmiddle") ||
       valueIs(attribute, "absbottom") || valueIs(attribute, "textbottom")))
    mask &= VersionBit::Proprietary;
  return mask;
}

// What the parse routines narrow the versions to for a node in its place.
VersionMask placeMask(const Lexer* lexer, const Node* node) {
  const Node* parent = node->parent;
  if (nodeIsText(node)) {
    if (!hasText(lexer, node)) return VersionBit::AllReadVersions;
    if (nodeIs(parent, TagId::Body)) return ~kNotForTextInBody;
    if (textMakesTransitional(parent)) return ~VersionBit::StrictVersions;
    return VersionBit::AllReadVersions;
  }
  if (!nodeIsElement(node)) return VersionBit::AllReadVersions;
  if (nodeIs(node, TagId::Body) && nodeIs(parent, TagId::Html))
    return ~VersionBit::FramesetVersions;
  if (nodeIs(node, TagId::Noframes) && nodeIs(parent, TagId::Frameset))
    return VersionBit::FramesetVersions;
  if (nodeIs(node, TagId::P) && nodeIs(parent, TagId::Address)) return ~VersionBit::StrictVersions;
  const ContentModel model = modelOf(node);
  if (nodeIs(parent, TagId::Body) && (model & ContentModelBit::Inline) &&
      !(model & (ContentModelBit::Block | ContentModelBit::Mixed)) && !nodeIs(node, TagId::Input))
    return nodeIs(node, TagId::Img) ? ~VersionBit::StrictVersions
                                    : ~(VersionBit::Html20 | VersionBit::StrictVersions);
  return VersionBit::AllReadVersions;
}

// HTML output loses the namespace and xml:lang in the fix-ups that follow
// the DOCTYPE's choice, so they do not count; xml:lang becomes lang there.
VersionMask htmlAttributeMask(const Node* element, const NodeAttribute* attribute) {
  const AttributeId id = attribute->attrDef->id;
  if (id == AttributeId::Xmlns) return VersionBit::AllReadVersions;
  if (id != AttributeId::XmlLang) return attributeMask(element, attribute);
  if (!attribute->value || findAttribute(element, AttributeId::Lang))
    return VersionBit::AllReadVersions;
  const VersionMask lang = attributeVersionsById(element, AttributeId::Lang);
  return lang ? lang : VersionBit::AllReadVersions;
}

VersionMask nodeMask(const Lexer* lexer, const Node* node, bool htmlOutput) {
  VersionMask mask = placeMask(lexer, node);
  if (nodeIsElement(node) && node->tagDef) {
    mask &= node->tagDef->versions | VersionMask(VersionBit::Proprietary);
    for (const NodeAttribute* attribute = node->attributes; attribute; attribute = attribute->next)
      mask &= (htmlOutput && attribute->attrDef ? htmlAttributeMask(node, attribute)
                                                : attributeMask(node, attribute)) |
              VersionMask(VersionBit::Proprietary);
  }
  return mask | VersionMask(VersionBit::Proprietary);
}

}  // namespace

VersionMask writtenVersions(const Lexer* lexer) {
  if (!lexer) return VersionBit::AllReadVersions;
  const bool htmlOutput = getOptionBool(lexer->options, OptionId::OutputHtml) ||
                          !getOptionBool(lexer->options, OptionId::OutputXhtml);
  VersionMask versions = VersionBit::AllReadVersions;
  const Node* root = &lexer->tree->root;
  // Without recursion: trees may nest hundreds of thousands of levels deep.
  for (const Node* node = root->firstChild; node;) {
    versions &= nodeMask(lexer, node, htmlOutput);
    // Every mask keeps the vendor bits, so once no standard version is left
    // the rest of the tree cannot change the answer.
    if ((versions & VersionBit::AllHtmlVersions) == 0) break;
    if (node->firstChild) {
      node = node->firstChild;
      continue;
    }
    while (node != root && !node->next) node = node->parent;
    node = node == root ? nullptr : node->next;
  }
  return versions;
}

}  // namespace quarv
