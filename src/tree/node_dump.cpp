/*
 * Turns a node into one line of text and a tree into indented lines. The tree dump visits the
 * nodes and asks for the one-line form of each, which draws on the node's own fields, its
 * attribute list and the tree's character buffer, where token text is kept as a pair of offsets.
 * Without a tree, names and attribute values are still written, but token text and server blocks
 * cannot be looked up.
 */
#include "tree/node_dump.h"
#include "tree/tree.h"

#include <string_view>
#include <vector>

namespace quarv {
namespace {

void appendQuoted(std::string& out, std::string_view text) {
  out += '"';
  for (char c : text) {
    switch (c) {
      case '\n':
        out += "\\n";
        break;
      case '\t':
        out += "\\t";
        break;
      case '\r':
        out += "\\r";
        break;
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      default:
        out += c;
    }
  }
  out += '"';
}

// An empty or reversed range, or one that ends past the buffer, gives an empty view. The view
// points into tree->text and is valid only while that string stays unchanged.
std::string_view textOf(const Tree* tree, const Node* node) {
  if (!tree || node->textEnd <= node->textStart) return {};
  const std::string& buffer = tree->text;
  if (node->textEnd > buffer.size()) return {};
  return std::string_view(buffer).substr(node->textStart, node->textEnd - node->textStart);
}

const char* kindName(NodeKind kind) {
  // Indexed by the numeric value of the kind, so the order here has to follow NodeKind; a value
  // past the end gives "?".
  static const char* const kNames[] = {"root",  "doctype", "comment", "pi",     "text",
                                       "start", "end",     "empty",   "cdata",  "section",
                                       "asp",   "jste",    "php",     "xmldecl"};
  const auto index = std::size_t(kind);
  return index < std::size(kNames) ? kNames[index] : "?";
}

}  // namespace

std::string describeToken(const Tree* tree, const Node* node) {
  if (!node) return "null";
  std::string out = kindName(node->kind);
  out += '(';
  bool needSpace = false;
  if (node->elementName) {
    out += node->elementName;
    needSpace = true;
  }
  for (const NodeAttribute* attribute = node->attributes; attribute; attribute = attribute->next) {
    if (needSpace) out += ' ';
    needSpace = true;
    if (const Node* block = attributeBlock(tree, attribute)) {
      out += attribute->block == ServerBlock::Asp ? "<%" : "<?";
      appendQuoted(out, textOf(tree, block));
      continue;
    }
    out += attribute->name ? attribute->name : "NULL";
    if (attribute->value) {
      out += '=';
      // A single-quoted value is marked by one extra quote in front, so title='x' comes out as
      // title='"x".
      if (attribute->delimiter == '\'') out += '\'';
      appendQuoted(out, attribute->value);
    }
  }
  const std::string_view text = textOf(tree, node);
  if (!text.empty() || node->kind == NodeKind::Text || node->kind == NodeKind::Comment) {
    if (needSpace) out += ' ';
    appendQuoted(out, text);
  }
  out += ')';
  if (node->closed && node->kind == NodeKind::ProcessingInstruction) out += '?';
  if (node->lineBreak) out += "+nl";
  return out;
}

std::string dumpTree(const Tree* tree, const Node* node) {
  std::string out;
  if (!node) return out;
  struct Item {
    const Node* node;
    int depth;
  };
  // An explicit stack instead of recursion, so the depth of the document does not use up the call
  // stack.
  std::vector<Item> pending{{node, 0}};
  while (!pending.empty()) {
    const Item item = pending.back();
    pending.pop_back();
    out.append(std::size_t(item.depth) * 2, ' ');
    out += describeToken(tree, item.node);
    out += '\n';
    std::vector<Item> children;
    for (const Node* child = item.node->firstChild; child; child = child->next)
      children.push_back({child, item.depth + 1});
    // Pushed in reverse so that the first child is popped first: children a, b go in as b, a, and
    // the whole subtree of a is written before b.
    pending.insert(pending.end(), children.rbegin(), children.rend());
  }
  return out;
}

}  // namespace quarv
