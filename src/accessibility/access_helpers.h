// Helpers that every accessibility check shares: the priority tests,
// attribute and text tests, file extensions and their lists, numbers, and
// the report at a node.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "accessibility/access_codes.h"
#include "accessibility/accessibility.h"
#include "dictionaries/attribute_table.h"
#include "dictionaries/tag_id.h"

namespace quarv {

struct AccessChecker;
struct Node;
struct NodeAttribute;

// A row of the tables that give each element its own code.
struct ElementCode {
  TagId element;
  AccessCode code;
};

// The row of the node's element, or null.
const ElementCode* findElementCode(const Node* node, std::span<const ElementCode> rows);

AccessibilityState& accessState(AccessChecker* checker);

// The priority bands the checks are written for. A priority above 3 is in
// none of them: only the checks without a level test run then.
bool atPriorityOneToThree(AccessChecker* checker);
bool atPriorityTwoOrThree(AccessChecker* checker);
bool atPriorityThree(AccessChecker* checker);

void reportAccess(AccessChecker* checker, Node* node, AccessCode code);

// Whether the attribute is the dictionary's entry of that id.
bool attributeIs(const NodeAttribute* attribute, AttributeId id);
// Present, with a value that holds a character outside the White class.
bool hasValue(const NodeAttribute* attribute);
// Null, empty, or made only of White characters.
bool isBlank(const char* text);

// A node without a dictionary entry: text, comments and the like, and
// elements the dictionary does not hold.
bool isNonElement(const Node* node);
bool isTextNode(const Node* node);

// The node's text range as stored, bounded by the tree's text. An element
// never has text of its own: its range is taken as empty.
std::string_view nodeTextRange(AccessChecker* checker, const Node* node);
// At most 127 bytes of the node's text, zero-terminated in the state's
// textBuffer; the empty string for a null node. Each call overwrites it.
const char* leadingText(AccessChecker* checker, const Node* node);

inline constexpr std::size_t kExtensionSize = 20;
// The extension of a file name: from the last '.' to the end, at most 19
// bytes, unless a '/' or '\' comes after it; the first character never
// starts one. Empty when there is none.
const char* fileExtension(const char* name, char (&buffer)[kExtensionSize]);

bool hasImageExtension(const char* name);
bool hasMultimediaExtension(const char* name);
bool hasPageExtension(const char* name);
// Sets the transcript code paired with an audio extension; false for a
// name that is not a sound file.
bool findAudioTranscriptCode(const char* name, AccessCode* code);

// Leading white space, an optional sign, decimal digits; 0 without digits
// or for a null text. Values beyond 32 bits are held at the limit.
int32_t readNumber(const char* text);

// Calls visit for the node and every node below it, in document order.
using NodeVisitor = void (*)(AccessChecker* checker, Node* node);
void visitTree(AccessChecker* checker, Node* node, NodeVisitor visit);

}  // namespace quarv
