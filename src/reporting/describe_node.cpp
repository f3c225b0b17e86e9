/*
 * Turns a node into the short text that names it in messages, markup for tags and a phrase or the
 * bare name for others, then cuts it to the caller's size.
 */
#include <string>

#include "reporting/messages.h"
#include "tree/node.h"

namespace quarv {
namespace {

std::string fullDescription(const Node* node) {
  if (!node) return {};
  const std::string name = node->elementName ? node->elementName : "";
  switch (node->kind) {
    case NodeKind::StartTag:
    case NodeKind::EmptyTag:
      return "<" + name + ">";
    case NodeKind::EndTag:
      return "</" + name + ">";
    case NodeKind::DocTypeDecl:
      return "<!DOCTYPE>";
    case NodeKind::Text:
      return "plain text";
    case NodeKind::XmlDeclaration:
      return "XML declaration";
    default:
      return name;
  }
}

}  // namespace

std::string describeNode(const Node* node, std::size_t bufferSize) {
  std::string description = fullDescription(node);
  // As in a buffer of that size: the last byte holds the terminator.
  const std::size_t limit = bufferSize ? bufferSize - 1 : 0;
  // Counts bytes: with a bufferSize of 5, "<table>" becomes "<tab". Sizes 0 and 1 both give an
  // empty text.
  if (description.size() > limit) description.resize(limit);
  return description;
}

}  // namespace quarv
