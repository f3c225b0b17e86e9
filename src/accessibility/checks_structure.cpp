// Document structure: heading order and headings used for formatting,
// paragraphs that look like headings, list markup, the document's language
// and type, and ASCII art in preformatted text.
#include <algorithm>
#include <string_view>

#include "accessibility/access_checks.h"
#include "accessibility/access_helpers.h"
#include "base/string_helpers.h"
#include "document/document.h"
#include "lexer/doctype.h"
#include "lexer/node_ops.h"

namespace quarv {
namespace {

inline constexpr int kMostHeadingWords = 20;
inline constexpr int kArtLineFeeds = 7;
inline constexpr std::size_t kArtRun = 5;

constexpr ElementCode kPotentialHeadingCodes[] = {
    {TagId::Strong, AccessCode::PotentialHeaderBold},
    {TagId::U, AccessCode::PotentialHeaderUnderline},
    {TagId::Em, AccessCode::PotentialHeaderItalics},
};

// Seven line feeds, or a run of five equal bytes, white space included.
bool looksLikeAsciiArt(std::string_view text) {
  int lineFeeds = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\n' && ++lineFeeds >= kArtLineFeeds) return true;
    if (i + kArtRun <= text.size() && std::all_of(text.begin() + i + 1, text.begin() + i + kArtRun,
                                                  [&](char c) { return c == text[i]; }))
      return true;
  }
  return false;
}

// A link two places before the art counts 1; a name of the anchor right
// after the art that occurs in that link's href counts 1 more.
int countSkipLinks(const Node* art) {
  const Node* before = art->prev ? art->prev->prev : nullptr;
  if (!before || !before->attributes) return 0;
  int count = 0;
  const char* href = nullptr;
  for (const NodeAttribute* attribute = before->attributes; attribute;
       attribute = attribute->next) {
    if (attributeIs(attribute, AttributeId::Href) && hasValue(attribute)) {
      ++count;
      href = attribute->value;
    }
  }
  if (count != 1 || !nodeIs(art->next, TagId::A)) return count;
  const std::string_view target(href);
  for (const NodeAttribute* attribute = art->next->attributes; attribute;
       attribute = attribute->next)
    if (attributeIs(attribute, AttributeId::Name) && hasValue(attribute) &&
        target.find(attribute->value) != std::string_view::npos)
      ++count;
  return count;
}

}  // namespace

void accessHeading(Document* doc, Node* heading) {
  if (!atPriorityTwoOrThree(doc)) return;
  bool tooManyWords = false;
  if (isNonElement(heading->firstChild)) {
    const std::string_view text = leadingText(doc, heading->firstChild);
    tooManyWords = std::count(text.begin(), text.end(), ' ') + 1 > kMostHeadingWords;
  }
  const int level = headingLevel(heading);
  for (const Node* sibling = heading->next; sibling; sibling = sibling->next) {
    const int siblingLevel = headingLevel(sibling);
    if (siblingLevel < level) continue;
    if (siblingLevel > level + 1) reportAccess(doc, heading, AccessCode::HeadersImproperlyNested);
    break;
  }
  if (tooManyWords) reportAccess(doc, heading, AccessCode::HeaderUsedToFormatText);
}

void accessPotentialHeading(Document* doc, Node* p) {
  if (!atPriorityTwoOrThree(doc)) return;
  if (!p->firstChild) return;
  for (const Node* child = p->firstChild; child; child = child->next)
    if (isNonElement(child)) return;
  if (const ElementCode* row = findElementCode(p->firstChild, kPotentialHeadingCodes))
    reportAccess(doc, p, row->code);
}

void accessList(Document* doc, Node* element) {
  if (nodeIs(element, TagId::Li)) {
    // HTML5 menu is a list as well.
    const bool inMenu = doc->lexer->isHtml5 && nodeIs(element->parent, TagId::Menu);
    if (!nodeIs(element->parent, TagId::Ol) && !nodeIs(element->parent, TagId::Ul) && !inMenu)
      reportAccess(doc, element, AccessCode::ListUsageLi);
    return;
  }
  if (nodeIs(element->firstChild, TagId::Li)) return;
  reportAccess(doc, element,
               nodeIs(element, TagId::Ul) ? AccessCode::ListUsageUl : AccessCode::ListUsageOl);
}

void accessLanguage(Document* doc, Node* html) {
  if (!atPriorityThree(doc)) return;
  const NodeAttribute* lang = findAttribute(html, AttributeId::Lang);
  if (!lang)
    reportAccess(doc, html, AccessCode::LanguageNotIdentified);
  else if (!hasValue(lang))
    reportAccess(doc, html, AccessCode::LanguageInvalid);
}

void accessDocType(Document* doc) {
  if (!atPriorityTwoOrThree(doc)) return;
  // The HTML5 DOCTYPE names no version and needs none.
  if (doc->lexer->isHtml5 && isHtml5Doctype(findDocType(&doc->tree.root))) return;
  // The whole text, not cut to the 127 bytes of leadingText.
  const std::string_view text = nodeTextRange(doc, findDocType(&doc->tree.root));
  if (text.find("HTML PUBLIC") == std::string_view::npos &&
      text.find("html PUBLIC") == std::string_view::npos)
    reportAccess(doc, &doc->tree.root, AccessCode::DoctypeMissing);
}

void accessAsciiArt(Document* doc, Node* element) {
  if (!atPriorityOneToThree(doc) || !element->firstChild) return;
  const std::string_view text = nodeTextRange(doc, element->firstChild);
  if (text.size() < 2 || !looksLikeAsciiArt(text.substr(1))) return;
  const int skipLinks = countSkipLinks(element);
  if (!atPriorityTwoOrThree(doc)) return;
  reportAccess(doc, element, AccessCode::AsciiArtRequiresDescription);
  if (skipLinks < 2) reportAccess(doc, element, AccessCode::SkipAsciiArt);
}

}  // namespace quarv
