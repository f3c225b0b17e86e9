// The run over one document: the banner, the whole-document checks, and the
// walk that hands every element to the checks of its row.
#include <algorithm>
#include <array>
#include <climits>
#include <iterator>

#include "accessibility/access_checks.h"
#include "accessibility/access_helpers.h"
#include "accessibility/accessibility_context.h"
#include "base/reporter.h"
#include "config/option_store.h"
#include "dictionaries/tag_def.h"
#include "lexer/node_ops.h"

namespace quarv {
namespace {

using ElementCheck = void (*)(AccessChecker* checker, Node* element);

// The Applet row fills all seven slots, so it has no closing null and the walk stops at the end of
// the array instead. An eighth check on one element needs this raised first, or the table won't
// compile.
inline constexpr std::size_t kMostChecksPerElement = 7;

// One element and its checks, packed from the front. Slots the initializer leaves out are null,
// and a null in the middle would hide whatever follows it, because the walk stops at the first
// one.
struct DispatchRow {
  TagId element;
  ElementCheck checks[kMostChecksPerElement];  // run in this order; the rest are null
};

// At most one row applies to an element.
constexpr DispatchRow kDispatchRows[] = {
    {TagId::Body, {accessContrast}},
    {TagId::Head, {accessHeadMetadata}},
    {TagId::A, {accessAnchor}},
    {TagId::Img, {accessFlicker, accessColorAlone, accessImage}},
    {TagId::Map, {accessMapLinks}},
    {TagId::Area, {accessArea}},
    {TagId::Applet,
     {accessDeprecated, accessProgrammaticTesting, accessTextEquivalents, accessEnsureAccessible,
      accessFlicker, accessColorAlone, accessAppletContent}},
    {TagId::Object,
     {accessProgrammaticTesting, accessTextEquivalents, accessEnsureAccessible, accessFlicker,
      accessColorAlone, accessObjectContent}},
    {TagId::Frame, {accessFrame}},
    {TagId::Iframe, {accessInlineFrame}},
    {TagId::Script,
     {accessTextEquivalents, accessProgrammaticTesting, accessEnsureAccessible, accessFlicker,
      accessColorAlone, accessNoscript}},
    {TagId::Table, {accessContrast, accessTable}},
    {TagId::Pre, {accessAsciiArt}},
    {TagId::Xmp, {accessAsciiArt}},
    {TagId::Label, {accessLabel}},
    {TagId::Input, {accessColorAlone, accessInputId, accessImageButton}},
    {TagId::Frameset, {accessFrameset}},
    {TagId::H1, {accessHeading}},
    {TagId::H2, {accessHeading}},
    {TagId::H3, {accessHeading}},
    {TagId::H4, {accessHeading}},
    {TagId::H5, {accessHeading}},
    {TagId::H6, {accessHeading}},
    {TagId::P, {accessPotentialHeading}},
    {TagId::Html, {accessLanguage}},
    {TagId::Blink, {accessBlinking}},
    {TagId::Marquee, {accessBlinking}},
    {TagId::Link, {accessStyleSheetLink}},
    {TagId::Style, {accessStyleElement}},
    {TagId::Embed,
     {accessMultimediaSource, accessProgrammaticTesting, accessEnsureAccessible, accessFlicker}},
    {TagId::Basefont, {accessDeprecated}},
    {TagId::Center, {accessDeprecated}},
    {TagId::Isindex, {accessDeprecated}},
    {TagId::U, {accessDeprecated}},
    {TagId::Font, {accessDeprecated}},
    {TagId::Dir, {accessDeprecated}},
    {TagId::S, {accessDeprecated}},
    {TagId::Strike, {accessDeprecated}},
    {TagId::Menu, {accessDeprecated}},
    {TagId::Th, {accessHeaderAbbr}},
    {TagId::Li, {accessList}},
    {TagId::Ol, {accessList}},
    {TagId::Ul, {accessList}},
};

// Marks an element without a row. The assertion keeps the table shorter than 255 rows, so a real
// row number fits in a byte and can't equal the mark.
inline constexpr uint8_t kNoRow = 0xff;
static_assert(std::size(kDispatchRows) < kNoRow);

// The row of each element id, so the walk finds it in one step.
constexpr std::array<uint8_t, std::size_t(TagId::Count)> makeRowIndex() {
  std::array<uint8_t, std::size_t(TagId::Count)> index{};
  index.fill(kNoRow);
  // A second row for the same element would silently replace the first here, so all checks of an
  // element belong in one row.
  for (std::size_t row = 0; row < std::size(kDispatchRows); ++row)
    index[std::size_t(kDispatchRows[row].element)] = uint8_t(row);
  return index;
}

constexpr std::array<uint8_t, std::size_t(TagId::Count)> kRowIndex = makeRowIndex();

// Gives null for text and other non-elements, for elements without a definition, and for ids that
// have no row. The walk then runs no checks on the node but still visits its children.
const DispatchRow* rowFor(const Node* node) {
  if (!node->tagDef || !nodeIsElement(node)) return nullptr;
  const auto id = std::size_t(node->tagDef->id);
  if (id == std::size_t(TagId::Unknown) || id >= kRowIndex.size()) return nullptr;
  const uint8_t row = kRowIndex[id];
  return row == kNoRow ? nullptr : &kDispatchRows[row];
}

void writeBanner(AccessChecker* checker) {
  checker->reporter->writeText("\n");
  checker->reporter->writeText("Accessibility Checks: Version 0.1\n");
  checker->reporter->writeText("\n");
}

}  // namespace

// Checks an element before its children, in document order, recursing once per nesting level. The
// next sibling is read only after the child's checks and subtree are done, so a check must leave
// its node linked where it is.
void accessWalk(AccessChecker* checker, Node* node) {
  if (const DispatchRow* row = rowFor(node)) {
    for (ElementCheck check : row->checks) {
      if (!check) break;
      check(checker, node);
    }
  }
  for (Node* child = node->firstChild; child; child = child->next) accessWalk(checker, child);
}

void runAccessibilityChecks(AccessChecker* checker) {
  if (!checker) return;
  // The state is reset before the level is tested, so even a run with the checks off leaves no
  // results from an earlier document, just priority 0.
  const uint32_t level = getOptionInt(checker->options, OptionId::AccessibilityCheck);
  (*checker->state) = AccessibilityState{};
  // Capped so that a huge level can't turn negative in the cast. A level above 3, say 5, still
  // runs everything, but then none of the atPriority helpers holds.
  checker->state->priority = int32_t(std::min<uint32_t>(level, INT32_MAX));
  if (level == 0) return;

  writeBanner(checker);
  // Each of these is a full pass of its own, so keyboard reports for the whole document come
  // before those on style attributes, and both come before the per-element checks. Reordering the
  // calls reorders the output.
  visitTree(checker, &checker->tree->root, accessKeyboard);
  visitTree(checker, &checker->tree->root, accessStyleAttributes);
  accessDocType(checker);
  accessStyleSheetUse(checker);
  accessWalk(checker, &checker->tree->root);
}

}  // namespace quarv
