// Document structure: heading order and headings used for formatting,
// paragraphs that look like headings, list markup, the document's language
// and type, and ASCII art in preformatted text.
#include <algorithm>
#include <string_view>

#include "accessibility/access_checks.h"
#include "accessibility/access_helpers.h"
#include "accessibility/accessibility_context.h"
#include "base/string_helpers.h"
#include "config/option_store.h"
#include "lexer/doctype.h"
#include "lexer/node_ops.h"

namespace quarv {
namespace {

// The limit itself is allowed: 20 words pass and 21 are reported.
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
  // Counts line feeds over the whole text; they need not follow one another.
  int lineFeeds = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\n' && ++lineFeeds >= kArtLineFeeds) return true;
    // The length test keeps the range inside the text. In "a-----b" the run is found at index 1,
    // where the four bytes after it are all equal to it.
    if (i + kArtRun <= text.size() && std::all_of(text.begin() + i + 1, text.begin() + i + kArtRun,
                                                  [&](char c) { return c == text[i]; }))
      return true;
  }
  return false;
}

// A link two places before the art counts 1; a name of the anchor right
// after the art that occurs in that link's href counts 1 more.
int countSkipLinks(const Node* art) {
  // Steps over the one sibling in between, such as text separating the link from the art. The
  // node's tag is not tested; an href is what makes it count.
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
  // Past this line exactly one href was seen, so href is not null, as the string_view built from
  // it requires. Two href attributes return 2 at once.
  if (count != 1 || !nodeIs(art->next, TagId::A)) return count;
  const std::string_view target(href);
  // With href "#after" and an anchor named "after", the name is found inside the target and the
  // count becomes 2.
  for (const NodeAttribute* attribute = art->next->attributes; attribute;
       attribute = attribute->next)
    if (attributeIs(attribute, AttributeId::Name) && hasValue(attribute) &&
        target.find(attribute->value) != std::string_view::npos)
      ++count;
  return count;
}

}  // namespace

// A heading can get both findings; the nesting one is always reported first.
void accessHeading(AccessChecker* checker, Node* heading) {
  if (!atPriorityTwoOrThree(checker)) return;
  bool tooManyWords = false;
  if (isNonElement(heading->firstChild)) {
    const std::string_view text = leadingText(checker, heading->firstChild);
    // Words are estimated as spaces plus one, so 20 spaces give 21 and exceed the limit, and
    // doubled spaces count twice.
    tooManyWords = std::count(text.begin(), text.end(), ' ') + 1 > kMostHeadingWords;
  }
  const int level = headingLevel(heading);
  for (const Node* sibling = heading->next; sibling; sibling = sibling->next) {
    const int siblingLevel = headingLevel(sibling);
    // Siblings of a lower level are skipped, and the first one at this level or deeper decides.
    // After an h2, an h4 is reported because 4 is more than 2 + 1, while an h2 or h3 ends the
    // search quietly.
    if (siblingLevel < level) continue;
    if (siblingLevel > level + 1)
      reportAccess(checker, heading, AccessCode::HeadersImproperlyNested);
    break;
  }
  if (tooManyWords) reportAccess(checker, heading, AccessCode::HeaderUsedToFormatText);
}

void accessPotentialHeading(AccessChecker* checker, Node* p) {
  if (!atPriorityTwoOrThree(checker)) return;
  if (!p->firstChild) return;
  // One child that is not an element, such as text beside the strong, shows an ordinary paragraph
  // and rules the finding out.
  for (const Node* child = p->firstChild; child; child = child->next)
    if (isNonElement(child)) return;
  // Only the first child picks the finding, even when more elements follow it.
  if (const ElementCode* row = findElementCode(p->firstChild, kPotentialHeadingCodes))
    reportAccess(checker, p, row->code);
}

// Checks both directions: an li must sit in a list, and a list must begin with an li. No priority
// is tested here.
void accessList(AccessChecker* checker, Node* element) {
  if (nodeIs(element, TagId::Li)) {
    // HTML5 menu is a list as well.
    const bool inMenu = checker->lexer->isHtml5 && nodeIs(element->parent, TagId::Menu);
    if (!nodeIs(element->parent, TagId::Ol) && !nodeIs(element->parent, TagId::Ul) && !inMenu)
      reportAccess(checker, element, AccessCode::ListUsageLi);
    return;
  }
  if (nodeIs(element->firstChild, TagId::Li)) return;
  // Whatever is neither li nor ul gets the ol finding, so callers should pass only li, ul and ol.
  reportAccess(checker, element,
               nodeIs(element, TagId::Ul) ? AccessCode::ListUsageUl : AccessCode::ListUsageOl);
}

void accessLanguage(AccessChecker* checker, Node* html) {
  if (!atPriorityThree(checker)) return;
  const NodeAttribute* lang = findAttribute(html, AttributeId::Lang);
  // An absent lang and a lang without a value are separate findings, and at most one of them is
  // reported.
  if (!lang)
    reportAccess(checker, html, AccessCode::LanguageNotIdentified);
  else if (!hasValue(lang))
    reportAccess(checker, html, AccessCode::LanguageInvalid);
}

void accessDocType(AccessChecker* checker) {
  if (!atPriorityTwoOrThree(checker)) return;
  // The HTML5 DOCTYPE names no version and needs none.
  if (checker->lexer->isHtml5 && isHtml5Doctype(findDocType(&checker->tree->root))) return;
  // The whole text, not cut to the 127 bytes of leadingText.
  const std::string_view text = nodeTextRange(checker, findDocType(&checker->tree->root));
  // Both spellings are matched exactly, with one space before PUBLIC. The finding goes to the root
  // because there may be no doctype node to attach it to.
  if (text.find("HTML PUBLIC") == std::string_view::npos &&
      text.find("html PUBLIC") == std::string_view::npos)
    reportAccess(checker, &checker->tree->root, AccessCode::DoctypeMissing);
}

void accessAsciiArt(AccessChecker* checker, Node* element) {
  if (!atPriorityOneToThree(checker) || !element->firstChild) return;
  const std::string_view text = nodeTextRange(checker, element->firstChild);
  // The first byte is left out of the search, so a line feed opening the text does not count. The
  // size test comes first because substr(1) throws on an empty text.
  if (text.size() < 2 || !looksLikeAsciiArt(text.substr(1))) return;
  const int skipLinks = countSkipLinks(element);
  if (!atPriorityTwoOrThree(checker)) return;
  reportAccess(checker, element, AccessCode::AsciiArtRequiresDescription);
  // Anything below 2 means that the link before the art, or the matching anchor after it, was not
  // found.
  if (skipLinks < 2) reportAccess(checker, element, AccessCode::SkipAsciiArt);
}

}  // namespace quarv
