/*
 * Supplies the accessibility checks with priority tests, null-tolerant node and attribute tests,
 * text extraction, small parsers and a tree visitor. The priority tests read the state that
 * runAccessibilityChecks sets, so they mean something only after it has stored the level. Text is
 * taken from the tree's shared buffer by nodeTextRange, and leadingText copies the start of it
 * into a buffer held in the same state.
 */
#include <algorithm>
#include <climits>

#include "accessibility/access_helpers.h"
#include "accessibility/accessibility_context.h"
#include "base/reporter.h"
#include "base/string_helpers.h"
#include "config/option_store.h"
#include "lexer/character_classes.h"
#include "lexer/node_ops.h"

namespace quarv {

AccessibilityState& accessState(AccessChecker* checker) {
  return (*checker->state);
}

// Levels are cumulative: at 2 this test and the next hold but atPriorityThree doesn't. Zero and
// levels above 3 satisfy none of them.
bool atPriorityOneToThree(AccessChecker* checker) {
  const int32_t priority = checker->state->priority;
  return priority >= 1 && priority <= 3;
}

bool atPriorityTwoOrThree(AccessChecker* checker) {
  const int32_t priority = checker->state->priority;
  return priority == 2 || priority == 3;
}

bool atPriorityThree(AccessChecker* checker) {
  return checker->state->priority == 3;
}

void reportAccess(AccessChecker* checker, Node* node, AccessCode code) {
  reportAccessProblem(checker->reporter, node, code);
}

// The first matching row wins. The result points into the caller's rows, so it lasts only as long
// as they do.
const ElementCode* findElementCode(const Node* node, std::span<const ElementCode> rows) {
  for (const ElementCode& row : rows)
    if (nodeIs(node, row.element)) return &row;
  return nullptr;
}

bool attributeIs(const NodeAttribute* attribute, AttributeId id) {
  return attribute && attribute->attrDef && attribute->attrDef->id == id;
}

bool isBlank(const char* text) {
  if (!text) return true;
  for (const char* p = text; *p; ++p)
    if (!isWhite(static_cast<unsigned char>(*p))) return false;
  return true;
}

bool hasValue(const NodeAttribute* attribute) {
  return attribute && attribute->value && !isBlank(attribute->value);
}

bool isNonElement(const Node* node) {
  return node && !node->tagDef;
}

bool isTextNode(const Node* node) {
  return node && node->kind == NodeKind::Text;
}

// The view points into the tree's text, so it must not be kept across a change to that buffer.
std::string_view nodeTextRange(AccessChecker* checker, const Node* node) {
  // Inferred elements are given the range of the token being read when they
  // were made; that text belongs to the token, not to the element.
  if (!node || !checker->lexer || node->tagDef || nodeIsElement(node)) return {};
  const std::string& buffer = checker->tree->text;
  // A range past the buffer is cut: start 10 and end 50 in a 30-byte buffer give 20 bytes. An
  // empty or reversed range gives an empty view.
  const std::size_t end = std::min<std::size_t>(node->textEnd, buffer.size());
  if (node->textStart >= end) return {};
  return std::string_view(buffer).substr(node->textStart, end - node->textStart);
}

// Each call overwrites the same buffer, so a result must be used or copied before the next call.
// Longer text is cut to leave room for the terminator.
const char* leadingText(AccessChecker* checker, const Node* node) {
  char* text = checker->state->textBuffer;
  const std::string_view range = nodeTextRange(checker, node);
  const std::size_t length = std::min<std::size_t>(range.size(), kAccessTextSize - 1);
  range.copy(text, length);
  text[length] = '\0';
  return text;
}

// Searches backwards and keeps the dot: "pics/cat.gif" gives ".gif", while "a.b/c" gives an empty
// string because the slash ends the search. The first character is never tested, so ".profile" has
// no extension.
const char* fileExtension(const char* name, char (&buffer)[kExtensionSize]) {
  buffer[0] = '\0';
  const std::size_t length = stringLength(name);
  for (std::size_t i = length; i > 1; --i) {
    const char c = name[i - 1];
    if (c == '/' || c == '\\') break;
    if (c == '.') {
      copyStringBounded(buffer, name + i - 1, kExtensionSize);
      break;
    }
  }
  return buffer;
}

int32_t readNumber(const char* text) {
  if (!text) return 0;
  const char* p = text;
  while (isWhite(static_cast<unsigned char>(*p))) ++p;
  const bool negative = *p == '-';
  if (*p == '-' || *p == '+') ++p;
  int64_t value = 0;
  for (; isDigitChar(static_cast<unsigned char>(*p)); ++p) {
    value = value * 10 + (*p - '0');
    // Pinning the value just past the limit keeps further digits from overflowing. The final clamp
    // then gives 2147483647 for "99999999999" and -2147483648 for its negative.
    if (value > INT32_MAX) value = int64_t(INT32_MAX) + 1;
  }
  if (negative) value = -value;
  return int32_t(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}

void visitTree(AccessChecker* checker, Node* node, NodeVisitor visit) {
  visit(checker, node);
  for (Node* child = node->firstChild; child; child = child->next) visitTree(checker, child, visit);
}

}  // namespace quarv
