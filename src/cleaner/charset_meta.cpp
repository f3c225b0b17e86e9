// The charset named by a Content-Type meta element is brought into line
// with the output encoding.
#include <string>
#include <string_view>
#include <vector>

#include "base/string_helpers.h"
#include "charsets/charset_aliases.h"
#include "charsets/declared_charset.h"
#include "charsets/encoding.h"
#include "charsets/encoding_names.h"
#include "cleaner/cleaner.h"
#include "cleaner/cleaner_context.h"
#include "cleaner/node_edits.h"
#include "config/option_store.h"
#include "lexer/node_ops.h"

namespace quarv {
namespace {

bool isWhite(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && isWhite(text.front())) text.remove_prefix(1);
  while (!text.empty() && isWhite(text.back())) text.remove_suffix(1);
  return text;
}

// The items between semicolons, each without its leading white space; an
// empty remainder after the last semicolon is no item.
std::vector<std::string_view> splitItems(std::string_view text) {
  std::vector<std::string_view> items;
  std::size_t at = 0;
  for (;;) {
    while (at < text.size() && isWhite(text[at])) ++at;
    const std::size_t semicolon = text.find(';', at);
    if (semicolon == std::string_view::npos) {
      if (at < text.size()) items.push_back(text.substr(at));
      return items;
    }
    items.push_back(text.substr(at, semicolon - at));
    at = semicolon + 1;
  }
}

// The content value with its first charset item naming the charset, or an
// empty string when it has no charset item.
std::string withCharset(std::string_view content, const char* charset) {
  std::vector<std::string_view> items = splitItems(content);
  const std::string replacement = std::string("charset=") + charset;
  bool replaced = false;
  for (std::string_view& item : items) {
    if (item.size() >= 7 && equalsNoCase(item.substr(0, 7), "charset")) {
      item = replacement;
      replaced = true;
      break;
    }
  }
  if (!replaced) return {};
  std::string joined;
  for (std::string_view item : items) {
    if (!joined.empty()) joined += "; ";
    joined += item;
  }
  return joined;
}

// A kept byte is a code point from U+DC80 to U+DCFF, in UTF-8 ED B2 80 to
// ED B3 BF.
bool holdsKeptByte(std::string_view text) {
  for (std::size_t at = text.find('\xED'); at != std::string_view::npos;
       at = text.find('\xED', at + 1)) {
    const unsigned char second =
        static_cast<unsigned char>(at + 1 < text.size() ? text[at + 1] : 0);
    if (second == 0xB2 || second == 0xB3) return true;
  }
  return false;
}

// Whether any text, name or value of the tree still holds a kept byte.
bool treeHoldsKeptBytes(const Tree* tree) {
  const std::string_view text = tree->text;
  const Node* top = &tree->root;
  for (const Node* node = top->firstChild; node;) {
    if (node->textEnd > node->textStart && node->textEnd <= text.size() &&
        holdsKeptByte(text.substr(node->textStart, node->textEnd - node->textStart)))
      return true;
    if (node->elementName && holdsKeptByte(node->elementName)) return true;
    for (const NodeAttribute* attribute = node->attributes; attribute; attribute = attribute->next)
      if ((attribute->name && holdsKeptByte(attribute->name)) ||
          (attribute->value && holdsKeptByte(attribute->value)))
        return true;
    if (node->firstChild) {
      node = node->firstChild;
      continue;
    }
    while (node != top && !node->next) node = node->parent;
    node = node == top ? nullptr : node->next;
  }
  return false;
}

bool hasCharsetName(Encoding encoding) {
  return encoding != Encoding::Raw && encoding != Encoding::Iso2022 && encoding < Encoding::Count;
}

}  // namespace

void fixCharsetMeta(Cleaner* cleaner) {
  if (!cleaner) return;
  const Encoding encoding = getOptionEncoding(cleaner->options, OptionId::OutputEncoding);
  if (!hasCharsetName(encoding)) return;
  // Bytes kept undecoded are still in the encoding the document names. When
  // none is left to write, the output is plain ASCII and labelled as such.
  if (cleaner->lexer && !cleaner->lexer->keptCharset.empty()) {
    if (treeHoldsKeptBytes(cleaner->tree)) return;
    cleaner->lexer->keptCharset.clear();
  }
  const bool html5 = cleaner->lexer && cleaner->lexer->isHtml5;
  const char* charset = charsetName(encoding);
  // ASCII output is UTF-8 as well, and HTML5 asks the declaration to say so.
  if (html5 && (encoding == Encoding::Ascii || encoding == Encoding::Utf8)) charset = "utf-8";
  Node* head = findHead(&cleaner->tree->root);
  if (!head) return;
  // A label that already names the output encoding stays as it is written.
  for (Node* meta = head->firstChild; meta; meta = meta->next) {
    if (!nodeIs(meta, TagId::Meta)) continue;
    NodeAttribute* declared = findAttribute(meta, AttributeId::Charset);
    if (declared && declared->value && !charsetNameFits(trimmed(declared->value), encoding))
      declared->value = copyDocumentString(cleaner->lexer, charset);
    const char* httpEquiv = attributeValue(meta, AttributeId::HttpEquiv);
    NodeAttribute* content = findAttribute(meta, AttributeId::Content);
    if (!httpEquiv || !content || !content->value) continue;
    if (compareStringsNoCase(httpEquiv, "Content-Type") != 0) continue;
    if (charsetNameFits(charsetParameter(content->value), encoding)) continue;
    const std::string fixed = withCharset(content->value, charset);
    if (!fixed.empty()) content->value = copyDocumentString(cleaner->lexer, fixed.c_str());
  }
}

}  // namespace quarv
